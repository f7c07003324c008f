// The stock-return detail's box entry: what it reads of the screen for the box routines, what
// it shows back, the routines' callbacks and the events of the reader, scale and fields.
#include "core/RotinasBalanca.h"
#include "framework/SomErro.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/data/Query.h"
#include "platform/io/ComDataPacket.h"
#include "platform/io/ComPort.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Led.h"
#include "platform/ui/NumEdit.h"
#include "receiving/stock_return/U_RecepcaoProdutoDetalheRetornoEstoque.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace plant {

namespace {

using Retorno = TF_RecepcaoProdutoDetalheRetornoEstoque;

// A date field's value: null while it shows its empty (minimum) date.
QVariant Data(const QDateEdit* campo) {
    // A QDateEdit cannot be blank, so its minimum date stands for no date. MostrarCamposPesagem
    // puts hidden date fields on it, and they reach the routines as null.
    if (campo->date() == campo->minimumDate())
        return {};
    return double(platform::FromQDateTime(QDateTime(campo->date(), QTime(0, 0))));
}

QString Texto(double valor) {
    // Zero counts as no product typed: 0 gives an empty text while 125 gives "125". mostraTela
    // turns the empty text back into 0.
    return valor == 0 ? QString() : platform::FloatToStr(valor);
}

} // namespace

// ---- what the routines read and show ----

void Retorno::leTela() {
    // Takes one snapshot of header, parameters and controls into tela, which the routines work on
    // instead of the widgets. naEntrada takes it for the outermost event alone, since a second
    // reading would overwrite what a running routine has already put into tela.
    TelaRetornoEstoque& t = tela;
    const auto valor = [this](const char* nome) { return campo(QString::fromUtf8(nome)).Value(); };
    // The value 1 switches a parameter on; a null column converts to 0 and so counts as off.
    const auto parametro = [this](const char* nome) { return parametroLista(nome).toInt() == 1; };
    t.idRecepcao = campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat();
    t.sequencialNotaSaida = valor("SEQUENCIAL_NOTA_SAIDA");
    t.notaSaida = campo(QStringLiteral("NOTA_SAIDA")).AsString();
    t.codigoAlmoxarifado = valor("Código Almoxarifado");
    t.codigoDestino = valor("CODIGO_DESTINO");
    t.idDestinoRecepcao = valor("ID_DESTINO_RECEPCAO_PRODUTO");
    t.codigoEmpresa = empresaLista();
    t.dataRecepcao = campo(QStringLiteral("Data Recepção")).AsDateTime();
    t.dataEncerramento = valor("Data Encerramento");
    t.obrigaDataValidade = parametro("OBRIGA_DATA_VALIDADE_RECEPCAO");
    t.obrigaNumeroLote = parametro("OBRIGA_NUMERO_LOTE_RECEPCAO");
    t.palletizaAutomatico = parametro("PALLETIZA_AUTOMATICO_RECEPCAO");
    t.idPalletRecepcao = parametroLista("ID_PALLET_RECEPCAO_PRODUTO");
    t.idLayoutTesteira = parametroLista("ID_LAYOUT_TESTEIRA_RECEPCAO");
    t.idLayoutTendal = parametroLista("ID_LAYOUT_TENDAL_RECEPCAO");
    t.arredondaPesoGancheira = int(vArredondaPesoGancheira);
    // The query may still be closed or hold no row for the company; the layout is then 0 instead
    // of a read from a missing row.
    t.layoutGancheira = Q_ParametrosProducao->Active() && !Q_ParametrosProducao->IsEmpty()
                            ? Q_ParametrosProducao->FieldByName(QStringLiteral("LAYOUT_GANCHEIRA")).AsFloat()
                            : 0;
    t.permiteEnderecarCamara = vPermiteEnderecarCamara;
    t.usaSpoolImpressora = parametroPeriferico.UsaSpoolImpressaoEtiqueta;
    t.prefixoEmpresaEtiqueta = U_RecepcaoProdutoDetalheRetornoEstoque::PrefixoEmpresaEtiqueta;
    t.formaEntrada = rgFormaEntrada->ItemIndex() == TelaRetornoEstoque::feBalanca
                         ? TelaRetornoEstoque::feBalanca
                         : TelaRetornoEstoque::feLeitor;
    // isVisibleTo(this) looks at the field and the panels between it and the form, so a field
    // inside a hidden panel counts as hidden whether or not the form itself is on screen.
    t.dataValidadeVisivel = edtDataValidade->isVisibleTo(this);
    t.dataValidade = Data(edtDataValidade);
    t.dataAbate = Data(edtDataAbate);
    t.numeroLoteVisivel = edtNumeroLote->isVisibleTo(this);
    t.numeroLote = edtNumeroLote->text();
    t.pecasVisivel = edtPecas->isVisibleTo(this);
    t.pecas = edtPecas->text();
    t.gancheira = ckbGancheira->isChecked();
    t.spinGancheira = SpinGancheira->value();
    t.imprimeEtiqueta = ckbImprimeEtiqueta->isChecked();
    t.portaImpressora = cmbPortaImpressora->currentText();
    t.idioma = edtIdioma->text();
    t.paletizar = cbPaletizar->isChecked();
    t.painelPaletizar = pnlPaletizar->isVisibleTo(this);
    t.sif = edtSif->Value();
    t.codigoProduto = Texto(edtProduto->Value());
    t.numeroCaixa = edtNumeroCaixa->text();
    t.pesoBruto = edtPesoBruto->Value();
    t.tara = edtTara->Value();
    t.pesoAutomatico = ckbPesoAutomatico->isChecked();
    t.painelProdutoVisivel = pnlProduto->isVisibleTo(this);
    t.frame = F_FramePaletizar1;
}

