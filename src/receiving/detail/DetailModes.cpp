// The receiving detail's screen modes: by receiving type, document type and entry form.
#include "core/DataBaseAlias.h"
#include "core/RotinasBalanca.h"
#include "core/U_VORKA.h"
#include "framework/U_Login.h"
#include "platform/data/Query.h"
#include "platform/io/ComPort.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Led.h"
#include "platform/ui/NumEdit.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace plant {

namespace {

// The first five constants are item positions in rgFormaEntrada, the next two in rgTipoDocumento.
// The value 0 is thus both kItemLeitor and kItemRomaneio, and a constant must be used with its own
// group only.
constexpr int kItemLeitor = 0;
constexpr int kItemBalanca = 1;
constexpr int kItemManual = 2;
constexpr int kItemPesoPadrao = 3;
constexpr int kItemArquivo = 4;
constexpr int kItemRomaneio = 0;
constexpr int kItemNota = 1;
constexpr int kPaisSemTipoDocumento = 5860;

// How the purchase order shows for a receiving type.
enum class OrdemCompra { Mostrada, Oculta, Desabilitada };

// What each receiving type does to the header after the common steps.
struct ModoTipo {
    const char* tipo;
    OrdemCompra ordemCompra;
    bool armazemPadrao;    // the default-store rule; else store edit and lookup disabled
    bool escolheDocumento; // the document-type choice; else the document-type block
    bool documentos;       // invoice, packing list and destination usable
};
// A type code without a row here makes modoDoTipo return null, and tipoConfiguracaoPropria then
// leaves the header as the common steps set it. "R" is the row that switches everything off:
// purchase order disabled, store disabled, no document choice, documents unusable.
constexpr ModoTipo kModosTipo[] = {
    {"E", OrdemCompra::Mostrada, true, true, true},        {"X", OrdemCompra::Oculta, true, false, true},
    {"C", OrdemCompra::Mostrada, true, false, true},       {"A", OrdemCompra::Oculta, true, false, true},
    {"R", OrdemCompra::Desabilitada, false, false, false},
};

const ModoTipo* modoDoTipo(const QString& tipo) {
    for (const ModoTipo& m : kModosTipo)
        if (tipo == QLatin1String(m.tipo))
            return &m;
    return nullptr;
}

// Window colour while editable, button-face colour while read-only.
void corCampo(QLineEdit* edit, bool editavel) {
    edit->setReadOnly(!editavel);
    edit->setStyleSheet(editavel ? QString() : QStringLiteral("background: palette(button);"));
}

void habilita(std::initializer_list<QWidget*> widgets, bool on) {
    for (QWidget* w : widgets)
        w->setEnabled(on);
}

} // namespace

// ---- receiving type ----

void TF_Recepcao_Produto_Detalhe::ConfiguraTipoRecepcao() {
    if (!ativo || !MainTable)
        return;
    // The order matters. tipoHabilitaCabecalho enables the header for every type and
    // tipoAreaProduto hides pnlSIF; tipoConfiguracaoPropria then disables or shows again what the
    // type needs. Moved before them, its settings would be overwritten.
    tipoMostraExportacao();
    tipoFormaEntradaPadrao();
    tipoHabilitaCabecalho();
    tipoPaineisDocumento();
    tipoAreaProduto();
    tipoConfiguracaoPropria();
    tipoPedidos();
    tipoPainelEtiqueta();
    tipoItemNota();
    tipoReabreAreas();
    tipoDatasELote();
    tipoNotaEntrada();
    tipoPecuarista();
}

void TF_Recepcao_Produto_Detalhe::tipoMostraExportacao() {
    const QString tipo = tipoRecepcao();
    pnlTopoProdutos->setVisible(tipo == QLatin1String("X"));
    if (tipo == QLatin1String("A"))
        localizaArmazenagem(false);
    // Under stock control version 2 the next step returns before its own locking, so this line is
    // what locks the group for "X" there.
    rgFormaEntrada->setEnabled(tipo != QLatin1String("X"));
}

