/*
 * Lists the pallets of one product, optionally narrowed to a receiving or return lot, and lets the
 * operator close, address and label them. AbreGrid loads the list and remembers its filter; moving
 * through the grid moves the cursor of Q_Pallet, whose AfterScroll handler sets the buttons for
 * that row. RetornaPallet gives the open pallet for a lot and creates one through NovoPallet when
 * there is none. PrepararFrame should run first, because it opens the parameter and layout queries
 * that NovoPallet and ImprimeEtiquetaPallet read. SITUACAO 'I' marks a pallet still open and 'C'
 * one closed here.
 */
#include "devices/U_FramePaletizar.h"

#include "core/U_VORKA.h"
#include "devices/GradePallet.h"
#include "devices/U_EnderecamentoPallet.h"
#include "devices/U_GeraEtiquetaProducao.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

namespace plant {

namespace {

// The restriction to the receiving or the return lot, shared by the grid and the search.
const char* const kRestricaoOrigem =
    "   AND P.ORIGEM = 'R'\n"
    "   AND P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\n"
    "   AND (:RECEPCAO <> 1 OR P.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO)\n"
    "   AND (:DEVOLUCAO <> 1 OR P.ID_LOTE_DEVOLUCAO = :ID_LOTE_DEVOLUCAO)\n";

// Fills the parameters of kRestricaoOrigem, so the query must contain that text. The flags switch
// the lot tests on: with recepcao 1, idRecepcao 50 and devolucao 0, only pallets of receiving 50
// pass, since 0 <> 1 makes the return test true. With both flags 0, only the product and origin
// 'R' restrict the rows.
void BindOrigem(platform::Query& q, double sequencial, double recepcao, double idRecepcao, double devolucao,
                double idDevolucao) {
    q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(sequencial);
    q.ParamByName(QStringLiteral("RECEPCAO")).SetAsFloat(recepcao);
    q.ParamByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).SetAsFloat(idRecepcao);
    q.ParamByName(QStringLiteral("DEVOLUCAO")).SetAsFloat(devolucao);
    q.ParamByName(QStringLiteral("ID_LOTE_DEVOLUCAO")).SetAsFloat(idDevolucao);
}

void Erro(const QString& texto) {
    platform::MessageDlg(texto, platform::MsgDlgType::Error, platform::mbOK);
}

// Zero or a negative id stands for "no lot" and is stored as NULL, not as the number 0.
QVariant IdOuNulo(double id) {
    return id > 0 ? QVariant(id) : QVariant();
}

} // namespace