void Retorno::mostraTela() {
    // Writes back a part of what leTela reads. Text that is not a number becomes 0.
    edtProduto->SetValue(platform::StrToFloatDef(tela.codigoProduto.trimmed(), 0));
    edtPecas->SetValue(platform::StrToFloatDef(tela.pecas.trimmed(), 0));
    edtTara->SetValue(tela.tara);
    // When this alters the edit's text, edtPesoBrutoChange runs and renews the figure shown beside
    // it.
    edtPesoBruto->SetValue(tela.pesoBruto);
    edtNumeroCaixa->setText(tela.numeroCaixa);
    SpinGancheira->setValue(tela.spinGancheira);
    LedProduto->SetValue(estado.lampada);
    btnPesagem->setEnabled(estado.botaoConfirma);
}

void Retorno::mostraProduto(const ProdutoRetorno& produto) {
    // A refused product leaves the former description, group, family and weight decimals on the
    // screen.
    if (!produto.aceito)
        return;
    txtProduto->setText(produto.descricao);
    lblDescricaoGrupo->setText(produto.grupo);
    lblDescricaoFamilia->setText(produto.familia);
    edtPesoBruto->SetDecimals(produto.decimaisPeso);
}

void Retorno::focaControle(const QString& nome) {
    // The bar code field takes the focus just with a reader that types into it; with a serial
    // reader the request is dropped.
    if (nome == QLatin1String("edtCodBar") && (!leitorTeclado() || !pnlTopoCodBar->isVisibleTo(this)))
        return;
    auto* controle = findChild<QWidget*>(nome);
    if (!controle || !controle->isVisibleTo(this) || !controle->isEnabled())
        return;
    // What the routine changed is on the screen before the focus moves.
    mostraTela();
    // Moving the focus can fire the exit handler of the field being left. Inside a running routine
    // that handler nests in naEntrada and goes on with the same tela.
    controle->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(controle))
        edit->selectAll();
}

void Retorno::naEntrada(const std::function<void()>& rotina) {
    // Events that arrive before FormShow has finished its setup of vAtivo, or once FormClose has
    // begun, are dropped here.
    if (!vAtivo || !MainTable)
        return;
    // Routines can set off further events, so the depth decides who owns tela. An outer call goes
    // from 0 to 1 and reads the screen; a nested one goes from 1 to 2 and shares that reading.
    if (profundidadeEntrada_ == 0)
        leTela();
    ++profundidadeEntrada_;
    // The destructor does the write-back, so it also happens when the routine leaves by an
    // exception. A nested exit drops the depth to 1 and shows nothing; the outer exit reaches 0
    // and shows tela.
    struct Mostra {
        Retorno* form;
        ~Mostra() {
            if (--form->profundidadeEntrada_ == 0)
                form->mostraTela();
        }
    } mostra{this};
    platform::Guarded(rotina);
}

