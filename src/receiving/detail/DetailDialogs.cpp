// The receiving detail's dialogs and whole-receiving actions: the received boxes, the label
// quantity, the storage-return file and the triangular export.
#include "platform/data/Query.h"
#include "platform/ui/DBControls.h"
#include "receiving/box/EstornoCaixaRecebida.h"
#include "receiving/detail/RecepcaoTriangular.h"
#include "receiving/detail/RetornoArmazenagem.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe_Item.h"
#include "receiving/detail/U_Recepcao_Produto_Quantidade_Etiqueta.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace plant {

namespace {

// These are positions in rgFormaEntrada, so they must follow the order in which the group's items
// are added.
constexpr int kItemLeitor = 0;
constexpr int kItemArquivo = 4;

// What the warehouse check makes of the entry-form controls: the Arquivo item, the import
// panel, and Leitor in place of an entry form Arquivo that the warehouse does not allow.
std::function<void(const FormaEntradaArmazenagem&)> aplicaArmazenagem(TF_Recepcao_Produto_Detalhe& f) {
    // The returned function keeps a reference to the form, so it may not be called after the form
    // is gone.
    return [&f](const FormaEntradaArmazenagem& forma) {
        f.rgFormaEntrada->Item(kItemArquivo)->setVisible(forma.arquivoVisivel);
        f.pnlImportacaoProdutosArmazenagem->setVisible(forma.painelVisivel);
        // Hiding the Arquivo item does not by itself change the selection, so the switch to Leitor
        // is a separate step. When trocaParaLeitor is false the user's choice stays.
        if (forma.trocaParaLeitor)
            f.rgFormaEntrada->SetItemIndex(kItemLeitor);
    };
}

} // namespace

// Opens the received boxes for the product on the current grid row, then reopens the items and
// goes back to that product, because the dialog may have changed what the grid must show.
void TF_Recepcao_Produto_Detalhe::b_DetalheClick() {
    // Read once before the dialog, so that SuspendeLeitor and LiberaLeitor stay paired even if the
    // entry form changes meanwhile.
    const bool leitor = rgFormaEntrada->ItemIndex() == kItemLeitor;
    // 1 and 4: the reader is held while the dialog is open, however it ends.
    struct Leitor {
        TF_Recepcao_Produto_Detalhe& f;
        bool ativo;
        // The guard exists before SuspendeLeitor is called, so the release also runs on the early
        // return below and when a step throws.
        ~Leitor() {
            if (ativo)
                f.LiberaLeitor();
        }
    } retoma{*this, leitor};
    if (leitor)
        SuspendeLeitor();
    // 2 and 3: the dialog enables its buttons from the stored receiving's closing date.
    if (!GroupBoxProdutos->isVisibleTo(this))
        return;
    const double id = campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat();
    const bool comLinha = Q_Item_Recepcao_Produto->Active() && !Q_Item_Recepcao_Produto->IsEmpty();
    // The product and its description are copied now because AbreItensRecepcao reopens the query
    // and loses the row. With no row the product is null, which the dialog gets as 0, with an
    // empty description.
    const QVariant produto =
        comLinha ? Q_Item_Recepcao_Produto->FieldByName(QStringLiteral("sequencial_produto")).Value()
                 : QVariant();
    const QString descricao =
        comLinha ? Q_Item_Recepcao_Produto->FieldByName(QStringLiteral("codigo_descricao_produto")).AsString()
                 : QString();
    MostraProdutosRecepcionados(id, produto.toDouble(), descricao, lista_);
    AbreItensRecepcao();
    // Active is tested again because the query has been reopened since the first test. The result
    // of Locate is ignored, so a product that has left the list is no error.
    if (!produto.isNull() && Q_Item_Recepcao_Produto->Active())
        Q_Item_Recepcao_Produto->Locate(QStringLiteral("sequencial_produto"), {produto});
    HabilitaNotaEntrada();
}

void TF_Recepcao_Produto_Detalhe::MostraQuantidadeEtiqueta() {
    // The dialog is local and its callbacks hold this form. They are set before ShowModal, which
    // does not return until the dialog closes.
    TF_Recepcao_Produto_Quantidade_Etiqueta dialogo(this, lista_);
    dialogo.ExecutaPesagemProduto = [this] { return ExecutaPesagemProduto(); };
    dialogo.DetalheClick = [this] { b_DetalheClick(); };
    dialogo.ShowModal();
}