TF_FramePaletizar::TF_FramePaletizar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("F_FramePaletizar1"));
    GroupBox1 = new QGroupBox(QStringLiteral("Paletização"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    grbPallet = new QTableView(GroupBox1);
    grbPallet->setObjectName(QStringLiteral("grbPallet"));
    grbPallet->setSelectionBehavior(QAbstractItemView::SelectRows);
    grbPallet->setSelectionMode(QAbstractItemView::SingleSelection);
    grbPallet->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grbPallet->verticalHeader()->setVisible(false);
    grbPallet->horizontalHeader()->setStretchLastSection(true);
    grbPallet->setWordWrap(false);
    // The data source needs its query before the model is built on it, and the view needs the
    // model before the connection below, since setModel gives the view a new selection model.
    DS_Pallet.SetDataSet(&Q_Pallet);
    model_ = new platform::DataSetModel(DS_Pallet, this);
    grbPallet->setModel(model_);
    // Keeps the query's cursor on the row selected in the grid, because the buttons act on the
    // query's current record. The row comparison skips the move when the cursor is already there,
    // as after the selectRow call in AbreGrid.
    connect(grbPallet->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && Q_Pallet.Active() && current.row() != Q_Pallet.DisplayRowOfCurrent())
                    Q_Pallet.GotoDisplayRow(current.row());
            });

    auto button = [this](const QString& name, const QString& caption, void (TF_FramePaletizar::*click)()) {
        auto* b = new QPushButton(caption, GroupBox1);
        b->setObjectName(name);
        b->setMinimumHeight(30);
        platform::OnSignal(b, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
        return b;
    };
    // The keys in the captions are only text here; TeclaPaletizar maps them to the buttons.
    btnEncerrarPallet = button(QStringLiteral("btnEncerrarPallet"), QStringLiteral("F3 - Encerrar"),
                               &TF_FramePaletizar::btnEncerrarPalletClick);
    btnEnderecarPallet = button(QStringLiteral("btnEnderecarPallet"), QStringLiteral("F7 - Endereçar"),
                                &TF_FramePaletizar::btnEnderecarPalletClick);
    btnEtiquetaPallet = button(QStringLiteral("btnEtiquetaPallet"), QStringLiteral("F8 - Etiqueta"),
                               &TF_FramePaletizar::btnEtiquetaPalletClick);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnEncerrarPallet);
    buttons->addWidget(btnEnderecarPallet);
    buttons->addWidget(btnEtiquetaPallet);
    auto* groupLayout = new QVBoxLayout(GroupBox1);
    groupLayout->addWidget(grbPallet, 1);
    groupLayout->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(GroupBox1);

    // RESTANTE is the product's capacity less the LOTE_ENTRADA rows of the pallet: capacity 40
    // with 12 rows gives 28, and a null capacity counts as 0 and gives -12. The left joins keep
    // pallets that have no address yet. ORDEM puts open pallets first, then the highest ids.
    // "WHERE 1 = 1" lets kRestricaoOrigem begin with AND.
    Q_Pallet.SQL().SetText(
        QStringLiteral(
            "SELECT P.ID_PALLET, PR.QUANTIDADE_CAIXA_PALLET CAPACIDADE,\n"
            "       (SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA L WHERE L.ID_PALLET = P.ID_PALLET) "
            "ETIQUETAS_PALLET,\n"
            "       NVL(PR.QUANTIDADE_CAIXA_PALLET, 0) -\n"
            "       (SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA L WHERE L.ID_PALLET = P.ID_PALLET) "
            "RESTANTE,\n"
            "       C.DESCRICAO CAMARA, E.DESCRICAO ENDERECO,\n"
            "       DECODE(P.SITUACAO, 'I', 0, 1) ORDEM, P.SITUACAO\n"
            "  FROM VORKA_PCP.PALLET P\n"
            "  JOIN VORKA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
            "  LEFT JOIN VORKA_MAT.ENDERECO_ALMOXARIFADO E ON E.ID_ENDERECO_ALMOXARIFADO = "
            "P.ID_ENDERECO_ALMOXARIFADO\n"
            "  LEFT JOIN VORKA_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA\n"
            " WHERE 1 = 1\n") +
        QString::fromLatin1(kRestricaoOrigem) + QStringLiteral(" ORDER BY ORDEM, P.ID_PALLET DESC"));
    // MAX without GROUP BY yields exactly one row, and NVL turns "no open pallet" into 0, so
    // RetornaPallet can read the field without testing for an empty result. The table alias must
    // stay P, as kRestricaoOrigem uses it.
    Q_BuscaPallet.SQL().SetText(QStringLiteral("SELECT NVL(MAX(P.ID_PALLET), 0) ID_PALLET\n"
                                               "  FROM VORKA_PCP.PALLET P\n"
                                               " WHERE P.SITUACAO = 'I'\n") +
                                QString::fromLatin1(kRestricaoOrigem));
    Q_Parametros.SQL().SetText(QStringLiteral("SELECT DESMONTAR_PALLET_LER_ETQ_EXP, CODIGO_EMPRESA\n"
                                              "  FROM VORKA_PCP.PARAMETROS\n"
                                              " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    Q_LayoutPallet.SQL().SetText(QStringLiteral("SELECT P.LAYOUT_PALLET_HOMOGENEO, L.ATIVO ATIVO_HOMOGENEO\n"
                                                "  FROM VORKA_PCP.PARAMETROS P\n"
                                                "  LEFT JOIN VORKA_VEN.LAYOUT_EXP L ON L.ID_LAYOUT_EXP = "
                                                "P.LAYOUT_PALLET_HOMOGENEO\n"
                                                " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    Q_Arquivos.SQL().SetText(
        QStringLiteral("SELECT ID_LAYOUT_EXP, DESCRICAO, PREFIXO, EXTENSAO, TIPO, ID_IDIOMA, ATIVO\n"
                       "  FROM VORKA_VEN.LAYOUT_EXP\n"
                       " WHERE ID_LAYOUT_EXP = :ID_LAYOUT"));
    // Hooked up once the buttons exist, since the handler uses them. The direct call then sets the
    // starting state: with no query open, Encerrar and Etiqueta are disabled.
    Q_Pallet.AfterScroll = [this](platform::Query&) { Q_PalletAfterScroll(); };
    Q_PalletAfterScroll();
}