// ---- the routines' callbacks ----

void Retorno::ligaEntrada() {
    // Saves a header that is being edited and puts it straight back into edit, so the user can go
    // on changing it. A header that is not in edit is left alone.
    entrada.Grava = [this] {
        if (!editando())
            return;
        Grava();
        MainTable->Edit();
    };
    entrada.Foca = [this](const QString& nome) { focaControle(nome); };
    // Shows tela before asking for the product, so the labels of mostraProduto land on a screen
    // that already has the routine's values.
    entrada.ProdutoInformado = [this] {
        mostraTela();
        mostraProduto(entrada.edtProdutoExit());
    };
    // The row must be in edit before its field can be set. The store then goes through the same
    // check as one typed by hand.
    entrada.AlmoxarifadoInformado = [this] {
        if (!editando())
            MainTable->Edit();
        campo(QStringLiteral("Código Almoxarifado")).SetValue(tela.codigoAlmoxarifado);
        edtAlmoxarifadoExit();
    };
    entrada.SuspendeLeitor = [this] { SuspendeLeitor(); };
    entrada.RetomaLeitor = [this] { RetomaLeitor(); };
    entrada.TocaSomOk = [this] { TocaSomErro(PlayerOKEnabled ? PlayerOKFileName : QString()); };
    // The routine's values go to the screen first, because the restart below clears the lamp, the
    // button and, for the scale, the weight.
    entrada.ReiniciaFormaEntrada = [this] {
        mostraTela();
        ReiniciaFormaEntrada();
    };
    entrada.AtivaPesagem = [this] { AtivaPesagem(); };
    // The double becomes a non-null variant, so posicionaProduto reopens the grid and also
    // searches for the product.
    entrada.AposRegistro = [this](double sequencialProduto) { posicionaProduto(sequencialProduto); };
}

// ---- scale port ----

void Retorno::ReabreBalanca(const QString& complemento) {
    if (rgFormaEntrada->ItemIndex() != TelaRetornoEstoque::feBalanca)
        return;
    try {
        // An open port is kept and just emptied, so bytes left from an earlier weighing are not
        // taken for a new one. A failed opening warns and carries on, and the tooltip below then
        // reports the scale as off.
        if (!ComPortBalanca->Connected())
            ComPortBalanca->Open();
        ComPortBalanca->ClearBuffer(true, true);
    } catch (const std::exception&) {
        platform::MessageDlg(QStringLiteral("Não foi possível abrir a porta de comunicação: ") +
                                 ComPortBalanca->Port() + complemento,
                             platform::MsgDlgType::Warning, platform::mbOK);
    }
    if (pnlProduto->isVisibleTo(this))
        LedProduto->setToolTip(ComPortBalanca->Connected() && ComDataPacketBalanca->OnPacket
                                   ? QStringLiteral("Balança Ativada.")
                                   : QStringLiteral("Balança Desativada."));
}

void Retorno::AtivaPesagem(const QString& Complemento) {
    ReabreBalanca(Complemento);
    // The flag is raised for manual weighing away from the scale; in the other cases it keeps its
    // value.
    if (!ckbPesoAutomatico->isChecked() && rgFormaEntrada->ItemIndex() != TelaRetornoEstoque::feBalanca)
        estado.vNovaPesagem = true;
}