void TF_Recepcao_Produto_Detalhe::tipoFormaEntradaPadrao() {
    const QString tipo = tipoRecepcao();
    const bool inserir = inserindo();
    if (versaoControleEstoque() == 2) {
        if (inserir)
            rgFormaEntrada->SetItemIndex(kItemLeitor);
        return;
    }
    // Standard weight can be chosen for type "C" only. Version 2 has returned above, so there the
    // item keeps its state.
    rgFormaEntrada->Item(kItemPesoPadrao)->setEnabled(tipo == QLatin1String("C"));
    // Type "X" goes back to the reader whenever editando() holds, and the group is locked. The
    // other types get the reader only on insert, so an existing record keeps its own entry form.
    if (tipo == QLatin1String("X")) {
        if (editando())
            rgFormaEntrada->SetItemIndex(kItemLeitor);
        rgFormaEntrada->setEnabled(false);
    } else if (inserir) {
        rgFormaEntrada->SetItemIndex(kItemLeitor);
    }
}

void TF_Recepcao_Produto_Detalhe::tipoHabilitaCabecalho() {
    // Starts from everything enabled so that nothing is inherited from the previous type: after
    // "R" has disabled the entity and plate fields, a change to "C" needs them back.
    habilita({DBEdit1, DBEdit4, DBEdit6, DBEdit8, B_OrdemCompra, B_Entidade, DBEdit5, SpeedButton1, DBEdit10,
              btnRomaneio, DBMemo1},
             true);
}

void TF_Recepcao_Produto_Detalhe::tipoPaineisDocumento() {
    ConfiguraTipoDocumento();
}

void TF_Recepcao_Produto_Detalhe::tipoAreaProduto() {
    lblGrupo->setVisible(true);
    lblFamilia->setVisible(true);
    pnlSIF->setVisible(false);
    habilitaPesagemBalancao();
}

void TF_Recepcao_Produto_Detalhe::tipoConfiguracaoPropria() {
    const QString tipo = tipoRecepcao();
    DBEdit2->setVisible(false);
    const ModoTipo* modo = modoDoTipo(tipo);
    if (!modo)
        return;
    // Must run before configuraProdutoRastreado below. The reader form unticks cbPesoAutomatico
    // and disables cbGancheira, and the "R" setup then reverses both and closes the reader port
    // that LiberaLeitor dealt with.
    if (tipo == QLatin1String("R"))
        ConfiguraFormaEntrada();
    // For "R" the panel keeps the visibility it had; only its controls are disabled by the next
    // statement.
    if (modo->ordemCompra != OrdemCompra::Desabilitada)
        pnlOrdemCompra->setVisible(modo->ordemCompra == OrdemCompra::Mostrada);
    habilita({DBEdit6, DBEdit8, B_OrdemCompra}, modo->ordemCompra != OrdemCompra::Desabilitada);
    if (modo->armazemPadrao)
        defineArmazemPadrao();
    else
        habilita({dbAlmoxarifado, B_Almoxarifado}, false);
    // Three outcomes: "E" lets the user choose the document type, "A" takes the storage-return
    // rule, and "X", "C" and "R" get the locked block.
    if (modo->escolheDocumento)
        ConfiguraTransferenciaProduto();
    else if (tipo == QLatin1String("A"))
        ConfiguraRetornoArmazenagem();
    else
        blocoTipoDocumento();
    habilita({DBEdit3, DBEdit4, btnNota, dbRomaneio, btnRomaneio, dbDestino, b_Destino}, modo->documentos);
    if (!modo->documentos)
        pnlRomaneio->setVisible(false);
    // Shown only when both hold: type "C" and the parameter at 1. In every other case it stays
    // hidden, as tipoAreaProduto left it.
    pnlSIF->setVisible(tipo == QLatin1String("C") &&
                       parametroLista("SOLICITA_SIF_COMPRA_PRODUTOS").toInt() == 1);
    GroupBoxProdutos->setVisible(true);
    pnlContador->setVisible(rgFormaEntrada->ItemIndex() == kItemLeitor);
    if (tipo == QLatin1String("R"))
        configuraProdutoRastreado();
}

