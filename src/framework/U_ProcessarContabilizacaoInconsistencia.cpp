/*
 * Lists accounting inconsistencies in a read-only grid and prints them as an A4 report.
 * ExibeInconsistenciasContabeis is the entry point: it builds the form, runs the query through
 * Reabre and shows the window only if there are rows. Grid and report both draw on
 * Q_Inconsistencia, the grid through a data source and model, the report through relatorioDados_.
 * The company and period texts are set at construction and copied into the page header when
 * printing starts.
 */
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"

#include "core/DataBaseAlias.h"
#include "core/U_VORKA.h"
#include "platform/base/Format.h"
#include "platform/report/banded/BandedItems.h"
#include "platform/ui/Application.h"

#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QTableView>
#include <QVBoxLayout>

namespace plant {

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

const std::vector<TF_ProcessarContabilizacaoInconsistencia::Coluna>&
TF_ProcessarContabilizacaoInconsistencia::Colunas() {
    // The order here is the order on screen: Reabre moves entry i to visual position i. DESCRICAO
    // is the shortened description computed by the query, not a field of the table.
    static const std::vector<Coluna> colunas = {
        {"Empresa", "CODIGO_EMPRESA"}, {"Data", "DATA"},           {"Chave", "CHAVE"},
        {"Espécie", "ESPECIE"},        {"Documento", "DOCUMENTO"}, {"Descrição", "DESCRICAO"},
    };
    return colunas;
}

// relatorioDados_ is built from Q_Inconsistencia, so the query must stay declared before it in the
// class.
TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_ProcessarContabilizacaoInconsistencia")),
      Q_Inconsistencia(kDataBase), relatorioDados_(Q_Inconsistencia), model_(nullptr) {
    SetCaption(QStringLiteral("Inconsistências Contábeis"));
    Q_Inconsistencia.SetName(QStringLiteral("Q_Inconsistencia"));
    DS_Inconsistencia.setObjectName(QStringLiteral("DS_Inconsistencia"));
    // Together with the grid's NoEditTriggers this keeps the list read-only.
    DS_Inconsistencia.SetAutoEdit(false);
    DS_Inconsistencia.SetDataSet(&Q_Inconsistencia);
    model_ = new platform::DataSetModel(DS_Inconsistencia, this);
    // The full descricao_erro arrives through i.* and is what the report prints. The extra column
    // holds its first 250 characters, to keep the grid's rows short.
    Q_Inconsistencia.SQL().Assign({QStringLiteral("select i.*,"),
                                   QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
                                   QStringLiteral("  from vorka_fis.inconsistencia_contabilizacao i"),
                                   QStringLiteral(" order by i.data, i.especie")});

    B_Imprime = AddButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                          QStringLiteral("Imprimir o relatório"));
    Click(B_Imprime, [this] { B_ImprimeClick(); });

    DBGrid1 = new QTableView(ClientArea());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setModel(model_);
    lblTotal = new QLabel(ClientArea());
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    ClientLayout()->addWidget(DBGrid1, 1);
    ClientLayout()->addWidget(lblTotal);
    resize(800, 450);
    MontaRelatorio();
    FormCreate();
}

// Members are destroyed before the QWidget base deletes its children, so the grid and the model
// would outlive the query and data source. Both links are cut here while everything still exists.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
    DBGrid1->setModel(nullptr);
    DS_Inconsistencia.SetDataSet(nullptr);
}

// Runs once, from the constructor. Reabre doesn't refresh these texts, so the report header keeps
// the values from when the form was built.
void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    const QString inicio = platform::DateToStr(DataHoraServidor());
    const QString fim = platform::DateToStr(DataHoraServidor());
    sPeriodoContabil = inicio + QStringLiteral(" a ") + fim;
}

