/*
 * Takes a returned box from a code that was scanned, typed or built from a weighing, and turns it
 * into a checked box ready to be stored. All three paths put the code in estado_.vDadosEntrada,
 * pass through RegistraCaixa and run the fixed steps of Decodifica before GravaCaixas writes. The
 * length of the code selects its field layout. A weighing first needs an accepted product and a
 * stable reading, then becomes a code itself, with the measured weight passed beside it in the
 * state. Screen fields and state are shared by reference, so a step may depend on what an earlier
 * one left there.
 */
#include "receiving/stock_return/RetornoEstoqueCaixa.h"

#include "core/DataBaseAlias.h"
#include "core/Rotinas.h"
#include "core/U_VORKA.h"
#include "devices/ParametroCodigoBarras.h"
#include "devices/U_Mensagem_Expedicao.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/Services.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ModalResult.h"
#include "receiving/box/PesagemProduto.h"

#include <cmath>
#include <optional>

namespace plant {

namespace {

// The font sizes of the large-font refusals.
enum TamanhoMensagem {
    // Several names share a size, so these values tell nothing about which message was shown.
    kFonteLayout = 14,
    kFonteCaixaNaoEncontrada = 14,
    kFonteAlmoxarifadoInativo = 14,
    kFonteCancelada = 18,
    kFonteNaoExpedido = 18,
    kFonteDestino = 18,
    kFonteEan = 19,
    kFonteEncerrada = 20,
    kFonteNumeroCaixa = 20,
    kFontePesagemForaFaixa = 20,
    kFonteObrigatorio = 22,
    kFonteErroNumeroCaixa = 22,
    kFonteIdioma = 23,
    kFonteDecimais = 25,
    kFontePeso = 26,
    kFontePecas = 26,
    kFonteTara = 26,
    kFonteJaLida = 28,
    kFonteJaRetornou = 28,
    kFontePesoInvalido = 28,
    kFonteAlmoxarifado = 28,
    kFonteData = 28,
};

// A net weighing must lie strictly between these (kg).
constexpr double kPesoLiquidoMinimo = 1;
constexpr double kPesoLiquidoMaximo = 300;

// Formats without decimals, so a company code held as a double can be placed in an SQL condition:
// 5.0 becomes "5".
QString Numero(double valor) {
    return platform::FormatFloat(QStringLiteral("0"), valor);
}

// Whole-number text: its value, or nothing.
std::optional<int> Inteiro(const QString& texto) {
    int valor = 0;
    if (!platform::TryStrToInt(texto.trimmed(), valor))
        return std::nullopt;
    return valor;
}

// LIKE pattern of a literal text: its wildcards and the escape character escaped.
QString Literal(const QString& texto) {
    // Works with the ESCAPE clause of the EAN query: the text 10%_ becomes 10\%\_ and matches just
    // those characters. The backslash has to be escaped as well, or it would change the meaning of
    // the character after it.
    QString saida;
    for (const QChar c : texto) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            saida += QLatin1Char('\\');
        saida += c;
    }
    return saida;
}

} // namespace

// Keeps references to the screen and the state, so both must outlive this object. The other
// queries get their SQL text on first use; the layout query is prepared here because each path
// starts by looking up the code's length.
RetornoEstoqueCaixa::RetornoEstoqueCaixa(TelaRetornoEstoque& tela, EstadoRetornoEstoque& estado)
    : tela_(tela), estado_(estado), Q_ParametoCodigoBarras(kDataBase), Q_LocalizaCaixa(kDataBase),
      Q_ValidaCaixa(kDataBase), Q_LinhaProduto(kDataBase), Q_Tara(kDataBase), Q_CaixaRecepcionada(kDataBase) {
    PreparaParametroCodigoBarras(Q_ParametoCodigoBarras);
}

RetornoEstoqueCaixa::~RetornoEstoqueCaixa() = default;

// Shows a refusal and returns false, which lets a check end with "return Recusa(...)". The focus
// moves only when a field is named and the screen has supplied the callback.
bool RetornoEstoqueCaixa::Recusa(const QString& mensagem, int tamanho, const QString& foco) {
    MostraMensagemExpedicao(mensagem, tamanho);
    if (!foco.isEmpty() && Foca)
        Foca(foco);
    return false;
}

// Finds where one field lies in the current code. The layout is chosen by the length of the
// trimmed code, so the same column can sit elsewhere in a code of another length. A column the
// layout lacks gives an empty result, which callers recognise by its position or digits.
RetornoEstoqueCaixa::CampoCodigo RetornoEstoqueCaixa::Campo(const QString& coluna) {
    LocalizaParametrosCodigoBarras(Q_ParametoCodigoBarras, estado_.vDadosEntrada.trimmed().size(), coluna);
    if (Q_ParametoCodigoBarras.IsEmpty())
        return {};
    return {int(Q_ParametoCodigoBarras.FieldByName(QStringLiteral("POSICAO")).AsInteger()),
            int(Q_ParametoCodigoBarras.FieldByName(QStringLiteral("QTD_DIGITOS")).AsInteger())};
}

// Cuts a field out of the current code. Positions count from 1 while mid counts from 0: position 3
// with 4 digits in "ABCDEFGH" reads "CDEF". A position below 1 is read as 1, and a code that ends
// early gives a shorter text, so callers that need the full width check it.
QString RetornoEstoqueCaixa::LeCampo(const CampoCodigo& campo) const {
    if (campo.digitos <= 0)
        return {};
    return estado_.vDadosEntrada.trimmed().mid(std::max(campo.posicao, 1) - 1, campo.digitos);
}

// Asks whether codes of this length have a layout at all, by searching with no column name. It
// runs before the decoding so that an unknown code gets one message with its length, not a refusal
// about some single field.
bool RetornoEstoqueCaixa::TemLayout(const QString& codigo) {
    LocalizaParametrosCodigoBarras(Q_ParametoCodigoBarras, codigo.size(), QString());
    if (!Q_ParametoCodigoBarras.IsEmpty())
        return true;
    MostraMensagemExpedicao(
        QStringLiteral("É necessário parametrizar o Código de Barras no Parâmetros de Código de Barra!\n\r"
                       "Código de Barras lido com ") +
            QString::number(codigo.size()) + QStringLiteral(" posições."),
        kFonteLayout);
    return false;
}

// ---- entry paths ----

void RetornoEstoqueCaixa::ComDataPacketLeitorPacket(const QString& Str) {
    // The reader's path. The code stays in the state for the whole registration, since Campo and
    // LeCampo read it from there.
    estado_.vDadosEntrada = Str.trimmed();
    if (TemLayout(estado_.vDadosEntrada)) {
        if (Grava)
            Grava();
        // The reader is held while the box is checked and written, so a second scan does not
        // replace the code halfway; it is resumed whether the box was accepted or refused.
        if (SuspendeLeitor)
            SuspendeLeitor();
        if (Foca)
            Foca(QStringLiteral("GroupBoxProdutos"));
        RegistraCaixa();
        if (RetomaLeitor)
            RetomaLeitor();
    }
    // Cleared also when no layout was found, so the next registration does not start from this
    // code.
    estado_.vDadosEntrada.clear();
}

// Leaving the field empty is not an error: it returns false without a message and leaves the state
// untouched.
bool RetornoEstoqueCaixa::edtCodBarExit(const QString& texto) {
    const QString codigo = texto.trimmed();
    return !codigo.isEmpty() && ProcessaCodigoBarras(codigo);
}

// Shared by typed codes and by ConfirmaPesagem, which passes a code it has built. The result is
// true only when the layout exists and the registration succeeded.
bool RetornoEstoqueCaixa::ProcessaCodigoBarras(const QString& codigo) {
    estado_.vDadosEntrada = codigo.trimmed();
    const bool resultado = TemLayout(estado_.vDadosEntrada) && RegistraCaixa();
    estado_.vDadosEntrada.clear();
    // Back to the code field after success and failure alike, so the operator can go on with the
    // next box.
    if (tela_.formaEntrada == TelaRetornoEstoque::feLeitor && Foca)
        Foca(QStringLiteral("edtCodBar"));
    return resultado;
}

// ---- the document check ----