void TF_Recepcao_Produto_Detalhe::configuraProdutoRastreado() {
    // For "R" the product side stays usable while the header is locked. This runs as the last step
    // of tipoConfiguracaoPropria because it overrides states set by the header and entry-form
    // steps.
    habilita({Panel1, b_Detalhe}, true);
    habilita({AdrockDBDateTimeEdit1, DBEdit1, B_Entidade, SpeedButton1, rgFormaEntrada, DBEdit5, DBEdit10,
              DBMemo1},
             false);
    for (QWidget* w : {pnlPedExportacao, pnlOvExportacao, pnlPedLocalExportacao, pnlTopoProdutos})
        w->setVisible(false);
    lblGrupo->setVisible(false);
    lblFamilia->setVisible(false);
    cbGancheira->setEnabled(true);
    // Enabling the check box sends no click, so the handler is called directly to bring
    // SpinGancheira in line with it.
    cbGancheiraClick();
    FechaPorta(ComPortLeitor);
    edPeso->setReadOnly(true);
    cbPesoAutomatico->setChecked(true);
    // Label printing is forced on and then locked, so the user cannot turn it off for this type.
    cbImprimeEtq->setChecked(true);
    cbImprimeEtq->setEnabled(false);
    edProduto->setFocus(Qt::OtherFocusReason);
}

void TF_Recepcao_Produto_Detalhe::tipoPedidos() {
    const QString tipo = tipoRecepcao();
    pnlPedLocalExportacao->setVisible(tipo == QLatin1String("X"));
    pnlPedidoLocalVenda->setVisible(tipo == QLatin1String("A"));
    // The box follows the record: ticked when SEQUENCIAL_PEDIDO_VENDA holds a value. The handler
    // is called by hand because Qt's setChecked emits no clicked signal, and none at all when the
    // state stays the same.
    ckbPedidoVenda->setChecked(!campo(QStringLiteral("SEQUENCIAL_PEDIDO_VENDA")).IsNull());
    ckbPedidoVendaClick();
}

void TF_Recepcao_Produto_Detalhe::tipoPainelEtiqueta() {
    const QString tipo = tipoRecepcao();
    // Type "R" is left out on purpose of this condition: it prints with cbImprimeEtq forced on,
    // yet the port and layout panels stay hidden.
    const bool imprime =
        (tipo == QLatin1String("C") || tipo == QLatin1String("E") || tipo == QLatin1String("X")) &&
        cbImprimeEtq->isChecked();
    pnlPortaImpressora->setVisible(imprime);
    pnlLayoutIndustrializado->setVisible(imprime);
}

void TF_Recepcao_Produto_Detalhe::tipoItemNota() {
    const QString tipo = tipoRecepcao();
    if (versaoControleEstoque() == 2)
        return;
    rgTipoDocumento->Item(kItemNota)->setEnabled(tipo != QLatin1String("X"));
    // This call does more than refresh the panels: it puts MainTable into edit when needed and
    // writes TIPO_DOCUMENTO from the selected item.
    rgTipoDocumentoClick();
}

void TF_Recepcao_Produto_Detalhe::tipoReabreAreas() {
    ArrumaPainelPesagem();
    AbreItensRecepcao();
}

void TF_Recepcao_Produto_Detalhe::tipoDatasELote() {
    const QString tipo = tipoRecepcao();
    // Each row ties a label and its input to the parameter that shows them. With
    // UTILIZA_NUMERO_LOTE_RECEPCAO at 1, the lot number shows for "C" but not for "R", which hides
    // all three whatever the parameters say.
    const struct {
        QWidget* rotulo;
        QWidget* controle;
        const char* parametro;
    } datas[] = {{lblDataAbate, cxDataAbate, "UTILIZA_DATA_ABATE_RECEPCAO"},
                 {lblDataValidade, cxDataValidade, "UTILIZA_DATA_VALIDADE_RECEPCAO"},
                 {lblNumeroLote, EdtNumeroLote, "UTILIZA_NUMERO_LOTE_RECEPCAO"}};
    for (const auto& d : datas) {
        const bool visivel = parametroLista(d.parametro).toInt() == 1 && tipo != QLatin1String("R");
        d.rotulo->setVisible(visivel);
        d.controle->setVisible(visivel);
        if (visivel)
            continue;
        // A hidden input is also emptied, so that a value typed under another type does not stay
        // behind unseen. For a date, empty means the minimum date.
        if (auto* data = qobject_cast<QDateEdit*>(d.controle))
            data->setDate(data->minimumDate());
        else if (auto* edit = qobject_cast<QLineEdit*>(d.controle))
            edit->clear();
    }
}

void TF_Recepcao_Produto_Detalhe::tipoNotaEntrada() {
    HabilitaNotaEntrada();
}

