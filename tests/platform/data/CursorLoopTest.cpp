// Anonymous blocks with a cursor loop "FOR reg IN (SELECT ...) LOOP ... END LOOP;" on SQLite:
// the body runs once per row of the select with "reg.column" bound to the row's value.
#include "DataTestFixture.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/OracleToSqlite.h"
#include "platform/data/StandIns.h"

using platform::DriverStatement;
using platform::EDatabaseError;

namespace {

// The entry-lot stamping of the certificate and guide prints, as they send it.
const QString kStamping = QStringLiteral(
    "BEGIN\n"
    "FOR REG IN (SELECT LE.ID_LOTE_ENTRADA\n"
    "              FROM VORKA_FIS.EMPRESA E,\n"
    "                   VORKA_VEN.PEDIDO P,\n"
    "                   VORKA_VEN.ITEM_PEDIDO IP,\n"
    "                   VORKA_VEN.ITEM_PEDIDO_LOTE IPL,\n"
    "                   VORKA_PCP.LOTE_ENTRADA LE\n"
    "             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
    "               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO\n"
    "               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE\n"
    "               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF\n"
    "               AND IP.SEQUENCIAL_PEDIDO IN (select numero from vorka.clausula_in where chave = 0))\n"
    " LOOP\n"
    "   UPDATE VORKA_PCP.LOTE_ENTRADA\n"
    "      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,\n"
    "          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO\n"
    "    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;\n"
    " END LOOP;\n"
    "END;");

TEST(CursorLoopTranslation, TheStampingBecomesOneLoopWithItsBody) {
    // The list sets the order that the bindings below count in: TIPO_DOCUMENTO is 0 and
    // NUMERO_DOCUMENTO is 1.
    const auto statements = platform::sql::TranslateOracleToSqlite(
        kStamping, {QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("NUMERO_DOCUMENTO")});
    ASSERT_EQ(statements.size(), 1u);
    const DriverStatement& loop = statements[0];
    EXPECT_EQ(loop.kind, DriverStatement::Kind::CursorLoop);
    // simplified() folds line breaks and runs of spaces into one space, so the layout of the block
    // does not matter here.
    EXPECT_TRUE(loop.text.simplified().startsWith(QStringLiteral("SELECT LE.ID_LOTE_ENTRADA FROM")));
    EXPECT_EQ(loop.cursorColumns, QStringList{QStringLiteral("ID_LOTE_ENTRADA")});
    ASSERT_EQ(loop.body.size(), 1u);
    EXPECT_EQ(
        loop.body[0].text.simplified(),
        QStringLiteral("UPDATE VORKA_PCP.LOTE_ENTRADA SET TIPO_DOCUMENTO = ?, NUMERO_DOCUMENTO = ? WHERE "
                       "ID_LOTE_ENTRADA = ?"));
    // There is one binding for each question mark, in the order of the text: the two parameters by
    // their index, then the first entry of cursorColumns, which takes its value from the current
    // row and not from a parameter.
    EXPECT_EQ(loop.body[0].bindings, (std::vector<int>{0, 1, platform::CursorColumnBinding(0)}));
}

class CursorLoopFormTest : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(CursorLoopFormTest, FailsNamingTheForm) {
    try {
        // None of the blocks has a parameter, so the list of names is empty. A block that does get
        // translated reaches FAIL(), which records the failure and returns from the test.
        platform::sql::TranslateOracleToSqlite(QString::fromUtf8(GetParam().first), {});
        FAIL() << "translated " << GetParam().first;
    } catch (const EDatabaseError& error) {
        EXPECT_TRUE(error.message().contains(QString::fromUtf8(GetParam().second))) << error.what();
    }
}

// The first three blocks fail on the head of the loop: a number range, a named cursor, a missing
// LOOP. The fourth ends without END LOOP. The last three have a complete loop and fail on what its
// body holds: a second loop, an IF, and the loop's name used without a column.
INSTANTIATE_TEST_SUITE_P(
    Forms, CursorLoopFormTest,
    ::testing::Values(
        std::pair{"BEGIN FOR I IN 1..3 LOOP NULL; END LOOP; END;",
                  "FOR other than FOR name IN (SELECT ...) LOOP"},
        std::pair{"BEGIN FOR R IN C1 LOOP NULL; END LOOP; END;",
                  "FOR other than FOR name IN (SELECT ...) LOOP"},
        std::pair{"BEGIN FOR R IN (SELECT 1 X FROM DUAL) NULL; END;",
                  "FOR other than FOR name IN (SELECT ...) LOOP"},
        std::pair{"BEGIN FOR R IN (SELECT 1 X FROM DUAL) LOOP NULL; END;", "FOR without END LOOP"},
        std::pair{"BEGIN FOR R IN (SELECT 1 X FROM DUAL) LOOP FOR S IN (SELECT 2 Y FROM DUAL) LOOP NULL; "
                  "END LOOP; END LOOP; END;",
                  "FOR inside a FOR loop"},
        std::pair{"BEGIN FOR R IN (SELECT 1 X FROM DUAL) LOOP IF R.X = 1 THEN NULL; END IF; END LOOP; END;",
                  "IF inside an anonymous block"},
        std::pair{"BEGIN FOR R IN (SELECT 1 X FROM DUAL) LOOP DELETE FROM T WHERE K = R; END LOOP; END;",
                  "R without a column"}));

// Company 1 under registration 1234; orders 1001 and 1002 of it, each item with its lots; lot
// 503 was produced under another registration.
class CursorLoopRun : public DataTest {
protected:
    void SetUp() override {
        plant.exec(QStringLiteral("INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA, SIF) VALUES (1, 1234)"));
        plant.exec(QStringLiteral("INSERT INTO VORKA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES "
                                  "(1001, 1), (1002, 1)"));
        plant.exec(QStringLiteral(
            "INSERT INTO VORKA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
            "SEQUENCIAL_PRODUTO) VALUES (10011, 1001, 101), (10012, 1001, 102), (10021, 1002, 101)"));
        plant.exec(QStringLiteral("INSERT INTO VORKA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, "
                                  "SEQUENCIAL_ITEM_PEDIDO) VALUES (1, 10011), (2, 10012), (3, 10021)"));
        // Lots 501 and 502 meet the conditions of the stamping. Lot 503 hangs on the same item as
        // 502 but carries '9999' instead of the company's 1234, and 504 carries the right
        // registration but belongs to order 1002.
        plant.exec(QStringLiteral("INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_PEDIDO_LOTE, "
                                  "CODIGO_SIF) VALUES (501, 1, '1234'), (502, 2, '1234'), (503, 2, '9999'), "
                                  "(504, 3, '1234')"));
        // The stamping's subselect reads the numbers under key 0, so this row selects order 1001
        // and leaves 1002 out.
        plant.exec(QStringLiteral("INSERT INTO VORKA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 1001)"));
    }