// Closing first makes the query run again, so the rows reflect the present state of the table.
void TF_ProcessarContabilizacaoInconsistencia::Reabre() {
    Q_Inconsistencia.Close();
    Q_Inconsistencia.Open();
    // Only the grid's columns are shown, under their captions, in their order.
    const auto& colunas = Colunas();
    // Everything is hidden first because i.* also brings in fields that Colunas doesn't list; the
    // loop below shows only the listed ones.
    for (int column = 0; column < model_->columnCount(); ++column)
        DBGrid1->setColumnHidden(column, true);
    for (size_t i = 0; i < colunas.size(); ++i) {
        platform::Field* field = Q_Inconsistencia.FindField(QString::fromLatin1(colunas[i].field));
        // A listed field that the query doesn't return is passed over, and the rest are still set
        // up.
        if (!field)
            continue;
        const int column = field->Index(); // every field is visible: columns follow the fields
        DBGrid1->setColumnHidden(column, false);
        field->SetDisplayLabel(QString::fromUtf8(colunas[i].caption));
        // moveSection works with visual positions while column is a logical one, hence the lookup.
        // Positions are filled from left to right: a column at visual position 9 moved to 2 shifts
        // only those from 2 to 8, leaving 0 and 1 in place.
        DBGrid1->horizontalHeader()->moveSection(DBGrid1->horizontalHeader()->visualIndex(column),
                                                 static_cast<int>(i));
    }
    // The captions were changed on the fields, behind the model's back, so the header must be told
    // to read them again. The max keeps the last index at 0 when there are no columns.
    emit model_->headerDataChanged(Qt::Horizontal, 0, std::max(0, model_->columnCount() - 1));
    lblTotal->setText(platform::FormatFloat(QStringLiteral("Total:,0"), Q_Inconsistencia.RecordCount()));
}

namespace {

using platform::banded::Band;
using platform::banded::BandType;

// Returns the item so that the caller can adjust what isn't a parameter, as the title does with
// its alignment and point size.
platform::banded::Label& label(Band& band, const QString& name, const QString& caption, double left,
                               double top, double width, bool bold = false) {
    auto& item = band.Add<platform::banded::Label>(name);
    item.caption = caption;
    item.left = left;
    item.top = top;
    item.width = width;
    item.font.setBold(bold);
    return item;
}

void dataText(Band& band, const QString& field, double left, double width) {
    auto& item = band.Add<platform::banded::DataText>(QStringLiteral("QRDBText") + field);
    item.fieldName = field;
    item.left = left;
    item.width = width;
}

// The report's columns: caption, detail field, left edge and width, in units.
struct ColunaRelatorio {
    const char* caption;
    const char* field;
    double left;
    double width;
};

// Each left edge is the previous left plus its width plus a gap of 5: 0+50+5 = 55, 55+55+5 = 115,
// and so on. The last column ends at 620+95 = 715, just inside the title's width of 718. Widening
// a column means moving all those after it.
const ColunaRelatorio kColunasRelatorio[] = {
    {"Empresa", "CODIGO_EMPRESA", 0, 50},
    {"Espécie", "ESPECIE", 55, 55},
    {"Documento", "DOCUMENTO", 115, 75},
    {"Descrição", "DESCRICAO_ERRO", 195, 340},
    {"Data", "DATA", 540, 75},
    {"Chave", "CHAVE", 620, 95},
};

} // namespace