void TF_Recepcao_Produto_Detalhe::tipoPecuarista() {
    const QString tipo = tipoRecepcao();
    platform::Query q(kDataBase);
    q.SQL().SetText(
        QStringLiteral(R"(SELECT /*PRG #315*/ solicita_pecuarista_recepcao FROM vorka_ven.parametros
 WHERE codigo_empresa = :codigo_empresa)"));
    q.ParamByName(QStringLiteral("codigo_empresa")).SetValue(EmpresaAtual());
    q.Open();
    // A company without a parameter row counts as not asking, and a value of 1 still shows the
    // fields for type "C" only.
    const bool pecuarista = !q.IsEmpty() && q.Fields(0).AsInteger() == 1 && tipo == QLatin1String("C");
    for (QWidget* w : std::initializer_list<QWidget*>{Label33, dbPecuarista, btnPecuarista, DBTextPecuarista})
        w->setVisible(pecuarista);
}

void TF_Recepcao_Produto_Detalhe::defineArmazemPadrao() {
    if (parametroLista("UTILIZA_ALMOX_PADRAO_RECEPCAO").toInt() != 1) {
        dbAlmoxarifado->setEnabled(true);
        corCampo(dbAlmoxarifado, true);
        B_Almoxarifado->setEnabled(true);
        return;
    }
    // The default store is written to the record only while it can be edited; otherwise the field
    // is just locked. The exit handler is called because setting the field from code does not make
    // the user leave the control.
    if (editando()) {
        campo(QStringLiteral("Código Almoxarifado")).SetValue(parametroLista("ALMOXARIFADO_PADRAO_RECEPCAO"));
        dbAlmoxarifadoExit();
    }
    corCampo(dbAlmoxarifado, false);
    B_Almoxarifado->setEnabled(false);
}

void TF_Recepcao_Produto_Detalhe::blocoTipoDocumento() {
    // Inserts start on the invoice under every version. The difference is in the panel: version 2
    // hides it, the others show it with the choice locked.
    if (versaoControleEstoque() == 2) {
        if (inserindo())
            rgTipoDocumento->SetItemIndex(kItemNota);
        pnlTipoDocumento->setVisible(false);
        return;
    }
    rgTipoDocumento->setEnabled(false);
    if (inserindo())
        rgTipoDocumento->SetItemIndex(kItemNota);
    pnlTipoDocumento->setVisible(true);
}

void TF_Recepcao_Produto_Detalhe::ConfiguraRetornoArmazenagem() {
    if (inserindo())
        rgTipoDocumento->SetItemIndex(kItemNota);
    rgTipoDocumento->setEnabled(false);
    // The group is locked here, so it is shown only when the record's document type is something
    // other than "N", and not at all under version 2.
    pnlTipoDocumento->setVisible(versaoControleEstoque() != 2 &&
                                 campo(QStringLiteral("TIPO_DOCUMENTO")).AsString() != QLatin1String("N"));
}

void TF_Recepcao_Produto_Detalhe::ConfiguraTransferenciaProduto() {
    // Without a list the country is an empty QVariant, whose toInt() is 0. That differs from 5860,
    // so the document choice stays open unless version 2 applies.
    const QVariant pais = lista_ ? lista_->CompanyCountry() : QVariant();
    if (versaoControleEstoque() != 2 && pais.toInt() != kPaisSemTipoDocumento) {
        rgTipoDocumento->setEnabled(true);
        if (inserindo())
            rgTipoDocumento->SetItemIndex(kItemRomaneio);
        pnlTipoDocumento->setVisible(true);
        return;
    }
    if (inserindo())
        rgTipoDocumento->SetItemIndex(kItemNota);
    pnlTipoDocumento->setVisible(false);
}

// ---- entry form ----

void TF_Recepcao_Produto_Detalhe::painelProduto(bool visivel, bool habilitado) {
    GroupBoxPesagem->setVisible(visivel);
    GroupBoxPesagem->setEnabled(habilitado);
    pnlProduto->setEnabled(habilitado);
}

void TF_Recepcao_Produto_Detalhe::campoPesoEditavel(bool editavel) {
    edPeso->setReadOnly(!editavel);
    // The weight goes back to 0 on every change of mode, so a reading from the previous entry form
    // cannot be carried into the next one.
    edPeso->SetValue(0);
}

void TF_Recepcao_Produto_Detalhe::alinhaGradeProdutos() {
    GroupBoxProdutos->setVisible(true);
}

void TF_Recepcao_Produto_Detalhe::ConfiguraFormaEntrada() {
    if (!ativo || !MainTable)
        return;
    const int forma = rgFormaEntrada->ItemIndex();
    formaComum(forma);
    // Each entry form's own steps between the common start and the common end.
    switch (forma) {
    // The file form is the reader form plus the import panel, which formaLeitor shows at its end.
    case kItemLeitor:
    case kItemArquivo:
        formaLeitor(forma);
        break;
    case kItemBalanca:
        formaBalanca();
        break;
    case kItemManual:
        formaManual();
        break;
    case kItemPesoPadrao:
        formaPesoPadrao();
        break;
    default:
        break;
    }
    cbPaletizar->setVisible(true);
}

void TF_Recepcao_Produto_Detalhe::formaComum(int forma) {
    // Clears what the previous entry form left before the chosen one sets its own state; the forms
    // below rely on this and only set what differs.
    LedProduto->SetValue(false);
    B_Pesagem->setEnabled(false);
    pnlImportacaoProdutosArmazenagem->setVisible(false);
    // Enabled for the scale alone at this point. formaLeitor enables it again for transfers whose
    // weight must be confirmed.
    cbPesoAutomatico->setEnabled(forma == kItemBalanca);
    codigoPesagemAntigo = 0;
    pnlTopoCodBar->setVisible(forma == kItemLeitor && leitorTeclado());
}

void TF_Recepcao_Produto_Detalhe::gancheiraComoMarcada() {
    cbGancheira->setEnabled(true);
    cbGancheiraClick();
}

void TF_Recepcao_Produto_Detalhe::formaLeitor(int forma) {
    cbPesoAutomatico->setChecked(false);
    // Leaving manual entry drops the permission given for it, so choosing manual again goes back
    // through autorizaPesoManual. The password itself is not asked twice while the list still
    // holds it as proven.
    vLoginManual = false;
    // Transfers that confirm the weight show the weighing group but keep it disabled, and
    // cbPesoAutomatico may be ticked. All other reader entries hide the group.
    if (tipoRecepcao() == QLatin1String("E") && parametroLista("CONFIRMAR_PESO_TRANSFERENCIA").toInt() == 1) {
        GroupBoxPesagem->setVisible(true);
        GroupBoxPesagem->setEnabled(false);
        cbPesoAutomatico->setEnabled(true);
        pnlProduto->setEnabled(false);
    } else {
        GroupBoxPesagem->setVisible(false);
    }
    // With the rack switched off the count is held at 1.
    SpinGancheira->setValue(1);
    SpinGancheira->setEnabled(false);
    cbGancheira->setChecked(false);
    cbGancheira->setEnabled(false);
    LiberaLeitor();
    ArrumaPainelPesagem();
    if (leitorTeclado())
        FocaCodigoBarras();
    if (forma == kItemArquivo)
        pnlImportacaoProdutosArmazenagem->setVisible(true);
}

void TF_Recepcao_Produto_Detalhe::formaPesoDaBalanca() {
    // Shared start of the scale and standard-weight forms: both open the weighing and product
    // panels, close the reader port and make the weight field read-only, since the user does not
    // type the weight.
    vLoginManual = false;
    painelProduto(true, true);
    gancheiraComoMarcada();
    FechaPorta(ComPortLeitor);
    campoPesoEditavel(false);
}

void TF_Recepcao_Produto_Detalhe::formaBalanca() {
    formaPesoDaBalanca();
    // Only protocol 1 starts the weighing here and shows the waiting text; with another protocol
    // the panel is opened and nothing more.
    if (parametroPeriferico.protocoloBalancaPrix == 1) {
        AtivaPesagem();
        lblPeso->setText(QStringLiteral("Aguardando Pesagem..."));
    }
    ArrumaPainelPesagem();
}

void TF_Recepcao_Produto_Detalhe::formaManual() {
    // Focus is moved only if the field can take it; isVisible() is also false when a parent panel
    // is hidden.
    if (dbRomaneio->isEnabled() && dbRomaneio->isVisible())
        dbRomaneio->setFocus(Qt::OtherFocusReason);
    cbPesoAutomatico->setChecked(false);
    gancheiraComoMarcada();
    campoPesoEditavel(true);
    ArrumaPainelPesagem();
    // A closed reception, or a permission already given, needs no new check. Otherwise
    // autorizaPesoManual decides, and on refusal it sets the entry form back to the reader.
    if (!campo(QStringLiteral("Data Encerramento")).IsNull() || vLoginManual)
        return;
    autorizaPesoManual();
}

void TF_Recepcao_Produto_Detalhe::autorizaPesoManual() {
    // Manual weight needs two things together: a password proven on the list and PESO_MANUAL = 1
    // on the employee. The pointer is copied to a local so that the callback below captures the
    // list and not the form.
    ReceivingList* lista = lista_;
    int resultado = platform::mrNone;
    bool perguntou = false;
    if (lista && !lista->PasswordProven()) {
        TF_Login::LoginConectou() = [lista](bool conectou) { lista->SetPasswordProven(conectou); };
        // Clears the shared callback however this block is left, so it cannot fire later with an
        // old list pointer. Being declared before the dialog, it is destroyed after it, and the
        // callback stays set for the dialog's whole life.
        struct Desliga {
            ~Desliga() { TF_Login::LoginConectou() = nullptr; }
        } desliga;
        TF_Login login(this);
        login.Edit1->setEnabled(false);
        resultado = login.ShowModal();
        perguntou = true;
    }
    // An employee query that is closed or empty counts as no permission.
    const bool permite = !Q_Funcionario->Active() || Q_Funcionario->IsEmpty()
                             ? false
                             : Q_Funcionario->FieldByName(QStringLiteral("PESO_MANUAL")).AsInteger() == 1;
    if (lista && lista->PasswordProven() && permite) {
        vLoginManual = true;
        // While the form is initialising only the permission is noted; the panels are left as they
        // are.
        if (!inicializando) {
            painelProduto(true, true);
            FechaPorta(ComPortLeitor);
            campoPesoEditavel(true);
        }
        return;
    }
    // A login the user cancelled ends without a message. If the password was already proven but
    // PESO_MANUAL is 0, nothing was asked, so the message does appear.
    if (!(perguntou && resultado == platform::mrCancel))
        platform::MessageDlg(QStringLiteral("Usuário sem permissão para esta Operação! "),
                             platform::MsgDlgType::Error, platform::mbOK);
    // Both kinds of refusal end on the reader, so the form never stays on manual entry without
    // permission.
    rgFormaEntrada->SetItemIndex(kItemLeitor);
    alinhaGradeProdutos();
}

void TF_Recepcao_Produto_Detalhe::formaPesoPadrao() {
    formaPesoDaBalanca();
    edProduto->clear();
    ArrumaPainelPesagem();
}

void TF_Recepcao_Produto_Detalhe::rgFormaEntradaClick() {
    pnlContador->setVisible(rgFormaEntrada->ItemIndex() == kItemLeitor);
    if (versaoControleEstoque() == 2 && rgFormaEntrada->ItemIndex() == kItemManual) {
        // Under version 2 the click is undone: the value from before it goes back into the record,
        // then IndexOf finds the item for that value so that group and record agree again.
        const QString anterior = rgFormaEntrada->ValueBeforeClick();
        platform::MessageDlg(QStringLiteral("Operação não permitida para a Versão 2 de Controle de Estoque!"),
                             platform::MsgDlgType::Error, platform::mbOK);
        if (MainTable) {
            campo(QStringLiteral("Forma Entrada")).SetAsString(anterior);
            rgFormaEntrada->SetItemIndex(rgFormaEntrada->IndexOf(anterior));
        }
        rgFormaEntrada->setFocus(Qt::OtherFocusReason);
    }
    if (parametroPeriferico.protocoloBalancaPrix == 1)
        lblPeso->setText(QStringLiteral("Aguardando Pesagem..."));
}

void TF_Recepcao_Produto_Detalhe::rgFormaEntradaPropertiesChange() {
    if (!ativo || inicializando)
        return;
    // Refused by the click under version 2 before anything is asked.
    if (versaoControleEstoque() == 2 && rgFormaEntrada->ItemIndex() == kItemManual)
        return;
    ConfiguraFormaEntrada();
    // Must follow ConfiguraFormaEntrada: a refused manual entry moves the group back to the
    // reader, and this check has to see the final item.
    VerificaObrigaNumeroCaixa();
}

void TF_Recepcao_Produto_Detalhe::rgFormaEntradaExit() {
    VerificaObrigaNumeroCaixa();
}

void TF_Recepcao_Produto_Detalhe::VerificaObrigaNumeroCaixa() {
    bool obriga = false;
    // The employee is looked up only for manual entry, by the database user of the session. Every
    // other form, or a user without a row, gets both fields enabled. This is separate from the
    // read-only state set by campoPesoEditavel.
    if (rgFormaEntrada->ItemIndex() == kItemManual) {
        platform::Query q(kDataBase);
        q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #1497*/ obriga_numero_caixa_recepcao
  FROM vorka_rh.funcionario
 WHERE USERNAME = USER)"));
        q.Open();
        obriga = !q.IsEmpty() && q.Fields(0).AsInteger() != 0;
    }
    edPeso->setEnabled(!obriga);
    edPecas->setEnabled(!obriga);
}

