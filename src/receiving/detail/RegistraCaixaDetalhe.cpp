// The receiving detail's box registration: what it reads of the screen, the call, the counter.
#include "core/DataBaseAlias.h"
#include "core/U_VORKA.h"
#include "devices/U_FramePaletizar.h"
#include "devices/U_ImpressaoEtiquetaInternaGRF.h"
#include "platform/data/Query.h"
#include "platform/ui/NumEdit.h"
#include "receiving/box/LayoutEtiquetaCaixa.h"
#include "receiving/box/LeituraBalanca.h"
#include "receiving/detail/DetailFormParts.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QSpinBox>
#include <memory>

namespace plant {

namespace {

QVariant Campo(const platform::Query* q, const char* nome) {
    if (!q || !q->Active() || q->IsEmpty())
        return {};
    const platform::Field* campo = q->FindField(QString::fromUtf8(nome));
    return campo ? campo->Value() : QVariant();
}

// A switch is on only at the value 1; without a list, or with its parameters closed, it reads as
// off.
bool Parametro(const ReceivingList* lista, const char* nome) {
    return lista && Campo(lista->ReceivingParameters(), nome).toInt() == 1;
}

} // namespace

// The plant:: qualifier is needed: without it the name would resolve to this member and the call
// would recurse without end. The same holds for Redonda below.
long double TF_Recepcao_Produto_Detalhe::BuscaProximaSequenceCaixa() {
    return plant::BuscaProximaSequenceCaixa();
}

double TF_Recepcao_Produto_Detalhe::Redonda(double valor) {
    return plant::Redonda(valor);
}

namespace {

// The read-boxes counter as the screen shows it.
void MostraContador(const TF_Recepcao_Produto_Detalhe& form, int contador) {
    // Pads to six digits, so 42 shows as 000042; a longer number is shown in full.
    if (form.txtContador)
        form.txtContador->setText(QStringLiteral("%1").arg(contador, 6, 10, QLatin1Char('0')));
}

} // namespace

// Takes one box off the counter and stops at zero, so the display never turns negative.
void TF_Recepcao_Produto_Detalhe::ContadorCaixa() {
    if (contador_caixas > 0)
        --contador_caixas;
    MostraContador(*this, contador_caixas);
}

void TF_Recepcao_Produto_Detalhe::btnContadorClick() {
    contador_caixas = 0;
    MostraContador(*this, contador_caixas);
}

// The palletising frame holds its own copy of the port, which has to follow the combo box.
void TF_Recepcao_Produto_Detalhe::cbPortaImpressoraChange() {
    F_FramePaletizar1->porta_impressora = cbPortaImpressora->currentText();
}

// Centres the banner and shows it only for entry form "B"; for other forms the same call hides it.
void TF_Recepcao_Produto_Detalhe::exibirMensagemPesagemRealizada() {
    QWidget* banner = pnlPesagemConfirmada;
    // The position is relative to the parent, so it is computed only while the banner sits in this
    // group box. A box 400 wide and a banner 300 wide give x = 50.
    if (banner->parentWidget() == GroupBoxPesagem)
        banner->move((GroupBoxPesagem->width() - banner->width()) / 2, 0);
    const platform::Query* cabecalho = MainTable ? MainTable : (lista_ ? lista_->HeaderRows() : nullptr);
    banner->setVisible(Campo(cabecalho, "Forma Entrada").toString() == QLatin1String("B"));
}

// Gathers the product's line, the list's layouts and the screen's choices, lets
// EscolheLayoutEtiqueta decide, and returns whether a label is printed. The chosen layout is kept
// in registro, which registraCaixas later hands to the registration, so the choice has to be made
// before the box is registered.
bool TF_Recepcao_Produto_Detalhe::DefineLayoutEtiqueta(double sequencial_produto, double /*id_destino*/) {
    const platform::Query* parametros = lista_ ? lista_->ReceivingParameters() : nullptr;
    TelaLayoutEtiqueta tela;
    // The product's line: Q_LinhaProduto, read again unless it is open for this product with an
    // origin.
    platform::Query& linha = *Q_LinhaProduto;
    const auto campoLinha = [&linha](const char* nome) {
        const platform::Field* f = linha.FindField(QString::fromLatin1(nome));
        return f ? f->AsString() : QString();
    };
    // The order of the tests matters: the row's fields are read only once the query is known to be
    // open and not empty.
    if (!linha.Active() || linha.IsEmpty() ||
        linha.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat() != sequencial_produto ||
        campoLinha("ORIGEM").isEmpty())
        AbreLinhaProduto(sequencial_produto);
    // Checked again because the reread may find no line for the product; origin and movement form
    // then go in empty.
    tela.origem = linha.IsEmpty() ? QString() : campoLinha("ORIGEM");
    tela.formaMovimentacao = linha.IsEmpty() ? QString() : campoLinha("FORMA_MOVIMENTACAO");
    tela.layoutTendal = Campo(parametros, "ID_LAYOUT_TENDAL_RECEPCAO").toDouble();
    tela.layoutTesteira = Campo(parametros, "ID_LAYOUT_TESTEIRA_RECEPCAO").toDouble();
    tela.layoutDigitado = edtLayoutEtiqueta->text();
    tela.imprimeEtiqueta = cbImprimeEtq->isChecked();
    tela.portaImpressora = cbPortaImpressora->currentText();
    tela.terminalUtilizaRfid = terminal_utiliza_rfid;
    tela.produtoUtilizaRfid = produto_utiliza_rfid;
    const LayoutEtiquetaEscolhido escolha = EscolheLayoutEtiqueta(tela);
    registro.vIdLayoutEtiqueta = escolha.idLayout;
    edtLayoutEtiqueta->setText(escolha.textoLayout);
    pnlLayoutIndustrializado->setVisible(escolha.painelIndustrializado);
    return escolha.imprime;
}

// Takes a fresh snapshot of header, parameters and controls for each registration, so
// RegistroCaixa can work from plain values. Although const, it may open Q_Parametros.
TelaRegistroCaixa TF_Recepcao_Produto_Detalhe::TelaRegistro() const {
    TelaRegistroCaixa tela;
    const ReceivingList* lista = lista_;
    // The detail's own header comes first; the list's current row stands in only when the form has
    // none.
    const platform::Query* cabecalho = MainTable ? MainTable : (lista ? lista->HeaderRows() : nullptr);
    tela.idRecepcao = Campo(cabecalho, "ID_RECEPCAO_PRODUTO").toDouble();
    tela.tipoRecepcao = Campo(cabecalho, "Tipo Recepção").toString();
    tela.codigoAlmoxarifado = Campo(cabecalho, "Código Almoxarifado");
    tela.idDestinoRecepcao = Campo(cabecalho, "ID_DESTINO_RECEPCAO_PRODUTO");
    tela.numeroNotaEntrada = Campo(cabecalho, "Número Nota Entrada");
    tela.formaEntrada = Campo(cabecalho, "Forma Entrada").toString();
    tela.codigoEmpresa = ListCompany(lista);
    tela.utilizaDataAbate = Parametro(lista, "UTILIZA_DATA_ABATE_RECEPCAO");
    tela.utilizaDataValidade = Parametro(lista, "UTILIZA_DATA_VALIDADE_RECEPCAO");
    tela.utilizaNumeroLote = Parametro(lista, "UTILIZA_NUMERO_LOTE_RECEPCAO");
    if (lista)
        tela.idPalletRecepcao = Campo(lista->ReceivingParameters(), "ID_PALLET_RECEPCAO_PRODUTO");

    // The company's production parameters, read at the show (opened here when still closed).
    if (!Q_Parametros->Active()) {
        // The company is bound before the opening, because the query returns the parameters of
        // that company only.
        Q_Parametros->ParamByName(QStringLiteral("codigo_empresa")).SetValue(tela.codigoEmpresa);
        Q_Parametros->Open();
    }
    tela.layoutGancheira = Campo(Q_Parametros.get(), "LAYOUT_GANCHEIRA").toDouble();

    // The text, not date(), tells whether a date was entered, since the control holds a date even
    // when its text is blank. The value passed on is midnight of that day.
    if (!cxDataValidade->text().trimmed().isEmpty())
        tela.dataValidade = double(platform::FromQDateTime(QDateTime(cxDataValidade->date(), QTime(0, 0))));
    tela.numeroLote = EdtNumeroLote->text();
    tela.sif = edtSif->Value();
    tela.gancheira = cbGancheira->isChecked();
    tela.pecasGancheira = SpinGancheira->value();
    tela.imprimeEtiqueta = cbImprimeEtq->isChecked();
    tela.paletizar = cbPaletizar->isChecked();
    // isHidden tells whether the panel itself was hidden; isVisible would also be false while one
    // of its parents is not shown.
    tela.painelPaletizar = !pnlPaletizar->isHidden();
    tela.portaImpressora = cbPortaImpressora->currentText().trimmed();
    tela.nomeTerminal = nomeTerminal;
    tela.usuario = usuarioBanco_;
    tela.prefixoEmpresaEtiqueta = PrefixoEmpresaEtiqueta;
    tela.frame = F_FramePaletizar1;
    return tela;
}

// Packs the arguments into a CaixaRegistrar and goes through registraCaixas with no
// validaGravacao, so both entries share the same registration and the same screen refresh.
bool TF_Recepcao_Produto_Detalhe::RegistraCaixa(int qtdEtiquetas, int tmh_NumeroCaixa,
                                                const QString& numero_caixa, double peso,
                                                double sequencial_produto, double quantidade,
                                                double tara_total, double tara_embalagem, double tara_caixa,
                                                platform::TDateTime data_producao,
                                                const QVariant& DestinoRecepcao, const QVariant& Id_Idioma,
                                                bool ImprimirEtiqueta, bool PalletizarAutomatico) {
    CaixaRegistrar caixa;
    caixa.qtdEtiquetas = qtdEtiquetas;
    caixa.tmh_NumeroCaixa = tmh_NumeroCaixa;
    caixa.numero_caixa = numero_caixa;
    caixa.peso = peso;
    caixa.sequencial_produto = sequencial_produto;
    caixa.quantidade = quantidade;
    caixa.tara_total = tara_total;
    caixa.tara_embalagem = tara_embalagem;
    caixa.tara_caixa = tara_caixa;
    caixa.data_producao = data_producao;
    caixa.DestinoRecepcao = DestinoRecepcao;
    caixa.Id_Idioma = Id_Idioma;
    caixa.ImprimirEtiqueta = ImprimirEtiqueta;
    caixa.PalletizarAutomatico = PalletizarAutomatico;
    return registraCaixas(caixa, {});
}

// Reads the screen, copies the form's tag state into registro, runs the registration and then
// refreshes the items and the invoice controls. The refresh also runs after an incomplete
// registration, because some boxes may have been written by then; the result only says whether the
// call was completed.
bool TF_Recepcao_Produto_Detalhe::registraCaixas(const CaixaRegistrar& caixa,
                                                 const std::function<bool()>& validaGravacao) {
    const TelaRegistroCaixa tela = TelaRegistro();
    // registro carries its own copies of these three values, so they are brought up to date before
    // each registration.
    registro.UltimaTag = UltimaTag;
    registro.terminal_utiliza_rfid = terminal_utiliza_rfid;
    registro.produto_utiliza_rfid = produto_utiliza_rfid;
    RegistroCaixa registroCaixa(tela, registro);
    registroCaixa.PesagemRealizada = [this] { exibirMensagemPesagemRealizada(); };
    registroCaixa.SomOK = [this] { TocaSomOK(); };
    registroCaixa.ValidaGravacao = validaGravacao;
    const bool completo = registroCaixa.Registra(caixa);
    // The last tag is taken back whatever the result, so the next registration starts from the one
    // actually reached.
    UltimaTag = registro.UltimaTag;
    SomaCaixasItens(registroCaixa.CaixasGravadas(), completo, caixa.sequencial_produto);
    HabilitaNotaEntrada();
    return completo;
}

void TF_Recepcao_Produto_Detalhe::SomaCaixasItens(const std::vector<ItemGridBox>& caixas, bool completo,
                                                  double sequencial_produto) {
    // With no open items query there are no totals on screen to refresh.
    if (!Q_Item_Recepcao_Produto || !Q_Item_Recepcao_Produto->Active())
        return;
    platform::Query& itens = *Q_Item_Recepcao_Produto;
    // A complete call adds its boxes to the rows they count in; anything else (a failed call
    // may have kept what a pallet's commit wrote, a box of a row not seen yet) reads the
    // receiving again.
    if (completo && itensTotais_.Add(itens, caixas)) {
        lblTotais->setText(detailform::ItemTotals(itens, ",0.000", ",0"));
        // The date can be changed only while the receiving has no items.
        AdrockDBDateTimeEdit1->setEnabled(itens.IsEmpty());
    } else {
        // After an incomplete call an empty list is passed, as the boxes reported cannot be relied
        // on to match what was kept; the reopened rows alone then give the totals.
        itensTotais_.Reopen(itens, completo ? caixas : std::vector<ItemGridBox>{}, [&itens] {
            itens.Close();
            itens.Open();
        });
    }
    // Brings the cursor to the product just handled, since closing and opening the query loses the
    // position.
    itens.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), {sequencial_produto});
}

