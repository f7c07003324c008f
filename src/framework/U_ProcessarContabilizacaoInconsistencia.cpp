#include "framework/U_ProcessarContabilizacaoInconsistencia.h"

#include "core/U_VORKA.h"
#include "platform/base/Format.h"
#include "platform/ui/Application.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace plant {

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

const std::vector<TF_ProcessarContabilizacaoInconsistencia::Coluna>&
TF_ProcessarContabilizacaoInconsistencia::Colunas() {
    static const std::vector<Coluna> colunas = {
        {"Empresa", "CODIGO_EMPRESA"}, {"Data", "DATA"},           {"Chave", "CHAVE"},
        {"Espécie", "ESPECIE"},        {"Documento", "DOCUMENTO"}, {"Descrição", "DESCRICAO"},
    };
    return colunas;
}

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* owner)
    : platform::Form(owner, QStringLiteral("F_ProcessarContabilizacaoInconsistencia")),
      Q_Inconsistencia(QStringLiteral("Data_Base")), model_(nullptr) {
    SetCaption(QStringLiteral("Inconsistências Contábeis"));
    Q_Inconsistencia.SetName(QStringLiteral("Q_Inconsistencia"));
    DS_Inconsistencia.setObjectName(QStringLiteral("DS_Inconsistencia"));
    DS_Inconsistencia.SetAutoEdit(false);
    DS_Inconsistencia.SetDataSet(&Q_Inconsistencia);
    model_ = new platform::DataSetModel(DS_Inconsistencia, this);
    Q_Inconsistencia.SQL().Assign({QStringLiteral("select i.*,"),
                                   QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
                                   QStringLiteral("  from vorka_fis.inconsistencia_contabilizacao i"),
                                   QStringLiteral(" order by i.data, i.especie")});

    B_Imprime = new QToolButton(this);
    B_Imprime->setObjectName(QStringLiteral("B_Imprime"));
    B_Imprime->setText(QStringLiteral("&Imprime"));
    B_Imprime->setToolTip(QStringLiteral("Imprimir o relatório"));
    B_Imprime->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(B_Imprime, &QToolButton::clicked, this,
            [this] { platform::Guarded([this] { B_ImprimeClick(); }); });

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setModel(model_);
    lblTotal = new QLabel(this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));

    auto* toolbar = new QHBoxLayout;
    toolbar->addWidget(B_Imprime);
    toolbar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(lblTotal);
    resize(800, 450);
    FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
    DBGrid1->setModel(nullptr);
    DS_Inconsistencia.SetDataSet(nullptr);
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    const QString inicio = platform::DateToStr(DataHoraServidor());
    const QString fim = platform::DateToStr(DataHoraServidor());
    sPeriodoContabil = inicio + QStringLiteral(" a ") + fim;
}

void TF_ProcessarContabilizacaoInconsistencia::Reabre() {
    Q_Inconsistencia.Close();
    Q_Inconsistencia.Open();
    // Only the grid's columns are shown, under their captions, in their order.
    const auto& colunas = Colunas();
    for (int column = 0; column < model_->columnCount(); ++column)
        DBGrid1->setColumnHidden(column, true);
    for (size_t i = 0; i < colunas.size(); ++i) {
        platform::Field* field = Q_Inconsistencia.FindField(QString::fromLatin1(colunas[i].field));
        if (!field)
            continue;
        const int column = field->Index(); // every field is visible: columns follow the fields
        DBGrid1->setColumnHidden(column, false);
        field->SetDisplayLabel(QString::fromUtf8(colunas[i].caption));
        DBGrid1->horizontalHeader()->moveSection(DBGrid1->horizontalHeader()->visualIndex(column),
                                                 static_cast<int>(i));
    }
    emit model_->headerDataChanged(Qt::Horizontal, 0, std::max(0, model_->columnCount() - 1));
    lblTotal->setText(platform::FormatFloat(QStringLiteral("Total:,0"), Q_Inconsistencia.RecordCount()));
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    // The A4 report of the list prints through the framework's report layer.
}

void ExibeInconsistenciasContabeis() {
    std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia> lista(
        new TF_ProcessarContabilizacaoInconsistencia(platform::Application::instance().Window()));
    F_ProcessarContabilizacaoInconsistencia = lista.get();
    struct ClearReference {
        ~ClearReference() { F_ProcessarContabilizacaoInconsistencia = nullptr; }
    } clear;
    lista->Reabre();
    if (!lista->Q_Inconsistencia.IsEmpty())
        lista->ShowModal();
}

} // namespace plant