QString TextoCaixaDocumentoRetorno() {
    // Flags a box that already has a row in this same receiving. The number being in another
    // receiving does not set it. Both halves of the union use the text, so they return matching
    // columns.
    const QString jaLida = QStringLiteral(
        "       CASE WHEN EXISTS (SELECT 1 FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO I"
        " WHERE I.NUMERO_CAIXA = :numero_caixa AND I.ID_RECEPCAO_PRODUTO = :id_recepcao_produto)"
        " THEN 1 ELSE 0 END CAIXAJALIDA");
    // A box can have left on the document in two ways: through an order's item lots, or through a
    // receipt whose items point to the entry lot. The first half takes weight and quantity from
    // the order's lot, the second from the entry lot itself. UNION drops rows that are the same in
    // both.
    return QStringLiteral(
               "SELECT /*PRG #000*/ LE.NUMERO_CAIXA, P.CODIGO_PRODUTO, IPL.PESO, IPL.QUANTIDADE,\n") +
           jaLida +
           QStringLiteral("\n  FROM VORKA_MAT.NOTA_SAIDA NS, VORKA_VEN.PEDIDO PD, VORKA_VEN.ITEM_PEDIDO IP, "
                          "VORKA_VEN.ITEM_PEDIDO_LOTE IPL,\n"
                          "       VORKA_PCP.LOTE_ENTRADA LE, VORKA_VEN.PRODUTO P\n"
                          " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
                          "   AND PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
                          "   AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
                          "   AND IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
                          "   AND LE.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE\n"
                          "   AND LE.NUMERO_CAIXA = :numero_caixa\n"
                          "   AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
                          "UNION\n"
                          "--CUPOM\n"
                          "SELECT LE.NUMERO_CAIXA, P.CODIGO_PRODUTO, LE.PESO, LE.QUANTIDADE,\n") +
           jaLida +
           QStringLiteral("\n  FROM VORKA_MAT.NOTA_SAIDA NS, VORKA_PDV.CUPOM C, VORKA_PDV.CUPOM_ITEM CI,\n"
                          "       VORKA_PCP.LOTE_ENTRADA LE, VORKA_VEN.PRODUTO P\n"
                          " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
                          "   AND C.ID_CUPOM = NS.ID_CUPOM\n"
                          "   AND CI.ID_CUPOM = C.ID_CUPOM\n"
                          "   AND LE.ID_LOTE_ENTRADA = CI.ID_LOTE_ENTRADA\n"
                          "   AND LE.NUMERO_CAIXA = :numero_caixa\n"
                          "   AND P.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO");
}

// Checks that the box was shipped on the header's document and has not been read in this
// receiving. It is called when the number field is left and again while decoding, so a box typed
// for a weighing passes here twice.
bool RetornoEstoqueCaixa::validaCaixa(int FormaEntrada, const QString& NumeroCaixa) {
    if (Q_ValidaCaixa.Text().isEmpty())
        Q_ValidaCaixa.SQL().SetText(TextoCaixaDocumentoRetorno());
    Q_ValidaCaixa.Close();
    Q_ValidaCaixa.ParamByName(QStringLiteral("numero_caixa")).SetAsString(NumeroCaixa);
    Q_ValidaCaixa.ParamByName(QStringLiteral("sequencial_nota_saida"))
        .SetTypedValue(platform::FieldType::ftFloat, tela_.sequencialNotaSaida);
    Q_ValidaCaixa.ParamByName(QStringLiteral("id_recepcao_produto")).SetAsFloat(tela_.idRecepcao);
    Q_ValidaCaixa.Open();
    // The document check comes first: with no row there is no flag to read.
    if (Q_ValidaCaixa.IsEmpty())
        return Recusa(QStringLiteral("Atenção!\rCaixa não encontrada no sistema ou não foi expedido para o "
                                     "documento informado!"),
                      kFonteCaixaNaoEncontrada);
    Q_ValidaCaixa.First();
    if (Q_ValidaCaixa.FieldByName(QStringLiteral("CAIXAJALIDA")).AsInteger() == 1)
        return Recusa(QStringLiteral("Atenção!\rEsta Caixa ja foi recepcionada!"), kFonteJaLida);
    // At the scale the box determines the product and the pieces, so they are copied to the screen
    // and the screen is told. Decoding reads the pieces afterwards, which means a value typed
    // earlier is replaced by the box's own quantity.
    if (FormaEntrada == TelaRetornoEstoque::feBalanca) {
        tela_.pecas = Q_ValidaCaixa.FieldByName(QStringLiteral("QUANTIDADE")).AsString();
        tela_.codigoProduto = Q_ValidaCaixa.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString();
        if (ProdutoInformado)
            ProdutoInformado();
    }
    return true;
}

// A rack record is made only for a weighing, with the rack option on, labels enabled and a product
// that uses racks. The last flag comes from edtProdutoExit, so it describes the product last
// accepted there.
bool RetornoEstoqueCaixa::verificaGancheira() const {
    return tela_.formaEntrada == TelaRetornoEstoque::feBalanca && tela_.gancheira && tela_.imprimeEtiqueta &&
           estado_.vUtilizaGancheira;
}

// The answer is not needed here: a refusal has already been shown, and the number is checked again
// when the weighing is registered. An empty field is left alone.
void RetornoEstoqueCaixa::edtNumeroCaixaExit() {
    if (!tela_.numeroCaixa.isEmpty())
        validaCaixa(tela_.formaEntrada, tela_.numeroCaixa);
}

// Offers the boxes of the document's order that have no row in this receiving yet, so a box
// disappears from the list once it is registered.
void RetornoEstoqueCaixa::btnNumeroCaixaClick() {
    QString sql = QStringLiteral(
        "SELECT /*PRG #000*/ IPL.NUMERO_CAIXA \"Numero Caixa\", P.CODIGO_PRODUTO \"Código Produto\",\n"
        "       IPL.PESO \"Peso\", IPL.QUANTIDADE \"Quantidade\"\n"
        "  FROM VORKA_MAT.NOTA_SAIDA NS, VORKA_VEN.ITEM_PEDIDO IP, VORKA_VEN.ITEM_PEDIDO_LOTE IPL,\n"
        "       VORKA_VEN.PRODUTO P\n"
        " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
        "   AND IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
        "   AND IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
        "   AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
        "   AND NOT EXISTS (SELECT 1 FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO I\n"
        "                    WHERE I.ID_RECEPCAO_PRODUTO = :id_recepcao_produto\n"
        "                      AND I.NUMERO_CAIXA = IPL.NUMERO_CAIXA)");
    QVariantMap valores{{QStringLiteral("sequencial_nota_saida"), tela_.sequencialNotaSaida},
                        {QStringLiteral("id_recepcao_produto"), tela_.idRecepcao}};
    // The list is narrowed to the product on the screen only when it is also the last one accepted
    // by edtProdutoExit. A code typed but not yet accepted does not filter anything.
    if (!tela_.codigoProduto.trimmed().isEmpty() &&
        tela_.codigoProduto.trimmed() == estado_.vCodigoPesagemAntigo.toString().trimmed()) {
        sql += QStringLiteral("\n   AND P.CODIGO_PRODUTO = :codigo_produto");
        valores.insert(QStringLiteral("codigo_produto"), tela_.codigoProduto.trimmed().toDouble());
    }
    const QVariant escolhido = F_PesquisaGlobal5()->Open(sql, valores, 1, 1, 1, pgStyle::pgWordSearch, {});
    if (escolhido.isNull())
        return;
    tela_.numeroCaixa = escolhido.toString();
    // A chosen number goes through the same check as a typed one, which at the scale also fills in
    // product and pieces.
    edtNumeroCaixaExit();
}

// Lists the products of the document's order. DISTINCT is needed because one product may stand on
// several items of the order.
void RetornoEstoqueCaixa::btnProdutoClick() {
    const QVariant escolhido = F_PesquisaGlobal5()->Open(
        QStringLiteral(
            "SELECT DISTINCT /*PRG #000*/ P.DESCRICAO \"Descrição\", P.CODIGO_PRODUTO \"Produto\"\n"
            "  FROM VORKA_MAT.NOTA_SAIDA NS, VORKA_VEN.ITEM_PEDIDO IP, VORKA_VEN.PRODUTO P\n"
            " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
            "   AND IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
            "   AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"),
        {{QStringLiteral("sequencial_nota_saida"), tela_.sequencialNotaSaida}}, 2, 1, 1,
        pgStyle::pgWordSearch, {});
    if (escolhido.isNull())
        return;
    tela_.codigoProduto = escolhido.toString();
    if (ProdutoInformado)
        ProdutoInformado();
}