// Detaches the handler and the query before the members are destroyed. model_ is a child object,
// deleted only later by the base class, so the data source should no longer point at Q_Pallet by
// then.
TF_FramePaletizar::~TF_FramePaletizar() {
    Q_Pallet.AfterScroll = nullptr;
    DS_Pallet.SetDataSet(nullptr);
}

// Reloads the grid. The meaning of vId depends on recepcao: above 0 it is the receiving id,
// otherwise the return lot id, and the other id is bound as 0. The flags and vId are kept for the
// reload in TeclaPaletizar; the product is not, as that method takes it from sequencial_produto.
void TF_FramePaletizar::AbreGrid(double sequencial, double recepcao, double devolucao, double vId) {
    recepcao_ = recepcao;
    devolucao_ = devolucao;
    id_ = vId;
    Q_Pallet.Close();
    if (recepcao > 0)
        BindOrigem(Q_Pallet, sequencial, recepcao, vId, devolucao, 0);
    else
        BindOrigem(Q_Pallet, sequencial, recepcao, 0, devolucao, vId);
    Q_Pallet.Open();
    AjustaColunasGrade(Q_Pallet, grbPallet,
                       {{"ID_PALLET", "Pallet"},
                        {"CAPACIDADE", "Cap."},
                        {"ETIQUETAS_PALLET", "Qntd"},
                        {"RESTANTE", "Restante"},
                        {"CAMARA", "Câmara"},
                        {"ENDERECO", "Endereço"}});
    grbPallet->resizeColumnsToContents();
    // A negative row means there is nothing to select, as with an empty list.
    if (model_->CurrentRow() >= 0)
        grbPallet->selectRow(model_->CurrentRow());
    // Called directly so that the buttons match the new list even when it is empty.
    Q_PalletAfterScroll();
}

void TF_FramePaletizar::PrepararFrame(double codigo_empresa, double sequencial, double recepcao,
                                      double devolucao, double vId, const QString& vOrigem) {
    origem = vOrigem;
    // Closed before binding so that a second call, perhaps for another company, runs both queries
    // again with the new code.
    for (platform::Query* q : {&Q_Parametros, &Q_LayoutPallet}) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigo_empresa);
        q->Open();
    }
    AbreGrid(sequencial, recepcao, devolucao, vId);
}

// Does what AbreGrid does and also sets the Endereçar button, which Q_PalletAfterScroll leaves
// alone: that button depends on the list having a row, not on the status of the row.
void TF_FramePaletizar::AtualizaGridPallet(double sequencial, double recepcao, double devolucao, double vId) {
    AbreGrid(sequencial, recepcao, devolucao, vId);
    const bool temLinha = Q_Pallet.Active() && !Q_Pallet.IsEmpty();
    const QString situacao =
        temLinha ? Q_Pallet.FieldByName(QStringLiteral("SITUACAO")).AsString() : QString();
    btnEncerrarPallet->setEnabled(situacao == QLatin1String("I"));
    btnEnderecarPallet->setEnabled(temLinha);
    btnEtiquetaPallet->setEnabled(temLinha && situacao != QLatin1String("I"));
}