// ---- document type ----

void TF_Recepcao_Produto_Detalhe::ConfiguraTipoDocumento() {
    if (!MainTable || !MainTable->Active())
        return;
    const QString documento = campo(QStringLiteral("TIPO_DOCUMENTO")).AsString();
    const bool v2 = versaoControleEstoque() == 2;
    // The panels follow the record's TIPO_DOCUMENTO, not the radio group. Version 2 shows the
    // invoice panel whatever the field holds and hides the other three.
    pnlNota->setVisible(documento == QLatin1String("N") || v2);
    pnlRomaneio->setVisible(documento == QLatin1String("R") && !v2);
    pnlPedExportacao->setVisible(documento == QLatin1String("P") && !v2);
    pnlOvExportacao->setVisible(documento == QLatin1String("O") && !v2);
    if (documento == QLatin1String("N") || v2) {
        if (editando())
            for (const char* nome : {"NUMERO_ROMANEIO", "SEQUENCIAL_PEDIDO_EXPORTACAO", "ID_ORDEM_VENDA"})
                limpa(campo(QString::fromLatin1(nome)));
        btnNota->setVisible(true);
        return;
    }
    // Outside editing only the panels change; the record's fields must not be touched.
    if (!editando())
        return;
    // The document fields the chosen type does not use are cleared.
    const struct {
        const char* documento;
        const char* limpa[4];
    } limpezas[] = {
        {"R", {"Número Nota Entrada", "Série", "SEQUENCIAL_PEDIDO_EXPORTACAO", "ID_ORDEM_VENDA"}},
        {"P", {"Número Nota Entrada", "Série", "NUMERO_ROMANEIO", "ID_ORDEM_VENDA"}},
        {"O", {"Número Nota Entrada", "Série", "NUMERO_ROMANEIO", "SEQUENCIAL_PEDIDO_EXPORTACAO"}},
    };
    for (const auto& l : limpezas)
        if (documento == QLatin1String(l.documento))
            for (const char* nome : l.limpa)
                limpa(campo(QString::fromUtf8(nome)));
}