// Accepts or refuses the typed product and prepares the weighing for it: tare, minimum weight,
// rack use and decimals. A result whose aceito was not set means the product was not taken.
ProdutoRetorno RetornoEstoqueCaixa::edtProdutoExit() {
    ProdutoRetorno produto;
    // Text that is not a number counts as 0 and ends here without a message, as an empty field
    // does.
    const double codigo = platform::StrToFloatDef(tela_.codigoProduto.trimmed(), 0);
    if (codigo <= 0)
        return produto;
    // A function instead of a value, because it is called at two moments: before the product is
    // read it works with the previous product's rack data, and at the end with the new data. A
    // rack quantity of 12.7 proposes 12; without a rack the proposal is 1.
    const auto proposta = [this] {
        return verificaGancheira() ? int(std::trunc(estado_.vQuantidadePecaGancheira)) : 1;
    };
    if (tela_.notaSaida.trimmed().isEmpty()) {
        platform::MessageDlg(
            QStringLiteral("ATENÇÃO! É necessário informar o Número do Documento. Por favor verifique."),
            platform::MsgDlgType::Warning, platform::mbOK);
        if (Foca)
            Foca(QStringLiteral("edtNumeroDocumento"));
        produto.spinGancheira = tela_.spinGancheira = proposta();
        return produto;
    }
    platform::Query q(kDataBase);
    // The joins restrict the search to products that have item lots on the document, so an ordered
    // product with nothing shipped is not found. The minimum weight is 15% of the gross weight: a
    // product of 20 kg gross gives 3 kg, the level LeituraGenerica uses to tell a loaded scale
    // from an empty one.
    q.SQL().SetText(
        QStringLiteral(R"(SELECT DISTINCT /*PRG #000*/ P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,
       P.PERMITE_PESO_PADRAO, P.TIPO_PESO_PADRAO,
       NVL(P.TARA_PRODUCAO, 0) + NVL(P.TARA_CARRETILHA, 0) + NVL(P.TARA_GANCHEIRA, 0) TARA_TOTAL,
       P.PESO_LIQUIDO, NVL(P.PESO_BRUTO, 0) * 0.15 PESO_MINIMO_PRODUTO,
       P.APURACAO_QUANTIDADE_EXPEDIDA
  FROM VORKA_VEN.PRODUTO P, VORKA_VEN.ITEM_PEDIDO_LOTE IPL, VORKA_VEN.ITEM_PEDIDO IP,
       VORKA_VEN.PEDIDO PD, VORKA_MAT.NOTA_SAIDA NS
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
   AND PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
   AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
   AND IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
   AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
   AND P.CODIGO_PRODUTO = :codigo_produto)"));
    q.ParamByName(QStringLiteral("sequencial_nota_saida"))
        .SetTypedValue(platform::FieldType::ftFloat, tela_.sequencialNotaSaida);
    q.ParamByName(QStringLiteral("codigo_produto")).SetAsFloat(codigo);
    q.Open();
    if (q.IsEmpty()) {
        platform::MessageDlg(QStringLiteral("O Produto informado não foi expedido no documento ") +
                                 tela_.notaSaida + QStringLiteral(". Por Favor verifique."),
                             platform::MsgDlgType::Warning, platform::mbOK);
        // Weight and tare belong to the product that was there before, so they are cleared along
        // with the refusal.
        tela_.pesoBruto = 0;
        tela_.tara = 0;
        if (Foca)
            Foca(QStringLiteral("edtProduto"));
        return produto;
    }
    produto.aceito = true;
    produto.sequencialProduto = q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat();
    produto.descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    produto.taraTotal = q.FieldByName(QStringLiteral("TARA_TOTAL")).AsFloat();
    // LeituraGenerica subtracts this tare from each stable reading, so it has to be on the screen
    // before the weighing goes on.
    tela_.tara = produto.taraTotal;
    estado_.vPesoMinimoProduto = q.FieldByName(QStringLiteral("PESO_MINIMO_PRODUTO")).AsFloat();
    // Another product arms a new weighing even if the scale was not emptied. Entering the same
    // product again changes nothing, so a box still on the scale is not armed a second time.
    if (estado_.vCodigoPesagemAntigo.isNull() || estado_.vCodigoPesagemAntigo.toDouble() != codigo) {
        estado_.vNovaPesagem = true;
        estado_.vCodigoPesagemAntigo = codigo;
    }

    platform::Query grupo(kDataBase);
    // The outer joins keep the product's row when its material, group or family is missing. The
    // rack columns come from the product itself and are still read in that case.
    grupo.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #000*/ G.DESCRICAO GRUPO, F.DESCRICAO FAMILIA,
       P.UTILIZA_GANCHEIRA, P.QUANTIDADE_CAIXA_PALLET
  FROM VORKA_VEN.PRODUTO P, VORKA_MAT.MATERIAL M, VORKA_MAT.GRUPO G, VORKA_MAT.FAMILIA F
 WHERE M.CODIGO_MATERIAL(+) = P.CODIGO_MATERIAL
   AND G.CODIGO_GRUPO(+) = M.CODIGO_GRUPO
   AND F.CODIGO_FAMILIA(+) = M.CODIGO_FAMILIA
   AND P.SEQUENCIAL_PRODUTO = :sequencial_produto)"));
    grupo.ParamByName(QStringLiteral("sequencial_produto")).SetAsFloat(produto.sequencialProduto);
    grupo.Open();
    produto.grupo = grupo.FieldByName(QStringLiteral("GRUPO")).AsString();
    produto.familia = grupo.FieldByName(QStringLiteral("FAMILIA")).AsString();
    estado_.vUtilizaGancheira = grupo.FieldByName(QStringLiteral("UTILIZA_GANCHEIRA")).AsInteger() == 1;
    estado_.vQuantidadePecaGancheira = grupo.FieldByName(QStringLiteral("QUANTIDADE_CAIXA_PALLET")).AsFloat();

    // Weights show three decimals unless rounding is on. With rounding, a rack shows one decimal,
    // and outside a rack a product with bone shows one and others three.
    if (tela_.arredondaPesoGancheira != 1)
        produto.decimaisPeso = 3;
    else if (tela_.gancheira)
        produto.decimaisPeso = 1;
    else
        produto.decimaisPeso = ProdutoComOsso(produto.sequencialProduto) ? 1 : 3;
    // Proposed last, since verificaGancheira depends on the rack flag that was read just above.
    produto.spinGancheira = tela_.spinGancheira = proposta();
    return produto;
}

// ---- scale ----

void RetornoEstoqueCaixa::LeituraGenerica(const QString& vString) {
    // Handles one text from the scale: it updates the weight on the screen, decides whether the
    // reading belongs to a new box and, in automatic mode, registers it. Readings are ignored
    // while the product panel is hidden.
    if (!tela_.painelProdutoVisivel)
        return;
    try {
        const bool produto = platform::StrToFloatDef(tela_.codigoProduto.trimmed(), 0) > 0;
        // A reading counts only when weighing is released and a product code is present. Otherwise
        // the screen shows an empty scale, which is the tare as a negative net weight: a tare of
        // 0.5 shows -0.5.
        if (!(estado_.vPesagemLiberada && produto)) {
            if (platform::StrToFloatDef(tela_.codigoProduto.trimmed(), 0) != 0)
                tela_.pesoBruto = -tela_.tara;
            return;
        }
        platform::waiter().Sleep(tempoEspera);
        objBalanca.processarString(vString);
        const double p = objBalanca.Peso();
        if (!objBalanca.PesoEstavel()) {
            // A moving reading is shown as it comes, without the tare taken off, and cannot be
            // confirmed. If it passes through zero the scale has been emptied, so the next box may
            // be weighed.
            tela_.pesoBruto = p;
            if (!estado_.vNovaPesagem && p == 0)
                estado_.vNovaPesagem = true;
            estado_.lampada = false;
            estado_.botaoConfirma = false;
            return;
        }
        // With manual confirmation the focus goes to the weight as soon as a real load is stable
        // on the scale.
        if (p > estado_.vPesoMinimoProduto && !tela_.pesoAutomatico &&
            tela_.formaEntrada == TelaRetornoEstoque::feBalanca && Foca)
            Foca(QStringLiteral("edtPesoBruto"));
        // At or below the product's minimum the scale counts as empty, which arms the next
        // weighing. ConfirmaPesagem disarms it, so a box left on the scale is not registered again
        // by the readings that follow.
        if (p <= estado_.vPesoMinimoProduto)
            estado_.vNovaPesagem = true;
        if (p <= 0) {
            tela_.pesoBruto = -tela_.tara;
            return;
        }
        // The screen keeps the net weight: 21.3 kg on the scale with a tare of 1.3 gives 20.
        // ConfirmaPesagem takes this figure as it is and does not subtract the tare again.
        const double n = p - tela_.tara;
        tela_.pesoBruto = n;
        // Rounded to four decimals, so 12.34567 becomes 12.3457; a net weight at or outside the
        // limits is kept as 0.
        estado_.vPesoGravar =
            n > kPesoLiquidoMinimo && n < kPesoLiquidoMaximo ? std::round(n * 10000.0) / 10000.0 : 0;
        // The box on the scale was already handled. Its weight stays visible, but it cannot be
        // confirmed until the weighing is armed again.
        if (!estado_.vNovaPesagem) {
            estado_.botaoConfirma = false;
            return;
        }
        estado_.lampada = tela_.pesoBruto != 0;
        estado_.botaoConfirma = estado_.lampada;
        // Automatic mode confirms at once, but only above the minimum, so a hand or an empty tray
        // on the scale does not start a registration.
        if (tela_.pesoAutomatico && p > estado_.vPesoMinimoProduto)
            ConfirmaPesagemArmada();
    } catch (const std::exception& erro) {
        // Exceptions of the platform carry their own message text; for others the standard text is
        // converted from UTF-8. The error ends this reading and does not reach the scale's caller.
        const auto* e = dynamic_cast<const platform::Exception*>(&erro);
        platform::MessageDlg(QStringLiteral("Erro na Rotina de Pesagem Genérica. Erro:") +
                                 (e ? e->message() : QString::fromUtf8(erro.what())),
                             platform::MsgDlgType::Error, platform::mbOK);
    }
}

