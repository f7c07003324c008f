/*
 * Checks that orders have products and stamps their entry lots, in each case through one shared
 * helper. The two checks differ in how they select orders and both end in EdibleFlag, which
 * returns a flag or aborts. The two stampings pass their own selection lines to ExecutaMarcacao,
 * which builds one PL/SQL block around them, binds the values and runs it. The variants for
 * several orders take the order numbers from the CLAUSULA_IN rows with key 0, so those rows must
 * be in place before the call.
 */
#include "printing/certificates/ProdutosLotes.h"

#include "core/DataBaseAlias.h"
#include "platform/base/Exceptions.h"
#include "platform/data/KeptQuery.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "printing/certificates/RadioGroup.h"
#include "printing/certificates/U_CertificadoInspecao.h"

#include <QStringList>
#include <functional>

namespace plant {

namespace {

// COMESTIVEL of the check's first row; without a row the message and a silent abort.
int EdibleFlag(platform::Query& Query) {
    // The caller must have completed the text and bound its parameters, since the query opens
    // here. DISTINCT leaves one row for each flag value, and the result is taken from the first
    // row alone.
    Query.Open();
    if (Query.IsEmpty()) {
        platform::MessageDlg(QString::fromUtf8("Não há produtos para imprimir!"), platform::MsgDlgType::Error,
                             platform::mbOK);
        // Abort raises an exception, so the read below is not reached without a row and the
        // caller's remaining print steps are skipped too.
        platform::Abort();
    }
    Query.First();
    return static_cast<int>(Query.FieldByName(QStringLiteral("COMESTIVEL")).AsInteger());
}

} // namespace

int VerificaComestivel(const QString& Tag) {
    platform::Query query(kDataBase);
    // The text already has blanks on both sides of the tag, so an empty tag still gives valid SQL.
    // NVL turns a product without a flag into 0.
    query.SQL().Add(QStringLiteral("SELECT %1 DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL ").arg(Tag));
    query.SQL().Add(QStringLiteral("  FROM VORKA_MAT.NOTA_SAIDA         NOTA,"));
    query.SQL().Add(QStringLiteral("       VORKA_VEN.ITEM_SAIDA_PRODUTO ITEM,"));
    query.SQL().Add(QStringLiteral("       VORKA_VEN.PRODUTO            PROD"));
    query.SQL().Add(QStringLiteral(" WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA"));
    query.SQL().Add(QStringLiteral("   AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO"));
    query.SQL().Add(QStringLiteral(
        "   AND NOTA.SEQUENCIAL_PEDIDO in (SELECT NUMERO FROM VORKA.CLAUSULA_IN WHERE CHAVE=0)"));
    return EdibleFlag(query);
}

int VerificaComestivelPedido(qint64 SequencialPedido) {
    static const char* const linhas[] = {
        "SELECT DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ",
        "  FROM VORKA_MAT.NOTA_SAIDA NOTA ",
        "     , VORKA_VEN.ITEM_SAIDA_PRODUTO ITEM ",
        "     , VORKA_VEN.PRODUTO PROD",
        " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA",
        "   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO ",
        "   AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO",
    };
    platform::Query query(kDataBase);
    for (const char* linha : linhas)
        query.SQL().Add(QString::fromLatin1(linha));
    // The order number is bound and not written into the text, so the statement is the same for
    // every order. It must be set before EdibleFlag opens the query.
    query.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsInteger(SequencialPedido);
    return EdibleFlag(query);
}

QString TipoDocumento(const TF_CertificadoInspecao& Form) {
    // With no button chosen ItemIndex is -1, which also gives "C".
    return Form.AdrockRadioGroup1->ItemIndex() == 0 ? QStringLiteral("G") : QStringLiteral("C");
}

namespace {

// The stamping block. Its cursor selects the entry lots of the orders' items made under the
// registration of the order's company; Selecao are the lines that choose the orders' items.
void ExecutaMarcacao(const TF_CertificadoInspecao& Form, const QString& Tag, const QString& TagUpdate,
                     const QStringList& Selecao, const QString& TipoDocumento,
                     const std::function<void(platform::Query&)>& BindSelecao) {
    // These lines walk from company to order, item, item lot and entry lot. The last condition
    // compares the company's number as text with the code on the lot, so lots under another code
    // are left out. The parenthesis opened before the SELECT is still open here: the last line of
    // Selecao has to close it.
    static const QStringList cursor = {
        QStringLiteral("              FROM VORKA_FIS.EMPRESA E,"),
        QStringLiteral("                   VORKA_VEN.PEDIDO P,"),
        QStringLiteral("                   VORKA_VEN.ITEM_PEDIDO IP,"),
        QStringLiteral("                   VORKA_VEN.ITEM_PEDIDO_LOTE IPL,"),
        QStringLiteral("                   VORKA_PCP.LOTE_ENTRADA LE"),
        QStringLiteral("             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral("               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO"),
        QStringLiteral("               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO"),
        QStringLiteral("               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE"),
        QStringLiteral("               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF"),
    };
    // Each pass updates the one lot the cursor row names. A lot that the joins return twice just
    // gets the same two values again.
    static const QStringList update = {
        QStringLiteral("      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,"),
        QStringLiteral("          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO"),
        QStringLiteral("    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;"),
        QStringLiteral(" END LOOP;"),
        QStringLiteral("END;"),
    };
    // An empty tag must still leave a blank, or the text would run together as
    // "SELECTLE.ID_LOTE_ENTRADA".
    const auto blanked = [](const QString& tag) { return tag.isEmpty() ? QStringLiteral(" ") : tag; };
    // The block's lines go to the query at once: it reads its text and parameters once. The
    // block of every item of a certificate is the same text: the query of the last one runs again.
    QStringList sql;
    // The 4 stands for the lines added one by one: BEGIN, the FOR line, LOOP and the UPDATE line.
    sql.reserve(cursor.size() + update.size() + Selecao.size() + 4);
    sql << QStringLiteral("BEGIN")
        << QStringLiteral("FOR REG IN (SELECT%1LE.ID_LOTE_ENTRADA").arg(blanked(Tag)) << cursor << Selecao
        << QStringLiteral(" LOOP")
        << QStringLiteral("   UPDATE%1VORKA_PCP.LOTE_ENTRADA").arg(blanked(TagUpdate)) << update;
    // The tags and selection lines are part of the text, so a change in them makes a different
    // statement. As a query may come back from an earlier run, all its parameters are set again
    // before ExecSQL.
    platform::Query& query = platform::KeptQuery(kDataBase, sql);
    // An empty function means that the selection lines have no parameters of their own.
    if (BindSelecao)
        BindSelecao(query);
    query.ParamByName(QStringLiteral("TIPO_DOCUMENTO")).SetAsString(TipoDocumento);
    // The number is read from the form at this moment, so it must be set there before any
    // stamping.
    query.ParamByName(QStringLiteral("NUMERO_DOCUMENTO")).SetAsInteger(Form.NumeroDocumento);
    query.ExecSQL();
}

} // namespace

void MarcaLotesEntrada(const TF_CertificadoInspecao& Form, const QString& Tag, const QString& TipoDocumento) {
    // The single selection line also closes the cursor's parenthesis. The empty update tag becomes
    // one blank.
    ExecutaMarcacao(Form, Tag, QString(),
                    {QStringLiteral("               AND IP.SEQUENCIAL_PEDIDO IN (select numero from "
                                    "vorka.clausula_in where chave = 0))")},
                    TipoDocumento, {});
}

void MarcaLotesEntradaItem(const TF_CertificadoInspecao& Form, const QString& Tag, const QString& TagUpdate,
                           const QString& TipoDocumento, qint64 SequencialPedido, qint64 SequencialProduto) {
    // The order and product conditions go in as two lines, the second closing the cursor's
    // parenthesis. The lambda can capture by reference because it is called before ExecutaMarcacao
    // returns.
    ExecutaMarcacao(
        Form, Tag, TagUpdate,
        {QStringLiteral("               AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
         QStringLiteral("               AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)")},
        TipoDocumento, [&](platform::Query& query) {
            query.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsInteger(SequencialPedido);
            query.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsInteger(SequencialProduto);
        });
}

} // namespace plant