void TF_Recepcao_Produto_Detalhe::rgTipoDocumentoClick() {
    if (!MainTable || !MainTable->Active())
        return;
    if (!editando())
        MainTable->Edit();
    // Indexed by the radio item: 0 gives "R", 1 "N", 2 "P". With no item selected, or a later one,
    // the field keeps its value, so "O" is not written from here.
    static const char* const kValores[] = {"R", "N", "P"};
    const int item = rgTipoDocumento->ItemIndex();
    if (item >= 0 && item < 3)
        campo(QStringLiteral("TIPO_DOCUMENTO")).SetAsString(QString::fromLatin1(kValores[item]));
    ConfiguraTipoDocumento();
}

void TF_Recepcao_Produto_Detalhe::rgTipoDocumentoPropertiesChange() {
    if (!ativo)
        return;
    ConfiguraTipoDocumento();
}

// ---- store, destination, invoice, plate ----

void TF_Recepcao_Produto_Detalhe::HabilitaAlmoxarifadoDestino() {
    const QString tipo = tipoRecepcao();
    // Type "R" has its store controls disabled by tipoConfiguracaoPropria, and returning here
    // keeps them so.
    if (tipo == QLatin1String("R") || !MainTable)
        return;
    const bool padrao = parametroLista("UTILIZA_ALMOX_PADRAO_RECEPCAO").toInt() == 1;
    const bool exportacao = tipo == QLatin1String("X");
    const bool emEdicao = MainTable->State() == platform::DataSetState::dsEdit;
    // The default-store rule wins over the export rule. It leaves the edit enabled but read-only,
    // while editing an existing "X" record disables it outright.
    if (padrao) {
        corCampo(dbAlmoxarifado, false);
        B_Almoxarifado->setEnabled(false);
    } else if (emEdicao && exportacao) {
        dbAlmoxarifado->setEnabled(false);
        B_Almoxarifado->setEnabled(false);
        corCampo(dbAlmoxarifado, false);
    } else {
        dbAlmoxarifado->setEnabled(true);
        B_Almoxarifado->setEnabled(true);
        corCampo(dbAlmoxarifado, true);
    }
    // Locked only when an existing "X" record is being edited. During an insert the state is not
    // dsEdit, so the destination can still be chosen.
    const bool destino = !emEdicao || !exportacao;
    habilita({dbDestino, b_Destino, dbPedExportacao}, destino);
}