// Confirms a weighing only while the button is enabled and the weighing is still armed. A repeated
// call for the same box does nothing, because ConfirmaPesagem clears both flags once its first
// checks have passed.
void RetornoEstoqueCaixa::ConfirmaPesagemArmada() {
    if (!tela_.painelProdutoVisivel)
        return;
    if (estado_.botaoConfirma && estado_.vNovaPesagem)
        btnPesagemClick();
    if (!tela_.pesoAutomatico && estado_.vNovoProduto == 0 &&
        tela_.formaEntrada == TelaRetornoEstoque::feBalanca && Foca)
        Foca(QStringLiteral("edtPesoBruto"));
}

// The box number is cleared whatever the outcome, so each attempt needs its number entered again
// and the next box cannot take over this one's.
void RetornoEstoqueCaixa::btnPesagemClick() {
    ConfirmaPesagem();
    tela_.numeroCaixa.clear();
    if (Foca)
        Foca(QStringLiteral("edtNumeroCaixa"));
}

// Checks a weighing, builds from it the code that a label of the box would carry, and sends that
// code along the same route as a scanned one. The checks on dates and stock come before the
// weighing is disarmed, so after one of those refusals the same box can be confirmed again.
bool RetornoEstoqueCaixa::ConfirmaPesagem() {
    if (tela_.dataValidadeVisivel && !tela_.dataValidade.isNull()) {
        // Without a slaughter date the validity is compared with the server's current day. trunc
        // removes the time, so a validity of today is accepted at any hour; an equal date passes.
        const double abate =
            tela_.dataAbate.isNull() ? std::trunc(DataHoraServidor()) : tela_.dataAbate.toDouble();
        if (tela_.dataValidade.toDouble() < abate) {
            platform::MessageDlg(
                QStringLiteral("Operação Não Permitida! A Data Validade deve ser maior ou igual a "
                               "Data Abate."),
                platform::MsgDlgType::Error, platform::mbOK);
            if (Foca)
                Foca(QStringLiteral("edtDataValidade"));
            return false;
        }
    }
    const QString produto = tela_.codigoProduto.trimmed();
    // The composition of a stock return is the product itself: one part, weighed whole.
    platform::Query estoque(kDataBase); // AlmoxarifadoInativo
    estoque.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #000*/ E.ATIVO, P.SEQUENCIAL_PRODUTO
  FROM VORKA_MAT.ESTOQUE E, VORKA_VEN.PRODUTO P
 WHERE E.CODIGO_MATERIAL = P.CODIGO_MATERIAL
   AND E.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO)"));
    estoque.ParamByName(QStringLiteral("CODIGO_ALMOXARIFADO"))
        .SetTypedValue(platform::FieldType::ftFloat, tela_.codigoAlmoxarifado);
    estoque.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsFloat(platform::StrToFloatDef(produto, 0));
    estoque.Open();
    // A product with no stock row in this store is treated like one whose row is inactive.
    if (estoque.IsEmpty() || estoque.FieldByName(QStringLiteral("ATIVO")).AsInteger() == 0) {
        MostraMensagemExpedicao(QStringLiteral("O almoxarifado ") + tela_.codigoAlmoxarifado.toString() +
                                    QStringLiteral(" não está ativo para o Produto ") + produto +
                                    QStringLiteral("! Verifique os dados no cadastro de Produto !"),
                                kFonteAlmoxarifadoInativo);
        return false;
    }
    const double sequencialProduto = estoque.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat();
    // From here on the weighing counts as used, even if a check below refuses it. The scale has to
    // go back to the product's minimum, or the product has to change, before the next
    // confirmation.
    estado_.vNovaPesagem = false;
    estado_.lampada = false;
    estado_.botaoConfirma = false;
    const double peso = tela_.pesoBruto;
    // An empty scale is not worth a message: zero or a negative net weight ends quietly.
    if (peso <= 0)
        return false;
    // The limits themselves are refused: exactly 1 kg or 300 kg does not pass, while 1.001 kg
    // does.
    if (!(peso > kPesoLiquidoMinimo && peso < kPesoLiquidoMaximo)) {
        MostraMensagemExpedicao(
            QStringLiteral("Peso líquido de ") + platform::FormatFloat(QStringLiteral("0.000"), peso) +
                QStringLiteral(" kg não aceito!\rA pesagem deve ser maior que 1 kg e menor "
                               "que 300 kg."),
            kFontePesagemForaFaixa);
        return false;
    }
    // The EAN becomes part of the code built below, so a product without one for this company
    // cannot be weighed in.
    const QString ean = CodigoEanProduto(sequencialProduto, tela_.codigoEmpresa);
    if (ean.isEmpty()) {
        MostraMensagemExpedicao(
            QStringLiteral("Código EAN do produto ") + produto +
                QStringLiteral(" não cadastrado para a empresa ") + tela_.codigoEmpresa.toString() +
                QStringLiteral("!") + QStringLiteral("\r") +
                QStringLiteral("Acesse o cadastro de Produtos e cadastre para continuar!"),
            kFonteEan);
        return false;
    }
    double numeroCaixa = 0;
    // The number goes into the code as a number, so text that cannot be converted is refused like
    // an empty field.
    if (tela_.numeroCaixa.trimmed().isEmpty() ||
        !platform::TryStrToFloat(tela_.numeroCaixa.trimmed(), numeroCaixa)) {
        platform::MessageBox(QStringLiteral("É necessário informar o número da caixa.\r\nProcesso abortado!"),
                             QStringLiteral(".:: Advertência ::."), platform::MB_ICONERROR);
        return false;
    }
    // The whole weight on the scale is kept apart from the weight per box: GravaCaixas uses it as
    // the rack's total when it shares out the boxes' weights.
    estado_.vPesoItem = peso;
    // A simple product has no composed origin; zero here makes SEQUENCIAL_PRODUTO_ORIGEM NULL in
    // the row.
    estado_.vSequencialProdutoComposto = 0;
    double w = peso;
    const auto arredonda = [this](double valor) {
        return ArredondaValor(valor, tela_.arredondaPesoGancheira == 1 ? 1 : 3);
    };
    // A rack's weight is divided by its boxes: 100 kg over 3 boxes gives 33.333, or 33.3 when
    // rounding to one decimal is on. The lower bound of 1 prevents a division by zero when no
    // count was entered. Outside a rack the weight is rounded only for products with bone.
    if (tela_.gancheira)
        w = arredonda(double(estado_.vPesoItem) / std::max(1, tela_.spinGancheira));
    else if (ProdutoComOsso(sequencialProduto))
        w = arredonda(w);
    const QString codigo = CodigoPesagem(numeroCaixa, ean, w);
    // The screen is cleared before the registration starts; the figures needed from here on are in
    // w and in the state.
    tela_.pesoBruto = 0;
    // Weight and box count travel beside the code, so the rows use the measured weight and the
    // same count it was divided by. GravaCaixas takes them over and sets them to zero.
    estado_.pesoCaixaPesada = w;
    estado_.caixasPesadas = tela_.gancheira ? std::max(1, tela_.spinGancheira) : 1;
    const bool resultado = ProcessaCodigoBarras(codigo);
    // Needed for codes refused before GravaCaixas was reached: a weight left here would otherwise
    // be given to the next box registered at the scale.
    estado_.pesoCaixaPesada = 0;
    estado_.caixasPesadas = 0;
    // Weighing is activated again after a refusal too, so the operator can go on without choosing
    // the product anew.
    if (AtivaPesagem)
        AtivaPesagem();
    return resultado;
}