// Runs once, from the constructor, and adds the bands to Relatorio; it reads no data.
void TF_ProcessarContabilizacaoInconsistencia::MontaRelatorio() {
    Relatorio.title = QStringLiteral("Relação Inconsistências Contabilização");
    Relatorio.pageSize = QPageSize(QPageSize::A4);
    Relatorio.dataSource = &relatorioDados_;
    Relatorio.beforePrint = [this](platform::banded::BandedReport&) { RelatorioBeforePrint(); };

    Band& cabecalho = Relatorio.AddBand(BandType::PageHeader, QStringLiteral("PageHeaderBand1"), 60);
    auto& titulo = label(cabecalho, QStringLiteral("QRLabelTitulo"), Relatorio.title, 0, 0, 718, true);
    titulo.alignment = platform::banded::ItemAlignment::Center;
    titulo.font.setPointSize(12);
    label(cabecalho, QStringLiteral("QRLabelEmpresa"), QStringLiteral("Empresa:"), 0, 24, 60, true);
    // This label and lblPeriodo start empty and are filled by RelatorioBeforePrint, which finds
    // them by name. A rename must be made in both places.
    label(cabecalho, QStringLiteral("lblEmpresa"), QString(), 62, 24, 400);
    label(cabecalho, QStringLiteral("QRLabelPeriodo"), QStringLiteral("Período:"), 0, 40, 60, true);
    label(cabecalho, QStringLiteral("lblPeriodo"), QString(), 62, 40, 400);

    Band& colunas = Relatorio.AddBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 20);
    Band& detalhe = Relatorio.AddBand(BandType::Detail, QStringLiteral("DetailBand1"), 18);
    // Heading and data item take their position from the same row of the table, which keeps them
    // aligned.
    for (const ColunaRelatorio& coluna : kColunasRelatorio) {
        const QString field = QString::fromLatin1(coluna.field);
        label(colunas, QStringLiteral("QRLabel") + field, QString::fromUtf8(coluna.caption), coluna.left, 0,
              coluna.width, true);
        // The description gets only its heading here; its text goes into the memo below, which can
        // grow in height.
        if (field != QLatin1String("DESCRICAO_ERRO"))
            dataText(detalhe, field, coluna.left, coluna.width);
    }
    // The full description, as many lines as it needs.
    auto& descricao = detalhe.Add<platform::banded::Memo>(QStringLiteral("QRDBMemoDescricao"));
    // These two numbers repeat the DESCRICAO_ERRO row of kColunasRelatorio and must change with
    // it.
    descricao.left = 195;
    descricao.width = 340;
    descricao.autoStretch = true;
    // Reads the current record each time the detail band is about to print. The captured reference
    // is to the item held by the band, so it stays valid after this method returns. A text with
    // two line feeds becomes three lines.
    detalhe.beforePrint = [this, &descricao](Band&, bool&) {
        descricao.lines =
            Q_Inconsistencia.FieldByName(QStringLiteral("DESCRICAO_ERRO")).AsString().split(u'\n');
    };

    Band& rodape = Relatorio.AddBand(BandType::PageFooter, QStringLiteral("PageFooterBand1"), 20);
    label(rodape, QStringLiteral("QRLabelEmissao"), QStringLiteral("Emissão:"), 0, 2, 50);
    auto& data = rodape.Add<platform::banded::SysData>(QStringLiteral("QRSysDataEmissao"));
    data.kind = platform::banded::SysData::Kind::Date;
    data.left = 52;
    data.top = 2;
    data.width = 80;
    label(rodape, QStringLiteral("QRLabelPagina"), QStringLiteral("Pag.:"), 620, 2, 35);
    auto& pagina = rodape.Add<platform::banded::SysData>(QStringLiteral("QRSysDataPagina"));
    pagina.kind = platform::banded::SysData::Kind::PageNumber;
    pagina.left = 657;
    pagina.top = 2;
    pagina.width = 60;
}

// The lookups are used unchecked and cast to Label, so band, names and item type must match what
// MontaRelatorio created.
void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() {
    auto* cabecalho = Relatorio.FindBand(BandType::PageHeader);
    static_cast<platform::banded::Label*>(cabecalho->Find(QStringLiteral("lblEmpresa")))->caption =
        sEmpresaContabil;
    static_cast<platform::banded::Label*>(cabecalho->Find(QStringLiteral("lblPeriodo")))->caption =
        sPeriodoContabil;
}

// A newly created QPrinter stands for the system's default printer, and no dialog is shown to
// choose another.
void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    QPrinter printer(QPrinter::HighResolution);
    Relatorio.Prepare();
    Relatorio.Print(printer);
}

void ExibeInconsistenciasContabeis() {
    std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia> lista(
        new TF_ProcessarContabilizacaoInconsistencia(platform::Application::instance().Window()));
    F_ProcessarContabilizacaoInconsistencia = lista.get();
    // Declared after lista, so the global pointer is cleared before the form is destroyed, also
    // when Reabre or ShowModal throws.
    struct ClearReference {
        ~ClearReference() { F_ProcessarContabilizacaoInconsistencia = nullptr; }
    } clear;
    // The query must be open before IsEmpty can decide. Without rows the form is released unseen.
    lista->Reabre();
    if (!lista->Q_Inconsistencia.IsEmpty())
        lista->ShowModal();
}

} // namespace plant
