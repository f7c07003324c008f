#include "printing/certificates/ProdutosLotes.h"

#include "core/DataBaseAlias.h"
#include "platform/base/Exceptions.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "printing/certificates/RadioGroup.h"
#include "printing/certificates/U_CertificadoInspecao.h"

namespace plant {

int VerificaComestivel(const QString& Tag) {
    platform::Query query(kDataBase);
    query.SQL().Add(QStringLiteral("SELECT %1 DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL ").arg(Tag));
    query.SQL().Add(QStringLiteral("  FROM VORKA_MAT.NOTA_SAIDA         NOTA,"));
    query.SQL().Add(QStringLiteral("       VORKA_VEN.ITEM_SAIDA_PRODUTO ITEM,"));
    query.SQL().Add(QStringLiteral("       VORKA_VEN.PRODUTO            PROD"));
    query.SQL().Add(QStringLiteral(" WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA"));
    query.SQL().Add(QStringLiteral("   AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO"));
    query.SQL().Add(QStringLiteral(
        "   AND NOTA.SEQUENCIAL_PEDIDO in (SELECT NUMERO FROM VORKA.CLAUSULA_IN WHERE CHAVE=0)"));
    query.Open();
    if (query.IsEmpty()) {
        platform::MessageDlg(QString::fromUtf8("Não há produtos para imprimir!"), platform::MsgDlgType::Error,
                             platform::mbOK);
        platform::Abort();
    }
    query.First();
    return static_cast<int>(query.FieldByName(QStringLiteral("COMESTIVEL")).AsInteger());
}

QString TipoDocumento(const TF_CertificadoInspecao& Form) {
    return Form.AdrockRadioGroup1->ItemIndex() == 0 ? QStringLiteral("G") : QStringLiteral("C");
}

void MarcaLotesEntrada(const TF_CertificadoInspecao& Form, const QString& Tag, const QString& TipoDocumento) {
    static const char* const lines[] = {
        "BEGIN",
        nullptr, // the cursor's first line, with the layout's tag
        "              FROM VORKA_FIS.EMPRESA E,",
        "                   VORKA_VEN.PEDIDO P,",
        "                   VORKA_VEN.ITEM_PEDIDO IP,",
        "                   VORKA_VEN.ITEM_PEDIDO_LOTE IPL,",
        "                   VORKA_PCP.LOTE_ENTRADA LE",
        "             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA",
        "               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO",
        "               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO",
        "               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE",
        "               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF",
        "               AND IP.SEQUENCIAL_PEDIDO IN (select numero from vorka.clausula_in where chave = 0))",
        " LOOP",
        "   UPDATE VORKA_PCP.LOTE_ENTRADA",
        "      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,",
        "          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO",
        "    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;",
        " END LOOP;",
        "END;",
    };
    platform::Query query(kDataBase);
    for (const char* line : lines) {
        query.SQL().Add(line ? QString::fromLatin1(line)
                             : QStringLiteral("FOR REG IN (SELECT%1LE.ID_LOTE_ENTRADA")
                                   .arg(Tag.isEmpty() ? QStringLiteral(" ") : Tag));
    }
    query.ParamByName(QStringLiteral("TIPO_DOCUMENTO")).SetAsString(TipoDocumento);
    query.ParamByName(QStringLiteral("NUMERO_DOCUMENTO")).SetAsInteger(Form.NumeroDocumento);
    query.ExecSQL();
}

} // namespace plant