// The code is built in the same field order as a label code, so Decodifica can read it through the
// layout for its length. Removing the last character changes that length, and a layout for the
// shorter length has to exist.
QString RetornoEstoqueCaixa::CodigoPesagem(double numeroCaixa, const QString& ean, double pesoCaixa) const {
    // The receiving detail's weighing code without its closing "A".
    return CodigoCaixaPesagem(numeroCaixa, !tela_.prefixoEmpresaEtiqueta.isEmpty(), ean, pesoCaixa,
                              tela_.dataRecepcao)
        .chopped(1);
}

// ---- decoding and checks ----

bool RetornoEstoqueCaixa::RegistraCaixa() {
    // Checks of the receiving as a whole, made before the code is looked at. A validity date or
    // lot number is required only when its field is visible and the setting asks for it, so a
    // hidden field does not block the operator.
    if (tela_.dataValidadeVisivel && (tela_.dataValidade.isNull() || tela_.dataValidade.toDouble() == 0) &&
        tela_.obrigaDataValidade)
        return Recusa(QStringLiteral("Atenção! Informe a Data de Validade!"), kFonteObrigatorio,
                      QStringLiteral("edtDataValidade"));
    if (tela_.numeroLoteVisivel && tela_.numeroLote.trimmed().isEmpty() && tela_.obrigaNumeroLote)
        return Recusa(QStringLiteral("Atenção! Informe o Número do Lote!"), kFonteObrigatorio,
                      QStringLiteral("edtNumeroLote"));
    // Any closing date on the header ends the receiving for new boxes, whether they are scanned or
    // weighed.
    if (!tela_.dataEncerramento.isNull())
        return Recusa(QStringLiteral("Recepção encerrada!\rImpossível adicionar algum item."),
                      kFonteEncerrada);
    if (Grava)
        Grava();
    // With no code there is nothing to register, and that counts as success: only the header was
    // saved.
    if (estado_.vDadosEntrada.isEmpty())
        return true;
    DefineDadosMensagemExpedicao(estado_.vDadosEntrada, QStringLiteral("0"), 0, 0, 0, 0);
    // A fresh box for each code, filled step by step by the decoding and handed over only when it
    // is complete.
    Caixa caixa;
    if (!Decodifica(caixa)) {
        estado_.vDadosEntrada.clear();
        return false;
    }
    return GravaCaixas(caixa);
}

namespace {

// The box's entry lots, newest first, with what the checks need of their shipping and returns.
void PrepareBoxLots(platform::Query& q) {
    // One row per entry lot of the number, because a box that was returned and shipped again has
    // several. The counts in the select list cover all lots of the number and repeat on each row,
    // so reading the newest row is enough for the checks.
    auto& sql = q.SQL();
    // The weight at shipping goes before the weight at entry, so a box returns with the weight it
    // left with.
    sql.Add(QStringLiteral("SELECT /*PRG #315*/ NVL(LE.PESO_EXPEDIDO, LE.PESO) PESO, LE.DATA_VALIDADE,"));
    sql.Add(QStringLiteral("       LE.QUANTIDADE, NVL(LE.DATA_IMPRESSA, LE.DATA_PRODUCAO) DATA_IMPRESSA,"));
    sql.Add(
        QStringLiteral("       LE.DATA_PRODUCAO, LE.DATA_ABATE, LE.SEQUENCIAL_PRODUTO, LE.TARA_EMBALAGEM,"));
    sql.Add(QStringLiteral("       LE.TARA_CAIXA, LE.TARA_TOTAL, NVL(LE.CANCELADO, 0) CANCELADO,"));
    sql.Add(QStringLiteral(
        "       LE.ID_LINHA_PRODUCAO, LE.ID_LOTE_ENTRADA, P.DIAS_VALIDADE, P.CODIGO_PRODUTO,"));
    // A lot counts as shipped by its own flag or by its link to an order's item lot; the result is
    // 1 or 0.
    sql.Add(QStringLiteral("       CASE WHEN NVL(LE.EXPEDIDO, 0) = 1 OR LE.ID_ITEM_PEDIDO_LOTE IS NOT NULL"));
    sql.Add(QStringLiteral("            THEN 1 ELSE 0 END EXPEDIDO,"));
    // Counts the order item lots of this number that an entry lot still points to; one without
    // such a link is not counted.
    sql.Add(QStringLiteral("       (SELECT COUNT(*) FROM VORKA_VEN.ITEM_PEDIDO_LOTE IPL"));
    sql.Add(QStringLiteral("         WHERE IPL.NUMERO_CAIXA = LE.NUMERO_CAIXA"));
    sql.Add(QStringLiteral("           AND EXISTS (SELECT 1 FROM VORKA_PCP.LOTE_ENTRADA X"));
    sql.Add(QStringLiteral("                        WHERE X.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE)) "
                           "TEM_ITEM_LOTE,"));
    sql.Add(QStringLiteral(
        "       (SELECT COUNT(*) FROM VORKA_VEN.ITEM_PEDIDO_LOTE IPL, VORKA_VEN.ITEM_PEDIDO IP,"));
    sql.Add(QStringLiteral("               VORKA_VEN.PEDIDO PD"));
    sql.Add(QStringLiteral("         WHERE IPL.NUMERO_CAIXA = LE.NUMERO_CAIXA"));
    sql.Add(QStringLiteral("           AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO"));
    sql.Add(QStringLiteral("           AND PD.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO"));
    sql.Add(QStringLiteral("           AND (PD.SITUACAO = 'F' OR (PD.SITUACAO = 'C' AND EXISTS (SELECT 1"));
    sql.Add(QStringLiteral("                FROM VORKA_MAT.NOTA_SAIDA NS"));
    sql.Add(QStringLiteral("               WHERE NS.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO)))) FATURADO,"));
    // Counts lots that came in through a receiving of type "N" and have not been shipped since,
    // which means the box is in stock again.
    sql.Add(QStringLiteral(
        "       (SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA D, VORKA_VEN.ITEM_RECEPCAO_PRODUTO DI,"));
    sql.Add(QStringLiteral("               VORKA_VEN.RECEPCAO_PRODUTO DR"));
    sql.Add(QStringLiteral("         WHERE D.NUMERO_CAIXA = LE.NUMERO_CAIXA"));
    sql.Add(QStringLiteral("           AND DI.ID_ITEM_RECEPCAO_PRODUTO = D.ID_ITEM_RECEPCAO_PRODUTO"));
    sql.Add(QStringLiteral("           AND DR.ID_RECEPCAO_PRODUTO = DI.ID_RECEPCAO_PRODUTO"));
    sql.Add(QStringLiteral("           AND DR.TIPO_RECEPCAO = 'N'"));
    sql.Add(QStringLiteral(
        "           AND NVL(D.EXPEDIDO, 0) = 0 AND D.ID_ITEM_PEDIDO_LOTE IS NULL) DEVOLVIDO,"));
    // Counts how often the number has come in through a receiving; ProductOfLot compares this with
    // the number of shipments.
    sql.Add(QStringLiteral("       (SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA D"));
    sql.Add(QStringLiteral("         WHERE D.NUMERO_CAIXA = LE.NUMERO_CAIXA"));
    sql.Add(QStringLiteral("           AND D.ID_ITEM_RECEPCAO_PRODUTO IS NOT NULL) TEM_RECEPCAO"));
    sql.Add(QStringLiteral("  FROM VORKA_PCP.LOTE_ENTRADA LE, VORKA_VEN.ITEM_RECEPCAO_PRODUTO I,"));
    sql.Add(QStringLiteral("       VORKA_VEN.RECEPCAO_PRODUTO R, VORKA_VEN.PRODUTO P"));
    sql.Add(QStringLiteral(" WHERE LE.NUMERO_CAIXA = :NUMERO_CAIXA"));
    sql.Add(QStringLiteral("   AND I.ID_ITEM_RECEPCAO_PRODUTO(+) = LE.ID_ITEM_RECEPCAO_PRODUTO"));
    sql.Add(QStringLiteral("   AND R.ID_RECEPCAO_PRODUTO(+) = I.ID_RECEPCAO_PRODUTO"));
    sql.Add(QStringLiteral("   AND P.SEQUENCIAL_PRODUTO(+) = LE.SEQUENCIAL_PRODUTO"));
    // Lots that did not come from a receiving are taken for any company, the others only when the
    // receiving belongs to this one. The IS NULL part is needed because the outer join leaves the
    // company empty for the first kind.
    sql.Add(
        QStringLiteral("   AND (LE.ID_ITEM_RECEPCAO_PRODUTO IS NULL OR R.CODIGO_EMPRESA = :CODIGO_EMPRESA)"));
    // The newest lot has to be first, since the decoding reads only that row.
    sql.Add(QStringLiteral(" ORDER BY LE.ID_LOTE_ENTRADA DESC"));
}

// The products whose EAN matches a LIKE pattern.
void PrepareProductByEan(platform::Query& q) {
    // DISTINCT makes a product with several matching EANs count once, so more than one row really
    // means more than one product.
    q.SQL().Add(QStringLiteral("SELECT DISTINCT /*PRG #000*/ P.CODIGO_PRODUTO, P.SEQUENCIAL_PRODUTO"));
    q.SQL().Add(QStringLiteral("  FROM VORKA_VEN.PRODUTO P, VORKA_VEN.PRODUTO_EAN E"));
    q.SQL().Add(QStringLiteral(" WHERE P.SEQUENCIAL_PRODUTO = E.SEQUENCIAL_PRODUTO"));
    q.SQL().Add(QStringLiteral("   AND E.CODIGO_EAN LIKE :codigo_barra ESCAPE '\\'"));
}

const char* const kEanNotFound =
    "Código EAN do produto não cadastrado ou parametrizado com quantidade de dígitos "
    "diferente no cadastro de \"Parâmetros de Código de Barras\"!";
const char* const kStoreNotFound = "Almoxarifado não encontrado ou inativo!";
const char* const kLanguageProblem = "Problemas ao localizar o Idioma da Etiqueta a ser Impressa!";

} // namespace

