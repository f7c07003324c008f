// The receiving detail's supplier labels: the supplier's layout of the code, the dialog for the
// fields it leaves open, the checks and the write of the box; and the store-against-invoice check.
#include "core/U_VORKA.h"
#include "framework/U_MensagemPadrao.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/data/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/NumEdit.h"
#include "receiving/box/EtiquetaFornecedor.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor.h"

#include <QDateEdit>
#include <QLineEdit>
#include <memory>

namespace plant {

namespace {

// Font sizes of the supplier-label messages.
enum TamanhoMensagem {
    // An unscoped enum converts to the int that recusaLeitura expects, and it allows two names to
    // share a value, as the two sizes of 28 do.
    kFonteEncerrada = 20,
    kFonteRepetida = 28,
    kFonteAlmoxarifado = 28,
    kFonteDestino = 18,
};

} // namespace

// The plant:: qualifier is required: without it the name would resolve to this member and the call
// would recurse without end.
QString TF_Recepcao_Produto_Detalhe::FormataDataMascara(const QString& valor, const QString& mascara) {
    return plant::FormataDataMascara(valor, mascara);
}

// The query is prepared only while its text is blank, then positioned for one supplier, code
// length and field. All callers share this one query, so each call replaces the row that the
// previous one left.
void TF_Recepcao_Produto_Detalhe::LocalizaParametrosFornecedores(double codEntidade, double Tamanho,
                                                                 const QString& campo) {
    platform::Query& q = *qryParametrosCodigoBarraFornecedor;
    if (q.Text().trimmed().isEmpty())
        PreparaParametrosFornecedor(q);
    LocalizaParametrosFornecedor(q, codEntidade, Tamanho, campo);
}

bool TF_Recepcao_Produto_Detalhe::ValidaAlmoxarifadoNota() {
    const QVariant sequencial =
        BuscaValor(QStringLiteral("VORKA_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                   QStringLiteral("CODIGO_PRODUTO"), QString(), edProduto->Value());
    return ValidaAlmoxarifadoNota(sequencial.toDouble());
}

// Compares the header's store with the one on the invoice items for this product. It returns true
// or does not return at all: a divergence ends in Abort, so callers never receive false and have
// to let the exception pass.
bool TF_Recepcao_Produto_Detalhe::ValidaAlmoxarifadoNota(double sequencial_produto) {
    NotaAlmoxarifado nota;
    nota.codigoEmpresa = EmpresaAtual();
    nota.notaEntrada = campo(QStringLiteral("Número Nota Entrada")).AsString();
    // The values DBEdit4 and DBEdit1 show.
    nota.serie = campo(QStringLiteral("Série")).AsString();
    nota.entidade = campo(QStringLiteral("Código Entidade")).Value();
    nota.codigoAlmoxarifado = campo(QStringLiteral("Código Almoxarifado")).Value();
    const ItemNotaDivergente item = AlmoxarifadoDivergente(nota, sequencial_produto);
    if (!item.divergente)
        return true;
    // This name is needed only for the message, so it is looked up after a divergence is known.
    const QString nome = BuscaValor(QStringLiteral("VORKA_MAT.V_ALMOXARIFADO"), QStringLiteral("NOME"),
                                    QStringLiteral("CODIGO_ALMOXARIFADO"), QString(), nota.codigoAlmoxarifado)
                             .toString();
    // The store dbAlmoxarifado shows, by the header's field.
    platform::MessageDlg(
        QStringLiteral("O Almoxarifado: %1 - %2 está Divergente do Almoxarifado %3 - %4 "
                       "Informado nos Itens da Nota: %5 Série: %6 Emitida Dia: %7 Por Favor, "
                       "Verifique o Almoxarifado!")
            .arg(campo(QStringLiteral("Código Almoxarifado")).AsString(), nome, item.codigoAlmoxarifado,
                 item.nomeAlmoxarifado, item.notaEntrada, item.serie, item.dataEmissao),
        platform::MsgDlgType::Error, platform::mbOK);
    // Focus and clearing come before Abort, because nothing after it would run.
    dbAlmoxarifado->setFocus(Qt::OtherFocusReason);
    dbAlmoxarifado->clear();
    platform::Abort();
}

// Runs the whole path of one supplier label, from the raw code to the registration. Each refusal
// returns before the box is written, though the header may by then have been saved or given a
// store. An empty code returns true, since there is nothing to refuse.
bool TF_Recepcao_Produto_Detalhe::LeituraEtiquetaFornecedor() {
    if (!MainTable && lista_)
        MainTable = lista_->HeaderRows();
    // 1, 2, 3. An open receiving; a header being edited is saved first; an empty code is done.
    if (!campo(QStringLiteral("Data Encerramento")).IsNull())
        return recusaLeitura(QStringLiteral("Recepção encerrada!\rImpossível adicionar algum item."),
                             kFonteEncerrada, true);
    // Grava is followed by Edit so that the header returns to the edit state in which it was
    // found.
    if (editando()) {
        Grava();
        cabecalho().Edit();
    }
    if (DadosEntrada.isEmpty())
        return true;

    // 4, 5. The supplier's layout of the code's length and the repeated label.
    const QString codigo = DadosEntrada.trimmed();
    const double fornecedor = campo(QStringLiteral("Código Entidade")).AsFloat();
    const int tamanho = DadosEntrada.length();
    platform::Query& layout = *qryParametrosCodigoBarraFornecedor;
    // The empty field name asks for the layout as a whole; the field-by-field searches come later
    // on the same query.
    LocalizaParametrosFornecedores(fornecedor, tamanho, QString());
    // This must be read before the fields are parsed, because that step moves the query to other
    // rows. A supplier without a layout for this length counts as 0, so repeats are refused.
    const int repetida =
        layout.IsEmpty()
            ? 0
            : static_cast<int>(
                  layout.FieldByName(QStringLiteral("PERMITE_LEITURA_ETQ_REPETIDA")).AsInteger());
    // Only 0 triggers the search for an earlier reading; with any other value the same label may
    // be read again.
    if (repetida == 0) {
        const QVariant recepcao = RecepcaoDaEtiquetaFornecedor(codigo);
        if (!recepcao.isNull())
            return recusaLeitura(QStringLiteral("Etiqueta informada já foi lida na Recepção: ") +
                                     recepcao.toString() + QStringLiteral("!"),
                                 kFonteRepetida);
    }

    // 6. The fields.
    EtiquetaFornecedor etiqueta =
        LeEtiquetaFornecedor(codigo, fornecedor, [this, fornecedor, tamanho, &layout](CampoFornecedor c) {
            // Called with one field at a time: the shared query is moved to that field's
            // parameters and then read through the reference to layout. The two steps must stay
            // together and in this order.
            LocalizaParametrosFornecedores(fornecedor, tamanho, NomeCampoFornecedor(c));
            return LeCampoFornecedor(layout);
        });

    // 7. The dialog for the fields left open.
    if (etiqueta.perguntaAlgum()) {
        // The dialog is filled with everything already read from the code, so the operator sees
        // the known values beside the ones still to be entered.
        auto dialogo = std::make_unique<TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor>(this);
        dialogo->CodigoEntidade = fornecedor;
        dialogo->edtProduto->setText(etiqueta.codigoProduto);
        TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor::DefineData(dialogo->edtDataProducao,
                                                                    etiqueta.dataProducao);
        TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor::DefineData(dialogo->edtDataValidade,
                                                                    etiqueta.dataValidade);
        dialogo->edtPesoLiquido->SetValue(etiqueta.pesoLiquido);
        dialogo->edtPesoBruto->SetValue(etiqueta.pesoBruto);
        dialogo->edtQuantidade->SetValue(etiqueta.quantidade);
        dialogo->edtTaraTotal->SetValue(etiqueta.taraTotal);
        const auto& p = etiqueta.pergunta;
        // The flags follow the parameter order of habilitaEdts: product, production date, expiry
        // date, net weight, gross weight, quantity, total tare. They are passed by position, so a
        // swap would still compile.
        dialogo->habilitaEdts(p[kCampoProduto], p[kCampoDataProducao], p[kCampoDataValidade],
                              p[kCampoPesoLiquido], p[kCampoPesoBruto], p[kCampoQuantidade],
                              p[kCampoTaraTotal]);
        // The modal result is not used; Confirmado, tested below, decides whether the reading goes
        // on.
        dialogo->ShowModal();
        // All seven values are taken back, not just those asked for, so whatever the dialog holds
        // on closing replaces what was parsed.
        etiqueta.codigoProduto = dialogo->edtProduto->text().trimmed();
        etiqueta.dataProducao =
            TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor::Data(dialogo->edtDataProducao);
        etiqueta.dataValidade =
            TF_Recepcao_Produto_Detalhe_Etiqueta_Fornecedor::Data(dialogo->edtDataValidade);
        etiqueta.pesoLiquido = dialogo->edtPesoLiquido->Value();
        etiqueta.pesoBruto = dialogo->edtPesoBruto->Value();
        etiqueta.quantidade = dialogo->edtQuantidade->Value();
        etiqueta.taraTotal = dialogo->edtTaraTotal->Value();
        // The product may have been typed in the dialog, so its sequential number is looked up
        // again from the code. An unknown code gives 0; an empty one keeps the number from the
        // label.
        if (!etiqueta.codigoProduto.isEmpty())
            etiqueta.sequencialProduto =
                BuscaValor(QStringLiteral("VORKA_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                           QStringLiteral("CODIGO_PRODUTO"), QString(), etiqueta.codigoProduto)
                    .toDouble();
        // Leaving without confirmation ends the reading with no message and without clearing
        // DadosEntrada.
        if (!dialogo->Confirmado)
            return false;
    }

    // 8, 9. Storage and destination.
    bool semAlmoxarifado = false;
    try {
        // This call can write the product's own store to the header, so it has to come before the
        // write, where ValidaAlmoxarifadoNota reads that field. An exception from it is treated
        // like a null result and leads to the same message.
        semAlmoxarifado = almoxarifadoRecepcao(etiqueta.codigoProduto).isNull();
    } catch (const std::exception&) {
        semAlmoxarifado = true;
    }
    if (semAlmoxarifado)
        return recusaLeitura(QStringLiteral("Almoxarifado não encontrado ou inativo !"), kFonteAlmoxarifado);
    const QVariant destino = destinoRecepcao();
    if (destino.isNull())
        return recusaLeitura(QStringLiteral("Destino da Recepção inválido!"), kFonteDestino);

    // 10, 11, 12. Line, palletising, label, language and inspection number.
    AbreLinhaProduto(etiqueta.sequencialProduto);
    // The product's row has just been opened, so PaletizaAutomatico finds it current and does not
    // query again.
    const bool paletiza = PaletizaAutomatico(etiqueta.sequencialProduto);
    const bool imprime = DefineLayoutEtiqueta(etiqueta.sequencialProduto,
                                              campo(QStringLiteral("ID_DESTINO_RECEPCAO_PRODUTO")).AsFloat());
    QVariant idioma;
    // A language is required only when a label will be printed; otherwise idioma stays null and is
    // passed on that way.
    if (imprime && !idiomaEtiqueta(idioma))
        return false;
    if (!sifInformado())
        return false;

    // 13, 14. The write.
    return gravaEtiquetaFornecedor(etiqueta, destino, idioma, imprime, paletiza);
}

// Carries the checked label over to the registration record and returns the outcome of
// registraCaixas. It does no checking of its own, so the label, destination and language must
// already have been accepted.
bool TF_Recepcao_Produto_Detalhe::gravaEtiquetaFornecedor(const EtiquetaFornecedor& etiqueta,
                                                          const QVariant& destino, const QVariant& idioma,
                                                          bool imprime, bool paletiza) {
    CaixaRegistrar caixa;
    // One supplier label stands for one box.
    caixa.qtdEtiquetas = 1;
    // The box's weight is the net weight; the gross weight is not copied to the record.
    caixa.peso = etiqueta.pesoLiquido;
    caixa.sequencial_produto = etiqueta.sequencialProduto;
    caixa.quantidade = etiqueta.quantidade;
    caixa.tara_total = etiqueta.taraTotal;
    caixa.data_producao = etiqueta.dataProducao;
    caixa.DestinoRecepcao = destino;
    caixa.Id_Idioma = idioma;
    caixa.ImprimirEtiqueta = imprime;
    caixa.PalletizarAutomatico = paletiza;
    caixa.etiquetaFornecedor = etiqueta.codigo;
    // A date of 0 or less means that there is none and is passed as null, so that no zero date is
    // taken for a real expiry; 45000, for example, is passed unchanged.
    caixa.dataValidadeEtiqueta = etiqueta.dataValidade > 0 ? QVariant(etiqueta.dataValidade) : QVariant();
    // The invoice check is handed over as a function for registraCaixas to call. It holds etiqueta
    // by reference, so it must not be kept beyond this call. On a divergence it throws through
    // Abort instead of returning false.
    return registraCaixas(caixa,
                          [this, &etiqueta] { return ValidaAlmoxarifadoNota(etiqueta.sequencialProduto); });
}

} // namespace plant