void TF_Recepcao_Produto_Detalhe::HabilitaNotaEntrada() {
    if (tipoRecepcao() != QLatin1String("E") || !MainTable)
        return;
    const bool semItens = !Q_Item_Recepcao_Produto->Active() || Q_Item_Recepcao_Produto->IsEmpty();
    const bool aberta = recepcaoAberta();
    const QString forma = formaEntrada();
    bool editavel = false;
    bool documento = false;
    // With no items yet, or form "B" on an open reception, both the invoice and the document type
    // may change. Form "L" with items on an open reception allows the invoice only; any other case
    // locks both.
    if (semItens || (forma == QLatin1String("B") && aberta)) {
        editavel = documento = true;
    } else if (forma == QLatin1String("L") && aberta) {
        editavel = true;
    }
    for (platform::TDBEdit* e : {DBEdit3, DBEdit4}) {
        e->setEnabled(true);
        corCampo(e, editavel);
    }
    btnNota->setEnabled(editavel);
    rgTipoDocumento->setEnabled(documento);
}

void TF_Recepcao_Produto_Detalhe::habilitaPesagemBalancao() {
    // isEnabled() also reflects disabled parents. In the receiving-type pass tipoHabilitaCabecalho
    // has enabled DBEdit10 beforehand, so the parameter below normally decides.
    if (!DBEdit10->isEnabled()) {
        for (QWidget* w : std::initializer_list<QWidget*>{lblPesagem, edtPesagem, btnPesagem})
            w->setVisible(false);
        return;
    }
    const bool solicita = parametroLista("SOLICITA_PLACA_RECEPCAO").toInt() == 1;
    // With the parameter at 1 DBEdit10 takes no typing and the weighing controls appear; otherwise
    // it can be typed in and they are hidden.
    DBEdit10->setReadOnly(solicita);
    for (QWidget* w : std::initializer_list<QWidget*>{lblPesagem, edtPesagem, btnPesagem})
        w->setVisible(solicita);
}