// One code being decoded: the steps of Decodifica, and what they hand on to each other (the
// code's length, the box's entry lots, the decimals of the code's weights). Each step answers
// false after its refusal was shown.
struct RetornoEstoqueCaixa::Decoding {
    // Both are references: the steps fill the caller's box directly, and a refusal halfway leaves
    // it partly filled. The caller writes it only after the last step has passed.
    RetornoEstoqueCaixa& entry;
    Caixa& caixa;
    // Taken when the decoding starts, for use in the messages about the code.
    const QString length = QString::number(entry.estado_.vDadosEntrada.trimmed().size());
    bool hasLot = false;  // Q_LocalizaCaixa holds the box's lots, on the newest
    double divisor = 100; // 10 to the decimals of the code's weights

    // Reads from the row the lot query stands on, so it is meant for steps that have found hasLot
    // true.
    platform::Field& Lot(const char* column) {
        return entry.Q_LocalizaCaixa.FieldByName(QString::fromLatin1(column));
    }
    // A weight field of the code, in kg; nothing when the layout has no such field.
    std::optional<double> CodeWeight(const char* column) {
        // Weights stand in the code without a decimal point: "01250" with two decimals is 12.5. A
        // field with unreadable text throws instead of counting as absent, and the step that
        // called turns that into its own message.
        const CampoCodigo campo = entry.Campo(QString::fromLatin1(column));
        if (campo.posicao <= 0 || campo.digitos <= 0)
            return std::nullopt;
        return platform::StrToFloat(entry.LeCampo(campo)) / divisor;
    }

    bool BoxNumber();
    bool FindLots();
    bool OnDocument();
    bool Product();
    bool ProductOfLot();
    bool ProductByEan();
    bool Store();
    bool Decimals();
    bool Weight();
    bool Pieces();
    bool ProductTares();
    bool Tares();
    bool ProductionDate();
    bool SlaughterDate();
    bool Destination();
    bool LabelSettings();
    bool LabelLanguage();
};

// Box number, with the company's digits when the labels carry them.
bool RetornoEstoqueCaixa::Decoding::BoxNumber() {
    try {
        // When labels carry the company's digits, the number is read that much longer from the
        // same position: 8 digits plus 3 for the company makes 11. The box keeps the plain count
        // of 8 apart, for numbering the further boxes of a rack.
        const CampoCodigo numero = entry.Campo(QStringLiteral("NUMERO_CAIXA"));
        caixa.digitosNumero = numero.digitos;
        int n = numero.digitos;
        if (!entry.tela_.prefixoEmpresaEtiqueta.isEmpty())
            n += entry.Campo(QStringLiteral("CODIGO_FABRICA")).digitos;
        caixa.numero = entry.LeCampo({numero.posicao, n});
        // A code that ends before the number is complete would give a shorter number and could
        // match another box, so it is refused with the expected width.
        if (caixa.numero.size() < n)
            return entry.Recusa(QStringLiteral("Número da caixa (") + caixa.numero +
                                    QStringLiteral(") inválido!") + QStringLiteral("\r") +
                                    QStringLiteral("Código de Barras de ") + length +
                                    QStringLiteral(" posições exige caixa com ") + QString::number(n) +
                                    QStringLiteral(" dígitos."),
                                kFonteNumeroCaixa);
    } catch (const std::exception&) {
        return entry.Recusa(QStringLiteral("Problemas ao pegar o número da caixa do Código de barras de ") +
                                length + QStringLiteral(" posições!"),
                            kFonteErroNumeroCaixa);
    }
    return true;
}

// The box's entry lots, newest first.
bool RetornoEstoqueCaixa::Decoding::FindLots() {
    // Finding no lot is not a refusal here: Product then identifies the box by its EAN. The query
    // stays open, and later steps read from it.
    platform::Query& lots = entry.Q_LocalizaCaixa;
    if (lots.Text().isEmpty())
        PrepareBoxLots(lots);
    lots.Close();
    lots.ParamByName(QStringLiteral("NUMERO_CAIXA")).SetAsString(caixa.numero);
    lots.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetTypedValue(platform::FieldType::ftFloat, entry.tela_.codigoEmpresa);
    lots.Open();
    return true;
}

bool RetornoEstoqueCaixa::Decoding::OnDocument() {
    // At the scale this also refreshes product and pieces on the screen, so it has to run before
    // Pieces reads them.
    return entry.validaCaixa(entry.tela_.formaEntrada, caixa.numero);
}

// The product: the newest lot's, else the one the code's EAN names.
bool RetornoEstoqueCaixa::Decoding::Product() {
    // Decides for the rest of the decoding where values come from: weight, pieces, tares and dates
    // follow the lot when there is one, and the code or the screen when there is none.
    hasLot = !entry.Q_LocalizaCaixa.IsEmpty();
    return hasLot ? ProductOfLot() : ProductByEan();
}

// A lot that was cancelled, returned already or never shipped refuses the box.
bool RetornoEstoqueCaixa::Decoding::ProductOfLot() {
    // The lot is the source of the product even when the code carries an EAN, which is then not
    // looked at.
    entry.Q_LocalizaCaixa.First();
    caixa.codigoProduto = Lot("CODIGO_PRODUTO").AsString();
    caixa.sequencialProduto = Lot("SEQUENCIAL_PRODUTO").AsFloat();
    if (Lot("CANCELADO").AsInteger() == 1)
        return entry.Recusa(QStringLiteral("Esta caixa está cancelada. Não será possível recepcioná-la!"),
                            kFonteCancelada);
    const int expedido = Lot("EXPEDIDO").AsInteger();
    const int devolvido = Lot("DEVOLVIDO").AsInteger();
    const int temItemLote = Lot("TEM_ITEM_LOTE").AsInteger();
    // The shipped flag is at most 1, so a single returned lot already refuses the box: 1 returned
    // against 1 shipped stops here, and 0 returned goes on.
    if (devolvido > 0 && devolvido >= expedido)
        return entry.Recusa(QStringLiteral("Este produto já Retornou ao Estoque!"), kFonteJaRetornou);
    // Two signs that the box did not leave: it has order lots but its newest lot is not marked as
    // shipped, or it came in more often than it went out. With 1 shipment and 2 receivings, for
    // example, the box is still inside.
    if ((temItemLote > 0 && expedido == 0) || temItemLote < Lot("TEM_RECEPCAO").AsInteger())
        return entry.Recusa(QStringLiteral("Tipo Recepção inválido! Este produto não foi expedido!"),
                            kFonteNaoExpedido);
    return true;
}