// An open pallet ('I') can be closed but not labelled, and any other status the reverse. Without a
// row situacao is empty, which also differs from 'I', so the Etiqueta test needs temLinha as well.
void TF_FramePaletizar::Q_PalletAfterScroll() {
    const bool temLinha = Q_Pallet.Active() && !Q_Pallet.IsEmpty();
    const QString situacao =
        temLinha ? Q_Pallet.FieldByName(QStringLiteral("SITUACAO")).AsString() : QString();
    btnEncerrarPallet->setEnabled(situacao == QLatin1String("I"));
    btnEtiquetaPallet->setEnabled(temLinha && situacao != QLatin1String("I"));
}

// Takes the open pallet with the highest id, or creates one. Receiving 50 with lot 0 searches by
// receiving, and receiving 0 with lot 7 searches by return lot. When both or neither are given,
// the search goes by product alone. A new pallet gets origin 'R', the one kRestricaoOrigem asks
// for, so the next call finds it.
double TF_FramePaletizar::RetornaPallet(double SequencialProduto, double CodigoAlmoxarifado,
                                        double id_recepcao_produto, double id_lote_devolucao) {
    Q_BuscaPallet.Close();
    if (id_recepcao_produto == 0 && id_lote_devolucao > 0)
        BindOrigem(Q_BuscaPallet, SequencialProduto, 0, 0, 1, id_lote_devolucao);
    else if (id_recepcao_produto > 0 && id_lote_devolucao == 0)
        BindOrigem(Q_BuscaPallet, SequencialProduto, 1, id_recepcao_produto, 0, 0);
    else
        BindOrigem(Q_BuscaPallet, SequencialProduto, 0, 0, 0, 0);
    Q_BuscaPallet.Open();
    const double id = Q_BuscaPallet.FieldByName(QStringLiteral("ID_PALLET")).AsFloat();
    if (id > 0)
        return id;
    return NovoPallet(SequencialProduto, CodigoAlmoxarifado, id_recepcao_produto, id_lote_devolucao,
                      QStringLiteral("R"));
}

double TF_FramePaletizar::NovoPallet(double SequencialProduto, double CodigoAlmoxarifado,
                                     double id_recepcao_produto, double id_lote_devolucao,
                                     const QString& Origem) {
    // The id is drawn before the insert, so it can be returned without reading the row back.
    const double id = ProximoSequencial(QStringLiteral("VORKA_PCP.SQ_PALLET"));
    platform::Query insert;
    insert.SQL().SetText(QStringLiteral(
        "INSERT INTO VORKA_PCP.PALLET (ID_PALLET, SEQUENCIAL_PRODUTO, DATA_ABERTURA, USUARIO_ABERTURA,\n"
        "       SITUACAO, CODIGO_ALMOXARIFADO, CODIGO_CLIENTE, ID_CAMARA, ID_ORDEM_VENDA,\n"
        "       DESMONTAR_AUTOMATICO, ID_DESTINO_ABATE, TIPO, TARA_PALLET, TARA_RACK, TARA_STRECH,\n"
        "       TARA_CANTONEIRA, ID_RECEPCAO_PRODUTO, ID_LOTE_DEVOLUCAO, ORIGEM, NOME_TERMINAL)\n"
        "VALUES (:ID_PALLET, :SEQUENCIAL_PRODUTO, SYSDATE, :USUARIO_ABERTURA,\n"
        "       'I', :CODIGO_ALMOXARIFADO, NULL, NULL, NULL,\n"
        "       :DESMONTAR_AUTOMATICO, NULL, 'N', 0, 0, 0,\n"
        "       0, :ID_RECEPCAO_PRODUTO, :ID_LOTE_DEVOLUCAO, :ORIGEM, :NOME_TERMINAL)"));
    insert.ParamByName(QStringLiteral("ID_PALLET")).SetAsFloat(id);
    insert.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(SequencialProduto);
    insert.ParamByName(QStringLiteral("USUARIO_ABERTURA")).SetAsString(platform::Trim(UsuarioBanco()));
    insert.ParamByName(QStringLiteral("CODIGO_ALMOXARIFADO")).SetAsFloat(CodigoAlmoxarifado);
    // Stays null when PrepararFrame has not opened the parameters or the company has no row; the
    // pallet is then created with DESMONTAR_AUTOMATICO null.
    const QVariant desmontar =
        Q_Parametros.Active() && !Q_Parametros.IsEmpty()
            ? Q_Parametros.FieldByName(QStringLiteral("DESMONTAR_PALLET_LER_ETQ_EXP")).Value()
            : QVariant();
    // The type is passed explicitly because an empty QVariant carries none; the two lot ids below
    // need the same.
    insert.ParamByName(QStringLiteral("DESMONTAR_AUTOMATICO"))
        .SetTypedValue(platform::FieldType::ftFloat, desmontar);
    insert.ParamByName(QStringLiteral("ID_RECEPCAO_PRODUTO"))
        .SetTypedValue(platform::FieldType::ftFloat, IdOuNulo(id_recepcao_produto));
    insert.ParamByName(QStringLiteral("ID_LOTE_DEVOLUCAO"))
        .SetTypedValue(platform::FieldType::ftFloat, IdOuNulo(id_lote_devolucao));
    insert.ParamByName(QStringLiteral("ORIGEM")).SetAsString(Origem);
    insert.ParamByName(QStringLiteral("NOME_TERMINAL")).SetAsString(NomeTerminal());
    ExecutaNaTransacao([&] { insert.ExecSQL(); });
    return id;
}

