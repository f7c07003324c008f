/*
 * Decides whether a box may be received against the document of its receiving.
 * ValidaCaixaDocumento first lets through the entries that need no check, then for reception type
 * A runs a stored procedure, picks the query by document type and looks the box up among the
 * expected ones. A box that is not found or already received gets a message and false; otherwise
 * the expected product, weight and quantity go back to the caller.
 */
#include "receiving/box/DocumentoCaixa.h"

#include "core/DataBaseAlias.h"
#include "framework/U_MensagemPadrao.h"
#include "platform/base/Format.h"
#include "platform/data/Query.h"

#include <QStringList>

namespace plant {

namespace {

// Entry-form indexes that need no document check.
enum IndiceFormaEntrada { kBalanca = 1, kManual = 2, kPesoPadrao = 3 };
inline constexpr int kFonteDocumento = 28;
inline constexpr int kPaisUltimosDigitos = 5860;
inline constexpr int kDigitosNota = 7;

// The expected-box query of each document type: its condition and the header value it takes.
struct ConsultaDocumento {
    const char* tipo;
    const char* condicao;
};
const ConsultaDocumento kConsultas[] = {
    {"R", "C.SEQUENCIAL_ROMANEIO = :DOCUMENTO"},
    {"P", "C.SEQUENCIAL_PEDIDO = :DOCUMENTO"},
    {"N", "TO_NUMBER(NVL(C.NUMERO_DOCUMENTO, C.NUMERO_NOTA_SAIDA)) = :DOCUMENTO"},
};

} // namespace

// Returns an empty text for a type outside R, P and N, which the caller takes as "nothing to
// check". Only the fixed conditions of kConsultas are joined into the SQL; box and document values
// are bound as parameters.
QString TextoCaixaDocumento(const QString& tipoDocumento) {
    const ConsultaDocumento* consulta = nullptr;
    for (const ConsultaDocumento& c : kConsultas)
        if (tipoDocumento == QLatin1String(c.tipo))
            consulta = &c;
    if (!consulta)
        return {};
    return QStringList{
        QStringLiteral("SELECT /*PRG #315*/ C.NUMERO_CAIXA, P.CODIGO_PRODUTO, C.PESO, C.QUANTIDADE,"),
        QStringLiteral("       DECODE(C.ID_ITEM_RECEPCAO_PRODUTO, NULL, 0, 1) RECEPCIONADA"),
        QStringLiteral("  FROM VORKA_VEN.CONSISTENCIA_ITEM_RECEPCAO C, VORKA_VEN.PRODUTO P"),
        QStringLiteral(" WHERE P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND C.NUMERO_CAIXA = :NUMERO_CAIXA"),
        QStringLiteral("   AND ") + QString::fromLatin1(consulta->condicao)}
        .join(u'\n');
}

// For company country 5860 only the last seven characters count: "123456789" becomes 3456789,
// while elsewhere it stays 123456789. Text that is not a number gives 0.
double NumeroDocumentoNota(const QString& numero, const QVariant& codigoPaisEmpresa) {
    const QString texto =
        codigoPaisEmpresa.toInt() == kPaisUltimosDigitos ? numero.right(kDigitosNota) : numero;
    double valor = 0;
    return platform::TryStrToFloat(texto.trimmed(), valor) ? valor : 0;
}

// A standard exception from the procedure is swallowed, so the validation carries on and its query
// alone decides.
void GeraConsistenciaArmazenagem(const QString& numero_caixa, double id_recepcao_produto) {
    try {
        platform::Query bloco(kDataBase);
        bloco.SQL().SetText(QStringLiteral(R"(BEGIN /*PRG #315*/
  vorka_ven.pkg_recepcao_produto.gerar_consistencia_armazenagem(:p_id_recepcao_produto, :p_numero_caixa);
END;)"));
        bloco.ParamByName(QStringLiteral("p_id_recepcao_produto")).SetAsFloat(id_recepcao_produto);
        bloco.ParamByName(QStringLiteral("p_numero_caixa")).SetAsString(numero_caixa);
        bloco.ExecSQL();
    } catch (const std::exception&) {
    }
}

// True can also mean that no check applied. In that case esperada is left as it was passed, so
// encontrada, set only after a match, tells the two apart.
bool ValidaCaixaDocumento(int FormaEntrada, const QString& numero_caixa, const DocumentoRecepcao& documento,
                          CaixaEsperada* esperada) {
    if (FormaEntrada == kBalanca || FormaEntrada == kPesoPadrao ||
        (FormaEntrada == kManual && documento.numeroCaixaDigitado.trimmed().isEmpty()))
        return true;
    // Must precede the lookup, so that the query sees whatever the procedure stores for this box.
    if (documento.tipoRecepcao == QLatin1String("A"))
        GeraConsistenciaArmazenagem(numero_caixa, documento.idRecepcao);
    const QString texto = TextoCaixaDocumento(documento.tipoDocumento);
    if (texto.isEmpty())
        return true;
    platform::Query q(kDataBase);
    q.SQL().SetText(texto);
    double numero = 0;
    // A numeric box number is bound as a number, so "00123" searches for 123; other text is bound
    // trimmed.
    if (platform::TryStrToFloat(numero_caixa.trimmed(), numero))
        q.ParamByName(QStringLiteral("NUMERO_CAIXA")).SetAsFloat(numero);
    else
        q.ParamByName(QStringLiteral("NUMERO_CAIXA")).SetAsString(numero_caixa.trimmed());
    const QVariant valor =
        documento.tipoDocumento == QLatin1String("R") ? documento.numeroRomaneio
        : documento.tipoDocumento == QLatin1String("P")
            ? documento.sequencialPedido
            : QVariant(NumeroDocumentoNota(documento.numeroNotaEntrada, documento.codigoPaisEmpresa));
    q.ParamByName(QStringLiteral("DOCUMENTO")).SetTypedValue(platform::FieldType::ftFloat, valor);
    q.Open();
    if (q.IsEmpty()) {
        ExibeMensagemPadrao(QStringLiteral("Atenção!\rEtiqueta não encontrada!"), kFonteDocumento, false);
        return false;
    }
    // The query yields 1 once the expected box has an ID_ITEM_RECEPCAO_PRODUTO, which blocks
    // receiving it twice.
    if (q.FieldByName(QStringLiteral("RECEPCIONADA")).AsInteger() == 1) {
        ExibeMensagemPadrao(QStringLiteral("Atenção!\rEsta etiqueta ja foi recepcionada!"), kFonteDocumento,
                            false);
        return false;
    }
    if (esperada) {
        esperada->encontrada = true;
        esperada->codigoProduto = q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).Value();
        esperada->peso = q.FieldByName(QStringLiteral("PESO")).AsFloat();
        esperada->quantidade = q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    }
    return true;
}

} // namespace plant