// By the code's EAN, taken literally, first as the end of an EAN, then as its start: a match
// must name one product.
bool RetornoEstoqueCaixa::Decoding::ProductByEan() {
    try {
        const QString ean = entry.LeCampo(entry.Campo(QStringLiteral("EAN13")));
        platform::Query produto(kDataBase); // Q_LocalizaProduto
        PrepareProductByEan(produto);
        bool achou = false;
        // For the text 78912 the first search uses %78912 and the second 78912%. The end of the
        // EAN is tried first, and the second search runs only if the first found nothing.
        for (const bool final : {true, false}) {
            // An empty text would become the pattern "%" and match each product that has an EAN,
            // so the search is left out and the code ends as not found.
            if (ean.trimmed().isEmpty())
                break;
            produto.Close();
            produto.ParamByName(QStringLiteral("codigo_barra"))
                .SetAsString(final ? QStringLiteral("%") + Literal(ean) : Literal(ean) + QStringLiteral("%"));
            produto.Open();
            if (produto.IsEmpty())
                continue;
            // An ambiguous match stops at once instead of trying the other pattern, because
            // picking one of the products could register the wrong one.
            if (produto.RecordCount() > 1)
                return entry.Recusa(
                    QStringLiteral("O Código EAN ") + ean +
                        QStringLiteral(" pertence a mais de um produto! Verifique o cadastro de "
                                       "Produtos."),
                    kFonteEan);
            achou = true;
            break;
        }
        if (!achou)
            return entry.Recusa(QString::fromUtf8(kEanNotFound), kFonteEan);
        caixa.codigoProduto = produto.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString();
        caixa.sequencialProduto = produto.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat();
    } catch (const std::exception&) {
        return entry.Recusa(QString::fromUtf8(kEanNotFound), kFonteEan);
    }
    return true;
}

// Store: the header's, else the product's own store of the company.
bool RetornoEstoqueCaixa::Decoding::Store() {
    TelaRetornoEstoque& tela = entry.tela_;
    try {
        const QString empresa = QStringLiteral("CODIGO_EMPRESA = ") + Numero(tela.codigoEmpresa.toDouble());
        // The lookup is limited to the company, so a store that exists but belongs to another
        // company counts as not found.
        QVariant almoxarifado =
            BuscaValor(QStringLiteral("VORKA_MAT.V_ALMOXARIFADO"), QStringLiteral("CODIGO_ALMOXARIFADO"),
                       QStringLiteral("CODIGO_ALMOXARIFADO"), empresa, tela.codigoAlmoxarifado);
        if (almoxarifado.isNull()) {
            // The fallback needs the product's id, which is why this step has to follow Product.
            // The product's own store must belong to the company too.
            platform::Query proprio(kDataBase);
            proprio.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #000*/ P.CODIGO_ALMOXARIFADO
  FROM VORKA_VEN.PRODUTO P, VORKA_MAT.V_ALMOXARIFADO A
 WHERE A.CODIGO_ALMOXARIFADO = P.CODIGO_ALMOXARIFADO
   AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)"));
            proprio.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
                .SetTypedValue(platform::FieldType::ftFloat, tela.codigoEmpresa);
            proprio.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsFloat(caixa.sequencialProduto);
            proprio.Open();
            if (!proprio.IsEmpty())
                almoxarifado = proprio.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).Value();
            if (!almoxarifado.isNull()) {
                // Written back to the screen because the box row takes its store from there, and
                // the next boxes then start with this one.
                tela.codigoAlmoxarifado = almoxarifado;
                if (entry.AlmoxarifadoInformado)
                    entry.AlmoxarifadoInformado();
            }
        }
        if (almoxarifado.isNull())
            return entry.Recusa(QString::fromUtf8(kStoreNotFound), kFonteAlmoxarifado);
    } catch (const std::exception&) {
        return entry.Recusa(QString::fromUtf8(kStoreNotFound), kFonteAlmoxarifado);
    }
    return true;
}

// Decimals of the code's weights: its own field, else 2.
bool RetornoEstoqueCaixa::Decoding::Decimals() {
    // Two decimals apply when the layout has no such field. When the field is there but holds no
    // whole number, the weights are read without decimals.
    int decimais = 2;
    try {
        const CampoCodigo campo = entry.Campo(QStringLiteral("NUMERO_DECIMAIS"));
        if (campo.posicao != 0)
            decimais = Inteiro(entry.LeCampo(campo)).value_or(0);
    } catch (const std::exception&) {
        return entry.Recusa(QStringLiteral("Problema ao Obter os \"Decimais\" dos pesos !"), kFonteDecimais);
    }
    // Weight and Tares divide by this, so it has to be set before them: 3 decimals give 1000, and
    // "012345" is read as 12.345.
    divisor = std::pow(10.0, decimais);
    return true;
}

// Weight: the lot's, else the code's.
bool RetornoEstoqueCaixa::Decoding::Weight() {
    // Set first so that the message below has a defined value to show when the text of the code
    // cannot be converted.
    caixa.peso = 0;
    try {
        // A box with a lot keeps the lot's weight even if the code names another. At the scale,
        // GravaCaixas later puts the measured weight in its place.
        if (hasLot)
            caixa.peso = Lot("PESO").AsFloat();
        else
            caixa.peso =
                platform::StrToFloat(entry.LeCampo(entry.Campo(QStringLiteral("PESO_LIQUIDO")))) / divisor;
    } catch (const std::exception&) {
        return entry.Recusa(QStringLiteral("Peso do produto(") +
                                platform::FormatFloat(QStringLiteral("0.000"), caixa.peso) +
                                QStringLiteral(") inválido !"),
                            kFontePesoInvalido);
    }
    // A negative weight (a code or a lot gone wrong) is refused here like a zero one.
    if (!(caixa.peso > 0))
        return entry.Recusa(QStringLiteral("Peso do produto deve ser maior que zero!"), kFontePeso);
    return true;
}

// Pieces and boxes: the lot's or the code's pieces, one box, a rack's boxes, the typed pieces.
bool RetornoEstoqueCaixa::Decoding::Pieces() {
    const TelaRetornoEstoque& tela = entry.tela_;
    caixa.quantidade = 0;
    try {
        if (hasLot) {
            // Pieces are whole units, so unlike the weights they are not divided by the code's
            // decimals.
            caixa.quantidade = Lot("QUANTIDADE").AsFloat();
        } else {
            const CampoCodigo campo = entry.Campo(QStringLiteral("QUANTIDADE"));
            if (campo.posicao > 0 && campo.digitos > 0)
                caixa.quantidade = platform::StrToFloat(entry.LeCampo(campo));
        }
    } catch (const std::exception&) {
        // The quantity stays as read so far.
    }
    // A missing, zero or negative quantity becomes one piece, so a box is not stored empty.
    if (!(caixa.quantidade > 0))
        caixa.quantidade = 1;
    caixa.quantidadeCaixas = 1;
    if (tela.gancheira) {
        // A weighing is split into as many boxes as its weight was divided by, even when the
        // product's check proposed another count meanwhile.
        caixa.quantidadeCaixas =
            entry.estado_.caixasPesadas > 0 ? entry.estado_.caixasPesadas : tela.spinGancheira;
        // Each box of a rack counts as one piece, whatever the lot or the code said; the number of
        // boxes is carried separately.
        caixa.quantidade = 1;
    }
    // The pieces on the screen have the last word, but only at the scale and while their field is
    // visible. They apply to each row written, so on a rack with 4 boxes a value of 2 is stored in
    // all four.
    if (tela.formaEntrada == TelaRetornoEstoque::feBalanca && tela.pecasVisivel) {
        const std::optional<int> pecas = Inteiro(tela.pecas);
        if (!pecas)
            return entry.Recusa(QStringLiteral("Problemas com o valor informado no campo \"Peças\" !"),
                                kFontePecas);
        if (*pecas <= 0)
            return entry.Recusa(QStringLiteral("O valor informado no campo Peças deve ser maior que zero!"),
                                kFontePecas);
        caixa.quantidade = *pecas;
    }
    return true;
}

bool RetornoEstoqueCaixa::Decoding::ProductTares() {
    // Fills the product's tares in the state as the last choice for Tares, so it has to come first
    // and needs the product code already decided.
    entry.CalculaTara(caixa.codigoProduto);
    return true;
}