// The label count and the question come from the grid's current row, while the update uses
// id_pallet, so callers must pass the id of that row, as btnEncerrarPalletClick does. The count is
// the one read when the grid was last opened.
void TF_FramePaletizar::EncerrarPallet(double id_pallet, double codigo_empresa, const QString& porta) {
    const bool temLinha = Q_Pallet.Active() && !Q_Pallet.IsEmpty();
    if (!temLinha || Q_Pallet.FieldByName(QStringLiteral("ETIQUETAS_PALLET")).AsFloat() <= 0) {
        Erro(QStringLiteral(
            "Atenção! Não é possível encerrar um pallet que ainda não começou a ser produzido!"));
        return;
    }
    if (platform::MessageDlg(QStringLiteral("Deseja encerrar o Pallet: ") +
                                 Q_Pallet.FieldByName(QStringLiteral("ID_PALLET")).AsString() +
                                 QStringLiteral(" e emitir a etiqueta do mesmo?"),
                             platform::MsgDlgType::Confirmation, platform::mbYesNo) != platform::mrYes)
        return;
    platform::Query update;
    update.SQL().SetText(
        QStringLiteral("UPDATE VORKA_PCP.PALLET SET SITUACAO = 'C' WHERE ID_PALLET = :ID_PALLET"));
    update.ParamByName(QStringLiteral("ID_PALLET")).SetAsFloat(id_pallet);
    // The status is changed before printing starts. If the layout is inactive or printing fails,
    // the pallet is already closed, and its label can be printed with the Etiqueta button once the
    // grid is reloaded.
    ExecutaNaTransacao([&] { update.ExecSQL(); });
    ImprimeEtiquetaPallet(id_pallet, codigo_empresa, porta);
}