    // Gives a lot's document type and number as one text. IFNULL keeps a null from making the
    // whole text null: an unstamped lot reads "-", one stamped with C and 4711 reads "C4711".
    QString stamp(int lot) {
        return plant
            .value(QStringLiteral("SELECT IFNULL(TIPO_DOCUMENTO, '-') || IFNULL(NUMERO_DOCUMENTO, '') "
                                  "FROM VORKA_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = ?"),
                   {lot})
            .toString();
    }
};

TEST_F(CursorLoopRun, TheStampingMarksTheLotsOfTheSelectedOrdersUnderTheirRegistration) {
    auto q = query(kStamping);
    q->ParamByName(QStringLiteral("TIPO_DOCUMENTO")).SetAsString(QStringLiteral("C"));
    q->ParamByName(QStringLiteral("NUMERO_DOCUMENTO")).SetAsInteger(4711);
    q->ExecSQL();
    // The count covers the whole loop and not just its last round: the UPDATE hits one row for lot
    // 501 and one for 502.
    EXPECT_EQ(q->RowsAffected(), 2);
    EXPECT_EQ(stamp(501), "C4711");
    EXPECT_EQ(stamp(502), "C4711");
    EXPECT_EQ(stamp(503), "-");
    EXPECT_EQ(stamp(504), "-");
    // Nothing is committed by the block: the session rolls it back.
    database.Rollback();
    EXPECT_EQ(stamp(501), "-");
}

TEST_F(CursorLoopRun, TheBodyRunsInOrderPerRowAndDoesNotFeedTheCursor) {
    QVariantList seen;
    // Stands in for the package procedure that the body calls. It appends the arguments to seen,
    // which so records for which rows the body ran and in which order.
    plant.standIn(QStringLiteral("TESTE.PKG_LOOP.VISTO"),
                  [&seen](platform::StandInContext&, const QVariantList& args) {
                      seen.append(args);
                      return QVariant();
                  });
    // The select reads the same table that the body inserts into. The loop's name and its columns
    // are written in differing case, as in linha and Linha, and must still match.
    auto q = query(
        QStringLiteral("BEGIN\n"
                       "  NULL;\n"
                       "  FOR linha IN (SELECT ID_LOTE_ENTRADA, CODIGO_SIF FROM VORKA_PCP.LOTE_ENTRADA\n"
                       "                 WHERE CODIGO_SIF = :SIF ORDER BY ID_LOTE_ENTRADA) LOOP\n"
                       "    INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, CODIGO_SIF)\n"
                       "         VALUES (linha.ID_LOTE_ENTRADA + 100, linha.codigo_sif);\n"
                       "    teste.pkg_loop.visto(Linha.Id_Lote_Entrada);\n"
                       "  END LOOP;\n"
                       "END;"));
    q->ParamByName(QStringLiteral("SIF")).SetAsString(QStringLiteral("1234"));
    q->ExecSQL();
    // The body adds lots 601, 602 and 604, which carry '1234' too. A cursor that picked up rows
    // added during the loop would return them as well, and the list would be longer.
    EXPECT_EQ(seen, (QVariantList{501, 502, 504}));
    // Lots 501, 502 and 504 carried '1234' before the loop, and each of them added one more.
    EXPECT_EQ(
        plant.value(QStringLiteral("SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA WHERE CODIGO_SIF = '1234'"))
            .toInt(),
        6);
}

TEST_F(CursorLoopRun, ALoopWithoutRowsOrBodyRunsNothing) {
    auto none = query(
        QStringLiteral("BEGIN FOR R IN (SELECT ID_LOTE_ENTRADA FROM VORKA_PCP.LOTE_ENTRADA WHERE 1 = 0) "
                       "LOOP DELETE VORKA_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = R.ID_LOTE_ENTRADA; "
                       "END LOOP; END;"));
    none->ExecSQL();
    auto empty =
        query(QStringLiteral("BEGIN FOR R IN (SELECT ID_LOTE_ENTRADA FROM VORKA_PCP.LOTE_ENTRADA) LOOP "
                             "END LOOP; END;"));
    empty->ExecSQL();
    // The fixture's four lots are still there: the first block has a DELETE but no row to run it
    // for, the second has rows but no statement.
    EXPECT_EQ(plant.value(QStringLiteral("SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA")).toInt(), 4);
}

TEST_F(CursorLoopRun, AColumnTheSelectDoesNotHaveIsAnError) {
    // CODIGO_SIF is a column of the table but is not in the loop's select, and R reaches just the
    // columns that were selected.
    auto q =
        query(QStringLiteral("BEGIN FOR R IN (SELECT ID_LOTE_ENTRADA FROM VORKA_PCP.LOTE_ENTRADA) LOOP "
                             "UPDATE VORKA_PCP.LOTE_ENTRADA SET CODIGO_SIF = R.CODIGO_SIF; END LOOP; END;"));
    try {
        q->ExecSQL();
        FAIL();
    } catch (const EDatabaseError& error) {
        EXPECT_TRUE(
            error.message().contains(QStringLiteral("CODIGO_SIF is not a column of the loop's select")))
            << error.what();
    }
    EXPECT_EQ(stamp(501), "-");
}

} // namespace