// Tares: the lot's, else the code's, else the product's.
bool RetornoEstoqueCaixa::Decoding::Tares() {
    // One row per tare: the column, which has the same name in the lot and in the code's layout,
    // the product's value in the state, the field of the box to fill, and the message. Member
    // pointers let one loop treat all three alike.
    struct Tara {
        const char* coluna;
        double EstadoRetornoEstoque::*produto;
        double Caixa::*destino;
        const char* mensagem;
    };
    static const Tara kTaras[] = {
        {"TARA_EMBALAGEM", &EstadoRetornoEstoque::vTaraEmbalagem, &Caixa::taraEmbalagem,
         "Problemas ao obter a \"Tara Embalagem\" !"},
        {"TARA_CAIXA", &EstadoRetornoEstoque::vTaraCaixa, &Caixa::taraCaixa,
         "Problemas ao obter a \"Tara Caixa\" !"},
        {"TARA_TOTAL", &EstadoRetornoEstoque::vTaraTotalUnd, &Caixa::taraTotal,
         "Problemas ao obter a \"Tara Total\" !"},
    };
    for (const Tara& tara : kTaras) {
        try {
            // A lot supplies all three tares itself and does not fall back on the product. For a
            // code each tare is chosen alone, so one may come from the code and the next from the
            // product.
            if (hasLot)
                caixa.*tara.destino = Lot(tara.coluna).AsFloat();
            else
                caixa.*tara.destino = CodeWeight(tara.coluna).value_or(entry.estado_.*tara.produto);
        } catch (const std::exception&) {
            return entry.Recusa(QString::fromUtf8(tara.mensagem), kFonteTara);
        }
    }
    // The lot's production line is kept for CriaGancheira, which looks for the first rack line
    // only when this is zero.
    if (hasLot)
        entry.estado_.vIdLinhaProducao = Lot("ID_LINHA_PRODUCAO").AsFloat();
    return true;
}

// Production date: the lot's, else the code's "YYMMDD", else the server's date and time.
bool RetornoEstoqueCaixa::Decoding::ProductionDate() {
    if (hasLot) {
        caixa.dataProducao = Lot("DATA_PRODUCAO").AsFloat();
        return true;
    }
    const CampoCodigo campo = entry.Campo(QStringLiteral("DATA_PRODUCAO"));
    if (campo.posicao == 0) {
        caixa.dataProducao = DataHoraServidor();
        return true;
    }
    // Six characters are read from the field's position whatever digit count the layout gives,
    // since the date is three pairs.
    const QString data = entry.LeCampo({campo.posicao, 6});
    // A pair that is not a number becomes 1, so a blank day or month is read as the first instead
    // of refusing the box.
    const auto par = [&data](int i) { return Inteiro(data.mid(i * 2, 2)).value_or(1); };
    const int ano = par(0);
    platform::TDateTime dia = 0;
    // Two-digit years below 50 belong to 2000 and the rest to 1900: "250307" is 7 March 2025,
    // while a year of 50 is 1950. A date that does not exist, such as month 13, is refused.
    if (!platform::TryEncodeDate(ano < 50 ? 2000 + ano : 1900 + ano, par(1), par(2), dia))
        return entry.Recusa(QStringLiteral("Data inválida!"), kFonteData);
    caixa.dataProducao = dia;
    return true;
}

// Slaughter date: the lot's, else the typed one.
bool RetornoEstoqueCaixa::Decoding::SlaughterDate() {
    // Zero means there is no slaughter date, and ColunasCaixa writes it as NULL. The value is set
    // for each box, so one box's date does not stay for the next.
    if (hasLot)
        entry.estado_.vDataAbate = Lot("DATA_ABATE").AsFloat();
    else
        entry.estado_.vDataAbate = entry.tela_.dataAbate.isNull() ? 0 : entry.tela_.dataAbate.toDouble();
    return true;
}

// The header's destination, with or without a chamber as the station addresses chambers.
bool RetornoEstoqueCaixa::Decoding::Destination() {
    const TelaRetornoEstoque& tela = entry.tela_;
    // The same destination code can stand for a place with a chamber or one without, so the
    // station's setting decides which kind is searched. The id that is found goes into the box
    // row.
    caixa.idDestino =
        BuscaValor(QStringLiteral("VORKA_VEN.DESTINO_RECEPCAO_PRODUTO"),
                   QStringLiteral("ID_DESTINO_RECEPCAO_PRODUTO"), QStringLiteral("CODIGO_DESTINO"),
                   tela.permiteEnderecarCamara ? QStringLiteral("ID_CAMARA IS NOT NULL")
                                               : QStringLiteral("ID_CAMARA IS NULL"),
                   tela.codigoDestino);
    if (caixa.idDestino.isNull())
        return entry.Recusa(QStringLiteral("Destino da Recepção inválido!"), kFonteDestino);
    return true;
}

// The product's line, automatic palletising, label layout and rack.
bool RetornoEstoqueCaixa::Decoding::LabelSettings() {
    // Opened again for each box even if the product is the same, so a change in the product's line
    // is noticed. The two calls below then find this product's line open and do not query again.
    entry.AbreLinhaProduto(caixa.sequencialProduto);
    caixa.paletizaAutomatico = entry.PaletizaAutomaticamente(caixa.sequencialProduto);
    // Decides whether a label will be printed, which LabelLanguage tests in the next step and
    // GravaCaixas when it gathers the labels.
    caixa.etiqueta = entry.DefineLayoutEtiqueta(caixa.sequencialProduto);
    // Depends on the product flag in the state, which a product check started by OnDocument may
    // have refreshed; asking here uses the latest value.
    caixa.gancheira = entry.verificaGancheira();
    return true;
}

// A label to print needs the typed language to exist.
bool RetornoEstoqueCaixa::Decoding::LabelLanguage() {
    // Without a label the language is not asked for, so an empty or wrong entry does not stop the
    // box, and the language column stays NULL.
    if (!caixa.etiqueta)
        return true;
    const QString foco = QStringLiteral("edtIdioma");
    double idioma = 0;
    if (!platform::TryStrToFloat(entry.tela_.idioma.trimmed(), idioma))
        return entry.Recusa(QString::fromUtf8(kLanguageProblem), kFonteIdioma, foco);
    try {
        // Looks the typed number up by itself, so getting a value back proves the language exists.
        // Refusals in this step send the operator to the language field, the only one that can put
        // them right.
        caixa.idIdioma = BuscaValor(QStringLiteral("VORKA_PCP.IDIOMA"), QStringLiteral("ID_IDIOMA"),
                                    QStringLiteral("ID_IDIOMA"), QString(), idioma);
    } catch (const std::exception&) {
        return entry.Recusa(QString::fromUtf8(kLanguageProblem), kFonteIdioma, foco);
    }
    if (caixa.idIdioma.isNull() || caixa.idIdioma.toString().isEmpty())
        return entry.Recusa(QStringLiteral("Idioma da Etiqueta a ser Impressa não localizado!"), kFonteIdioma,
                            foco);
    return true;
}

// Runs the steps until one refuses. Their order matters: the number finds the lots, the lots or
// the EAN give the product, and the product is needed for store, tares and label settings. A new
// step belongs after the ones whose results it reads.
bool RetornoEstoqueCaixa::Decodifica(Caixa& caixa) {
    using Step = bool (Decoding::*)();
    // The steps in the order they run; the first refusal ends the decoding.
    static constexpr Step kSteps[] = {
        &Decoding::BoxNumber,      // the box number of the code
        &Decoding::FindLots,       // the box's entry lots
        &Decoding::OnDocument,     // shipped on the header's document, not read yet
        &Decoding::Product,        // the lot's product, else the EAN's
        &Decoding::Store,          // the header's store, else the product's
        &Decoding::Decimals,       // of the code's weights
        &Decoding::Weight,         // above zero
        &Decoding::Pieces,         // pieces and boxes
        &Decoding::ProductTares,   // the product's tares
        &Decoding::Tares,          // the lot's, the code's or the product's
        &Decoding::ProductionDate, // the lot's, the code's or today
        &Decoding::SlaughterDate,  // the lot's or the typed one
        &Decoding::Destination,    // the header's
        &Decoding::LabelSettings,  // line, palletising, layout, rack
        &Decoding::LabelLanguage,  // when a label prints
    };
    // Built anew for each code, so the lot mark and the divisor start from their defaults and
    // nothing is carried over from the box before.
    Decoding decoding{*this, caixa};
    for (const Step step : kSteps)
        if (!(decoding.*step)())
            return false;
    return true;
}

} // namespace plant