void TF_FramePaletizar::ImprimeEtiquetaPallet(double id_pallet, double /*codigo_empresa*/,
                                              const QString& porta_impressora) {
    // Null when the layout query is closed or empty. Nothing equals NULL in SQL, so Q_Arquivos
    // then finds no row.
    const QVariant layout =
        Q_LayoutPallet.Active() && !Q_LayoutPallet.IsEmpty()
            ? Q_LayoutPallet.FieldByName(QStringLiteral("LAYOUT_PALLET_HOMOGENEO")).Value()
            : QVariant();
    Q_Arquivos.Close();
    Q_Arquivos.ParamByName(QStringLiteral("ID_LAYOUT")).SetTypedValue(platform::FieldType::ftFloat, layout);
    Q_Arquivos.Open();
    // Only the value 0 stops the label, with a message naming the layout; nothing has been sent to
    // the printer at this point.
    if (Q_Arquivos.FieldByName(QStringLiteral("ATIVO")).AsFloat() == 0) {
        Erro(QStringLiteral("O Layout (") +
             Q_Arquivos.FieldByName(QStringLiteral("ID_LAYOUT_EXP")).AsString() +
             QStringLiteral(") encontra-se inativo! Por favor, verifique! "));
        return;
    }
    // One copy for the whole pallet: it is identified by idPallet, and the box number gets the
    // fixed text "ISENTO".
    TEtiqueta etq;
    etq.imprimeTesteira = true;
    etq.geraLoteEntrada = false;
    etq.validaTesteira = false;
    etq.qtdEtiquetas = 1;
    etq.portaImpressora = porta_impressora;
    etq.idLayoutImpressao = layout.toDouble();
    etq.idPallet = id_pallet;
    // Taken from the current company; the company code passed to this method is ignored.
    etq.codigoEmpresa = EmpresaAtual();
    etq.numeroCaixa = QStringLiteral("ISENTO");
    etq.usaSpoolImpressora = false;
    TGeraEtiquetaTesteira::CriarEtq(etq, false);
}

// Without a row it passes id 0, which never reaches the update, because EncerrarPallet makes the
// same row test and stops with its message.
void TF_FramePaletizar::btnEncerrarPalletClick() {
    const bool temLinha = Q_Pallet.Active() && !Q_Pallet.IsEmpty();
    EncerrarPallet(
        temLinha ? Q_Pallet.FieldByName(QStringLiteral("ID_PALLET")).AsFloat() : 0,
        Q_Parametros.Active() ? Q_Parametros.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat() : 0,
        porta_impressora);
}

// The global pointer is set only while the dialog is open. It is cleared on the normal path and on
// an exception, in both cases before the unique_ptr destroys the form, so it never points to a
// deleted one.
void TF_FramePaletizar::btnEnderecarPalletClick() {
    auto form = std::make_unique<TF_EnderecamentoPallet>(this);
    F_EnderecamentoPallet = form.get();
    try {
        form->ShowModal();
    } catch (...) {
        F_EnderecamentoPallet = nullptr;
        throw;
    }
    F_EnderecamentoPallet = nullptr;
}

void TF_FramePaletizar::btnEtiquetaPalletClick() {
    const bool temLinha = Q_Pallet.Active() && !Q_Pallet.IsEmpty();
    // Repeats the condition that enables the button, so a call made in any other state ends in the
    // message below instead of printing.
    if (temLinha && Q_Pallet.FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("I")) {
        ImprimeEtiquetaPallet(
            Q_Pallet.FieldByName(QStringLiteral("ID_PALLET")).AsFloat(),
            Q_Parametros.Active() ? Q_Parametros.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat() : 0,
            porta_impressora);
        return;
    }
    Erro(QStringLiteral("Atenção! Somente é possível realizar a Impressão de Pallets Completos/Encerrados."));
}

// Returns true for F3, F7 and F8 even when the button is disabled, so the caller can treat the key
// as used: F8 on an open pallet does nothing but still counts as handled. Other keys return false.
bool TF_FramePaletizar::TeclaPaletizar(int key) {
    QPushButton* botao = key == Qt::Key_F3   ? btnEncerrarPallet
                         : key == Qt::Key_F7 ? btnEnderecarPallet
                         : key == Qt::Key_F8 ? btnEtiquetaPallet
                                             : nullptr;
    if (!botao)
        return false;
    if (botao->isEnabled()) {
        botao->click();
        // Closing changes SITUACAO in the table but not in the rows already loaded, so the list is
        // read again with the last filter. This also happens when the operator answers no.
        if (key == Qt::Key_F3)
            AtualizaGridPallet(sequencial_produto, recepcao_, devolucao_, id_);
    }
    return true;
}

} // namespace plant