void TF_Recepcao_Produto_Detalhe::localizaArmazenagem(bool abortar_processo) {
    if (tipoRecepcao() != QLatin1String("A"))
        return;
    // The plant:: prefix is needed: inside this method the plain name finds the member itself and
    // not the free function. The second argument tells whether the entry form is Arquivo at this
    // moment.
    plant::localizaArmazenagem(campo(QStringLiteral("Código Entidade")).AsFloat(),
                               formaEntrada() == QLatin1String("A"), abortar_processo,
                               aplicaArmazenagem(*this));
}

void TF_Recepcao_Produto_Detalhe::btnRecepcaoProdutoArmazenagemClick() {
    // A direct call does not pass through the button, so its enabled state is tested here too.
    if (!btnRecepcaoProdutoArmazenagem->isEnabled())
        return;
    ImportacaoArmazenagem importacao;
    importacao.IniciaGauge = [this](int maximo) {
        // The range comes before the value, so each import starts at 0 of maximo. A maximo of 0
        // makes Qt show a busy bar in place of a percentage.
        ggProgresso->setRange(0, maximo);
        ggProgresso->setValue(0);
    };
    importacao.AvancaGauge = [this](int posicao) { ggProgresso->setValue(posicao); };
    importacao.Informa = [this](const QString& texto) {
        lbInformation->setText(texto);
        // setText leaves the painting to the event loop; repaint draws the text at once, while the
        // import is still running.
        lbInformation->repaint();
    };
    importacao.ProcessaCodigo = [this](const QString& codigo) {
        // The transfer note is checked before each code, so an exception from the check keeps that
        // code from being processed.
        ValidaNumeroNotaTransferencia();
        ProcessaCodigoBarras(codigo);
    };
    RecepcionaProdutosArmazenagem(campo(QStringLiteral("Código Entidade")).AsFloat(),
                                  campo(QStringLiteral("Número Nota Entrada")).AsString(),
                                  aplicaArmazenagem(*this), importacao);
}

void TF_Recepcao_Produto_Detalhe::btnRecepcionaExpClick() {
    RecepcaoExportacao recepcao;
    recepcao.cabecalho = &cabecalho();
    // Without a list form the company goes in as an invalid QVariant.
    recepcao.codigoEmpresa = lista_ ? lista_->SelectedCompany() : QVariant();
    recepcao.permiteEnderecarCamara = permite_enderecar_camara == 1;
    recepcao.FocaAlmoxarifado = [this] { dbAlmoxarifado->setFocus(Qt::OtherFocusReason); };
    recepcao.FocaDestino = [this] { dbDestino->setFocus(Qt::OtherFocusReason); };
    // The button's caption is an input of the action. AtualizaBotaoRecepcionaExp below rewrites
    // it, so a change of the captions affects what this call receives.
    plant::btnRecepcionaExpClick(recepcao, btnRecepcionaExp->text());
    HabilitaAlmoxarifadoDestino();
    AbreItensRecepcao();
    AtualizaBotaoRecepcionaExp();
}

void TF_Recepcao_Produto_Detalhe::AtualizaBotaoRecepcionaExp() {
    // isVisibleTo(this) is also true while the form itself is not yet shown, so the button can be
    // set up before the first display. The table is tested before campo reads from it.
    if (!pnlTopoProdutos->isVisibleTo(this) || !MainTable || !MainTable->Active())
        return;
    // The present caption, hint and state go in and the returned ones replace them, so the free
    // function needs no access to the button.
    const BotaoRecepcionaExp botao = plant::AtualizaBotaoRecepcionaExp(
        campo(QStringLiteral("SEQUENCIAL_PEDIDO_EXPORT_LOCAL")).AsFloat(),
        campo(QStringLiteral("ID_RECEPCAO_PRODUTO")).AsFloat(),
        {btnRecepcionaExp->text(), btnRecepcionaExp->toolTip(), btnRecepcionaExp->isEnabled()});
    btnRecepcionaExp->setText(botao.caption);
    btnRecepcionaExp->setToolTip(botao.hint);
    btnRecepcionaExp->setEnabled(botao.enabled);
}

} // namespace plant