// Collects four layouts, two from the list's receiving parameters and two from the company's
// production parameters, and hands them to PreparaLayoutsGRF before the label dialog is shown. The
// production values come from a query of its own, so the click does not depend on Q_Parametros
// being open.
void TF_Recepcao_Produto_Detalhe::btnCarregarGRFClick() {
    const platform::Query* parametrosLista = lista_ ? lista_->ReceivingParameters() : nullptr;
    platform::Query producao(kDataBase);
    producao.SQL().SetText(QStringLiteral(
        R"(SELECT /*PRG #315*/ P.LAYOUT_PALLET_HOMOGENEO, P.LAYOUT_GANCHEIRA FROM VORKA_PCP.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)"));
    producao.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetTypedValue(platform::FieldType::ftFloat, ListCompany(lista_));
    producao.Open();
    // Layouts not configured are listed as 0.
    PreparaLayoutsGRF(Campo(parametrosLista, "ID_LAYOUT_TESTEIRA_RECEPCAO").toDouble(),
                      Campo(parametrosLista, "ID_LAYOUT_TENDAL_RECEPCAO").toDouble(),
                      Campo(&producao, "LAYOUT_PALLET_HOMOGENEO").toDouble(),
                      Campo(&producao, "LAYOUT_GANCHEIRA").toDouble());
    // The form is the dialog's parent, but the unique_ptr destroys it when the click ends; a
    // destroyed Qt child leaves its parent's list, so it is not deleted twice.
    auto dialogo = std::make_unique<TF_ImpressaoEtiquetaInternaGRF>(this);
    dialogo->ShowModal();
}

} // namespace plant