void Retorno::ReiniciaFormaEntrada() {
    if (!vAtivo)
        return;
    // The lamp and button are cleared in estado as well as on the controls; otherwise the next
    // mostraTela would switch them on again.
    estado.lampada = false;
    estado.botaoConfirma = false;
    LedProduto->SetValue(false);
    btnPesagem->setEnabled(false);
    estado.vCodigoPesagemAntigo = 0;
    FormaEntrada();
    if (rgFormaEntrada->ItemIndex() == TelaRetornoEstoque::feLeitor) {
        ckbPesoAutomatico->setChecked(false);
        SpinGancheira->setValue(1);
        SpinGancheira->setEnabled(false);
        ckbGancheira->setChecked(false);
        ckbGancheira->setEnabled(false);
        pnlModeloBalanca->setVisible(false);
        RetomaLeitor();
        MostrarCamposPesagem();
        focaControle(QStringLiteral("edtCodBar"));
        return;
    }
    GroupBoxPesagem->setVisible(true);
    ckbGancheira->setEnabled(true);
    SpinGancheira->setEnabled(ckbGancheira->isChecked());
    pnlModeloBalanca->setVisible(true);
    platform::Guarded([this] {
        // Both ports are closed first, so that AtivaPesagem opens the scale's port afresh through
        // ReabreBalanca.
        FechaPorta(ComPortLeitor);
        FechaBalanca();
    });
    edtPesoBruto->setReadOnly(true);
    edtPesoBruto->SetValue(0);
    // Cleared together with the edit, because an enclosing naEntrada still writes tela back and
    // would restore the old weight.
    tela.pesoBruto = 0;
    AtivaPesagem(QStringLiteral("\rVerifique as configurações dos parâmetros da Balança!"));
}

// ---- the box entry's events ----

void Retorno::ComDataPacketLeitorPacket(const QString& Str) {
    const QString codigo = platform::Trim(Str);
    naEntrada([&] { entrada.ComDataPacketLeitorPacket(codigo); });
}

void Retorno::edtCodBarExit() {
    const QString codigo = platform::Trim(edtCodBar->text());
    if (codigo.isEmpty())
        return;
    // Emptied before the routine runs: editingFinished comes on Enter and again when the focus
    // leaves, and the second one then finds no code to handle.
    edtCodBar->clear();
    naEntrada([&] { entrada.edtCodBarExit(codigo); });
}

void Retorno::ComDataPacketBalancaPacket(const QString& Str) {
    // The packet goes on untrimmed, since the scale parser is set up with character positions that
    // trimming would shift.
    naEntrada([&] { entrada.LeituraGenerica(Str); });
}

void Retorno::edtProdutoExit() {
    naEntrada([this] { mostraProduto(entrada.edtProdutoExit()); });
}

void Retorno::btnProdutoClick() {
    naEntrada([this] { entrada.btnProdutoClick(); });
}

void Retorno::edtNumeroCaixaExit() {
    naEntrada([this] { entrada.edtNumeroCaixaExit(); });
}

void Retorno::btnNumeroCaixaClick() {
    naEntrada([this] { entrada.btnNumeroCaixaClick(); });
}

void Retorno::edtPesoBrutoEnter() {
    // Stays true while the weight field has the focus; edtPesoBrutoExit takes it back.
    estado.vPesagemLiberada = true;
}

void Retorno::edtPesoBrutoExit() {
    estado.vPesagemLiberada = false;
    naEntrada([this] {
        // A weight of zero or less confirms nothing, so merely passing through the field has no
        // effect.
        if (tela.pesoBruto > 0)
            entrada.ConfirmaPesagemArmada();
    });
    estado.vNovoProduto = 1;
}

void Retorno::edtPesoBrutoChange() {
    txtPesoLiquido->setText(platform::FormatFloat(QStringLiteral("###0.000"), edtPesoBruto->Value()));
}

void Retorno::edtPesoBrutoKeyDown(int key) {
    // Enter sets 0 and other keys set 1; leaving the field sets 1 afterwards in either case.
    estado.vNovoProduto = key == Qt::Key_Return || key == Qt::Key_Enter ? 0 : 1;
}

void Retorno::btnPesagemClick() {
    naEntrada([this] { entrada.btnPesagemClick(); });
}

bool Retorno::validaCaixa(int FormaEntrada, const QString& NumeroCaixa) {
    // Stays false when naEntrada drops the call, so an inactive form never reports a box as valid.
    bool valida = false;
    naEntrada([&] { valida = entrada.validaCaixa(FormaEntrada, NumeroCaixa); });
    return valida;
}

bool Retorno::verificaGancheira() {
    // Starts as false for the same reason as in validaCaixa.
    bool gancheira = false;
    naEntrada([&] { gancheira = entrada.verificaGancheira(); });
    return gancheira;
}

} // namespace plant