// ---- transfer orders ----

void TF_Recepcao_Produto_Detalhe::VerificarOrdemTransferencia(double id_recepcao_produto) {
    platform::Query q(kDataBase);
    q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #315*/ r.id_ordem_transferencia
  FROM vorka_ven.recepcao_produto r
 WHERE r.id_recepcao_produto = :id_recepcao_produto)"));
    q.ParamByName(QStringLiteral("id_recepcao_produto")).SetAsFloat(id_recepcao_produto);
    q.Open();
    // A missing reception and a null order both count as not generated. BloqueiaOrdemTransferencia
    // reads this flag, so this method has to run first.
    v_gerada_automatico_ordem_transferencia = !q.IsEmpty() && !q.Fields(0).IsNull();
}

void TF_Recepcao_Produto_Detalhe::BloqueiaOrdemTransferencia() {
    if (!v_gerada_automatico_ordem_transferencia)
        return;
    HabilitaControles(this, false);
    // Enabled again after the whole form was disabled, so that the user can still leave.
    B_Sair->setEnabled(true);
    platform::MessageDlg(QStringLiteral("Recepção Gerada Automaticamente através do processo de Ordem de "
                                        "Transferência. Somente é permitido visualizar os dados"),
                         platform::MsgDlgType::Information, platform::mbOK);
}

// ---- hook rack ----

void TF_Recepcao_Produto_Detalhe::cbGancheiraClick() {
    SpinGancheira->setEnabled(cbGancheira->isChecked());
}

void TF_Recepcao_Produto_Detalhe::SpinGancheiraExit() {
    // The count is remembered only when the user leaves the spinner with racks in use; the reset
    // to 1 in formaLeitor does not pass through here.
    if (vUtilizaGancheira)
        vQuantidadePecaGancheira = SpinGancheira->value();
}

} // namespace plant
