/*
 * Checks the database, integration, text and form helpers shared by the program. The database
 * tests run against TestHost, whose statement log records the text, the bound values and the
 * commits of what was sent, so they verify the exact SQL as well as the result. VorkaTest empties
 * that log after setting up, and IntegrationTest adds an interface record and a registered handler
 * that plays the stored procedure. The text and form tests at the end need no TestHost.
 */
#include "core/U_VORKA.h"

#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Services.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Query.h"
#include "platform/data/SchemaNames.h"
#include "platform/data/StandIns.h"
#include "platform/ui/NumEdit.h"
#include "support/ScriptedModals.h"
#include "support/TestHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace plant;

namespace {

class VorkaTest : public ::testing::Test {
protected:
    // DBSync may itself send statements, so the log is cleared after it; otherwise the tests that
    // look at the first entry or count commits would see those of the set-up.
    void SetUp() override {
        host.DBSync();
        host.plant().log().clear();
    }
    testsupport::PlantDatabase& db() { return host.plant(); }
    testsupport::StatementLog& log() { return host.plant().log(); }

    testsupport::TestHost host;
};

} // namespace

TEST_F(VorkaTest, BuscaValorAddsTheConditionLineOnlyWhenGiven) {
    db().exec("INSERT INTO VORKA_VEN.ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (7, 1), (8, 0)");
    // The number is bound as a parameter and logged as text, hence "7" below.
    EXPECT_EQ(BuscaValor("VORKA_VEN.ENTIDADE", "ATIVA", "ID_ENTIDADE", "", 7).toInt(), 1);
    EXPECT_EQ(log().entries().back().text, "SELECT ATIVA FROM VORKA_VEN.ENTIDADE WHERE ID_ENTIDADE = :1");
    EXPECT_EQ(log().entries().back().value("1"), "7");

    // Entity 8 exists but is inactive, so the added condition filters it out and the answer is
    // null, as for a missing row.
    EXPECT_TRUE(BuscaValor("VORKA_VEN.ENTIDADE", "ATIVA", "ID_ENTIDADE", "ATIVA = 1", 8).isNull());
    EXPECT_EQ(log().entries().back().text,
              "SELECT ATIVA FROM VORKA_VEN.ENTIDADE WHERE ID_ENTIDADE = :1\nAND (ATIVA = 1)");
}

TEST_F(VorkaTest, ValorConfiguracaoIsNullWithoutARowAndFailsOnAnUnknownColumn) {
    EXPECT_TRUE(ValorConfiguracao("GERAR_ESTOQUE_ABATE").isNull());
    db().exec(
        "INSERT INTO VORKA.CONFIG_VORKA (GERAR_ESTOQUE_ABATE, TIPO_DOCUMENTO_RECEPCAO) VALUES (1, NULL)");
    EXPECT_EQ(ValorConfiguracao("GERAR_ESTOQUE_ABATE").toInt(), 1);
    // A null column gives the same answer as a missing row, so a caller can't tell the two apart.
    EXPECT_TRUE(ValorConfiguracao("TIPO_DOCUMENTO_RECEPCAO").isNull());
    EXPECT_EQ(log().entries().back().text, "SELECT TIPO_DOCUMENTO_RECEPCAO FROM VORKA.CONFIG_VORKA");
    EXPECT_THROW(ValorConfiguracao("NAO_EXISTE"), platform::EDatabaseError);
    // a name that is not a configuration column never reaches the database
    const size_t before = log().entries().size();
    EXPECT_THROW(ValorConfiguracao("GERAR_ESTOQUE_ABATE FROM VORKA.CONFIG_VORKA UNION SELECT RAZAO_SOCIAL"),
                 platform::EDatabaseError);
    EXPECT_EQ(log().entries().size(), before);
    // The name check ignores case.
    EXPECT_EQ(ValorConfiguracao("gerar_estoque_abate").toInt(), 1);
}

TEST_F(VorkaTest, CompanyRoutines) {
    db().exec("INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Frigorífico Vale')");
    // The current company is taken from the database session, not from a table.
    db().session().setValue("EMPRESA", 2);
    EXPECT_EQ(EmpresaAtual().toInt(), 2);
    // The name is upper-cased, accented letters included.
    EXPECT_EQ(NomeEmpresa(2), "FRIGORÍFICO VALE");
    // Zero and negative codes stand for all companies, while an unknown positive code gives an
    // empty name.
    EXPECT_EQ(NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(NomeEmpresa(-1), "<Todas>");
    EXPECT_EQ(NomeEmpresa(9), "");
    EXPECT_EQ(LogotipoEmpresa(), nullptr); // null column: nothing, no error
}

TEST_F(VorkaTest, ServerClockKeepsTheFractionOfTheDay) {
    // Midnight, 18:00 (0.75 of a day) and one second past noon: dropping the time or its seconds
    // would fail at least one of them.
    const double cases[] = {45000.0, 45000.75, 45291.5 + platform::OneSecond};
    for (const double now : cases) {
        // The fixed clock decides what SYSDATE answers, and it is in force for this round only.
        platform::ScopedService<platform::Clock> clock(std::make_unique<platform::FixedClock>(now));
        // Converting a date to text or parts and back may lose the last bits of the double, so the
        // check allows a millisecond.
        EXPECT_NEAR(DataHoraServidor(), now, platform::OneMillisecond) << now;
    }
    EXPECT_EQ(log().entries().back().text, "SELECT SYSDATE \"Data\" FROM DUAL");
}

TEST_F(VorkaTest, ProximoSequencialTrimsTheNameAndNamesAMissingSequence) {
    // The blanks around the name must go, since it is placed in the SQL text itself. The second
    // call proves that both spellings reach the same sequence.
    EXPECT_EQ(ProximoSequencial("  vorka.sq_log_leitura_etiqueta "), 1);
    EXPECT_EQ(ProximoSequencial("vorka.sq_log_leitura_etiqueta"), 2);
    EXPECT_EQ(log().entries().front().text,
              "SELECT vorka.sq_log_leitura_etiqueta.NEXTVAL SEQUENCIAL FROM DUAL");
    try {
        ProximoSequencial(" vorka.sq_nao_existe ");
        FAIL() << "no error";
    } catch (const platform::EDatabaseError&) {
        FAIL() << "the database error must be replaced";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.message(), "Sequence vorka.sq_nao_existe não existe!");
    }
}

TEST_F(VorkaTest, EntidadeAtivaIsZeroWithoutARowOrValue) {
    // One active entity, one with a null flag and, by leaving out 3, one that does not exist.
    db().exec("INSERT INTO VORKA_VEN.ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (1, 1), (2, NULL)");
    EXPECT_EQ(EntidadeAtiva(1), 1);
    EXPECT_EQ(EntidadeAtiva(2), 0);
    EXPECT_EQ(EntidadeAtiva(3), 0);
}

TEST_F(VorkaTest, InsereClausulaInChoosesTheColumnByTheValuesType) {
    struct Case {
        QVariant value;
        const char* columnLine; // nullptr: refused
        const char* boundText;
    };
    // The type held by the QVariant decides, not its value: 5 is refused as qlonglong although 15
    // is accepted as int. Numbers are bound with a decimal comma and dates as day, month and year,
    // so 12.5 is sent as "12,5".
    const Case cases[] = {
        {QVariant(int(15)), "NUMERO ) ", "15"},
        {QVariant::fromValue(short(3)), "NUMERO ) ", "3"},
        {QVariant::fromValue(uchar(200)), "NUMERO ) ", "200"},
        {QVariant(12.5), "NUMERO ) ", "12,5"},
        {QVariant(2.5f), "NUMERO ) ", "2,5"},
        {QVariant(QDate(2026, 3, 4)), "DATA )", "04/03/2026"},
        {QVariant(QString("PED-1")), "CARACTER ) ", "PED-1"},
        {QVariant(QByteArray("AB")), "CARACTER ) ", "AB"},
        {QVariant(true), nullptr, nullptr},
        {QVariant(qlonglong(5)), nullptr, nullptr},
        {QVariant(uint(5)), nullptr, nullptr},
        {QVariant(qulonglong(5)), nullptr, nullptr},
        {QVariant(), nullptr, nullptr},
        // not numbers, and dates the calendar does not hold
        {QVariant(std::nan("")), nullptr, nullptr},
        {QVariant(HUGE_VAL), nullptr, nullptr},
        {QVariant(-std::numeric_limits<float>::infinity()), nullptr, nullptr},
        {QVariant(QDate()), nullptr, nullptr},
        {QVariant(QDate(2026, 2, 30)), nullptr, nullptr},
        {QVariant(QDate(10000, 1, 1)), nullptr, nullptr},
        {QVariant(QDate(-1, 12, 31)), nullptr, nullptr},
        {QVariant(QDateTime()), nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // Clearing in each round lets the checks below count the statements of this case alone.
        log().clear();
        if (!c.columnLine) {
            try {
                InsereClausulaIn(4, c.value);
                // ADD_FAILURE does not leave the function, so the remaining cases still run.
                ADD_FAILURE() << "accepted " << c.value.typeName();
            } catch (const platform::Exception& e) {
                EXPECT_EQ(e.message(), "Tipo de dado inválido!");
            }
            EXPECT_TRUE(log().entries().empty()) << "nothing is written";
            continue;
        }
        InsereClausulaIn(4, c.value);
        ASSERT_EQ(log().entries().size(), 1u);
        const auto& sent = log().entries().front();
        // The comparison covers blanks and line breaks too, so a change in the layout of the
        // statement fails here.
        EXPECT_EQ(sent.text, QString("INSERT INTO VORKA.CLAUSULA_IN ( CHAVE , \n") + c.columnLine +
                                 "\nVALUES ( :CHAVE , :DADOS )")
            << c.value.typeName();
        EXPECT_EQ(sent.value("CHAVE"), "4");
        EXPECT_EQ(sent.value("DADOS"), c.boundText) << c.value.typeName();
    }
}

TEST_F(VorkaTest, LimpaClausulaInClearsOnlyItsKey) {
    // Key 0 gets two rows with 10 and key 1 one row with 11, so the test shows that all rows of a
    // key go and that the neighbour stays.
    for (int key : {0, 0, 1})
        InsereClausulaIn(key, 10 + key);
    LimpaClausulaIn(0);
    EXPECT_EQ(db().value("SELECT COUNT(*) FROM VORKA.CLAUSULA_IN WHERE CHAVE = 0").toInt(), 0);
    EXPECT_EQ(db().value("SELECT NUMERO FROM VORKA.CLAUSULA_IN WHERE CHAVE = 1").toInt(), 11);
    EXPECT_EQ(log().entries().back().text, "DELETE VORKA.CLAUSULA_IN WHERE CHAVE = :Chave");
}

TEST_F(VorkaTest, IntegrationSwitches) {
    // The switch needs both a matching record and an address: it is off without a row, off with a
    // null URL and on once the URL is filled.
    EXPECT_FALSE(IntegracaoProtheusAtiva());
    db().exec("INSERT INTO VORKA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) VALUES (1, 'Api "
              "Protheus', NULL)");
    EXPECT_FALSE(IntegracaoProtheusAtiva());
    db().exec("UPDATE VORKA_MAT.INTEGRACAO_API SET URL = 'http://erp'");
    EXPECT_TRUE(IntegracaoProtheusAtiva());
    db().exec(
        "INSERT INTO VORKA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, "
        "STORED_PROCEDURE) VALUES (1, 1, 'RecepcaoProduto', 'VORKA_MAT.PKG_PROTHEUS.RECEPCAO')");
    // The interface is stored as 'Api Protheus' and the resource in mixed case, so this lookup
    // accepts part of the interface name and ignores case.
    EXPECT_TRUE(PossuiRecursoIntegracao("protheus", "RECEPCAOPRODUTO"));
    EXPECT_FALSE(PossuiRecursoIntegracao("outra", "RECEPCAOPRODUTO"));
    EXPECT_FALSE(PossuiRecursoIntegracao("protheus", "ABATE"));
}

namespace {

class IntegrationTest : public VorkaTest {
protected:
    // The base set-up must run first, because it prepares the database that receives the interface
    // record.
    void SetUp() override {
        VorkaTest::SetUp();
        db().exec("INSERT INTO VORKA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) VALUES (1, "
                  "'PROTHEUS', 'x')");
        // The handler records its arguments before it decides to fail, so a failing call is
        // counted as well. The key "falha" triggers the error.
        platform::RegisterStandIn("VORKA_MAT.PKG_TESTE_INTEGRACAO.EXECUTA",
                                  [this](platform::StandInContext&, const QVariantList& args) {
                                      calls.push_back(args);
                                      if (args.value(0).toString() == "falha")
                                          throw platform::EDatabaseError("ORA-20005: Produto sem grupo");
                                      return QVariant();
                                  });
    }
    // The registration outlives the fixture and the handler holds its this pointer, so it is
    // replaced by one that captures nothing before the object goes away.
    void TearDown() override {
        platform::RegisterStandIn("VORKA_MAT.PKG_TESTE_INTEGRACAO.EXECUTA",
                                  [](platform::StandInContext&, const QVariantList&) { return QVariant(); });
    }
    // Every resource belongs to interface 1, and the counter gives each row a new id.
    void resource(const QString& name, const QString& procedure) {
        db().exec("INSERT INTO VORKA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
                  "NOME_RECURSO, STORED_PROCEDURE) VALUES (?, 1, ?, ?)",
                  {++nextId, name, procedure});
    }
    std::vector<QVariantList> calls;
    int nextId = 0;
};

} // namespace

TEST_F(IntegrationTest, RunsTheResourcesProcedureWithTheKeyAndTheOperationLetter) {
    resource("RECEPCAOPRODUTO", "VORKA_MAT.PKG_TESTE_INTEGRACAO.EXECUTA");
    resource("RECLASSIFICACAO", "VORKA_MAT.PKG_TESTE_INTEGRACAO.EXECUTA");
    // 0, 1 and 2 become the letters for insert, update and delete. An unknown operation such as 7
    // still runs the procedure, with an empty letter.
    const std::pair<quint8, QString> operations[] = {{0, "I"}, {1, "U"}, {2, "D"}, {7, ""}};
    for (const auto& [operation, letter] : operations) {
        calls.clear();
        // The apostrophe in the key must arrive unchanged, which it would not if the key were
        // pasted into the statement between quotes.
        EXPECT_TRUE(ExecutaRecursoIntegracao(TRecursoIntegracaoProtheus::riRECEPCAOPRODUTO, "O'Brien 12",
                                             operation, "ignorado"));
        ASSERT_EQ(calls.size(), 1u);
        // This resource takes two arguments, so the additional text is dropped; RECLASSIFICACAO
        // below receives it as the third.
        EXPECT_EQ(calls[0].size(), 2);
        EXPECT_EQ(calls[0].value(0).toString(), "O'Brien 12");
        EXPECT_EQ(calls[0].value(1).toString(), letter) << int(operation);
    }
    calls.clear();
    EXPECT_TRUE(ExecutaRecursoIntegracao(TRecursoIntegracaoProtheus::riRECLASSIFICACAO, "9", 1, "lote 3"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].value(2).toString(), "lote 3");
}

TEST_F(IntegrationTest, AMissingResourceOrAFailingProcedureIsShownAndAnswersFalse) {
    testsupport::ScriptedModals modals;
    // One answer is queued for each of the three calls that are expected to fail.
    modals.answerMessage(platform::mrOk).answerMessage(platform::mrOk).answerMessage(platform::mrOk);
    EXPECT_FALSE(ExecutaRecursoIntegracao(TRecursoIntegracaoProtheus::riABATE, "1", 0, ""));
    // PossuiRecursoIntegracao ignores case, but running a resource does not, so this lower-case
    // row is not found.
    resource("recepcaoproduto", "VORKA_MAT.PKG_TESTE_INTEGRACAO.EXECUTA"); // the name compares exactly
    EXPECT_FALSE(ExecutaRecursoIntegracao(TRecursoIntegracaoProtheus::riRECEPCAOPRODUTO, "1", 0, ""));
    resource("DESOSSA", "VORKA_MAT.PKG_TESTE_INTEGRACAO.EXECUTA");
    EXPECT_FALSE(ExecutaRecursoIntegracao(TRecursoIntegracaoProtheus::riDESOSSA, "falha", 0, ""));
    ASSERT_EQ(modals.messages.size(), 3u);
    EXPECT_EQ(modals.messages[0].text,
              "Recurso (ABATE) não lozalizado no Console de Integração. Por favor verifique.");
    EXPECT_EQ(modals.messages[1].text,
              "Recurso (RECEPCAOPRODUTO) não lozalizado no Console de Integração. Por favor verifique.");
    // The text of the database error has to reach the user, as it names the cause.
    EXPECT_TRUE(modals.messages[2].text.contains("Produto sem grupo"));
    EXPECT_EQ(modals.messages[2].type, platform::MsgDlgType::Information);
}

TEST_F(IntegrationTest, OnlyAPlainQualifiedProcedureNameIsRun) {
    // The procedure name comes from a table and becomes part of the statement text, so anything
    // beyond plain identifiers joined by dots is refused: arguments, a second statement, four
    // parts, an empty part or a leading digit.
    const char* refused[] = {"X; DELETE VORKA.CLAUSULA_IN", "PKG.PROC('a')", "A.B.C.D", "", "1PROC", "A..B"};
    for (const char* name : refused) {
        // The row of the previous round must go, or the lookup could find that one instead.
        db().exec("DELETE FROM VORKA_MAT.INTEGRACAO_RECURSO");
        resource("PRODUTO", name);
        log().clear();
        testsupport::ScriptedModals modals;
        modals.answerMessage(platform::mrOk);
        EXPECT_FALSE(ExecutaRecursoIntegracao(TRecursoIntegracaoProtheus::riPRODUTO, "1", 0, "")) << name;
        // The answer false alone could also mean that the procedure ran and failed; the empty
        // match proves that no block was sent.
        EXPECT_EQ(log().matching("BEGIN").size(), 0u) << name;
    }
    // One to three parts are accepted, and $, _ and # may occur in them.
    for (const char* name : {"PROC", "PKG.PROC", "VORKA_MAT.PKG$X.P_1#"})
        EXPECT_TRUE(IdentificadorQualificado(name)) << name;
}

TEST_F(VorkaTest, LabelReadLogWritesOneRowAndCommits) {
    db().session().setValue("USER", "operador");
    GravaLogLeituraEtiqueta("REC-10", "7891234", "DOCA1", TLogEtiquetaProcesso::RECEPCAO);
    // The routine commits by itself, so it also ends whatever its caller has pending in that
    // transaction.
    EXPECT_EQ(log().commits(), 1);
    const testsupport::LoggedStatement sent = log().matching("log_leitura_etiqueta").front();
    EXPECT_EQ(sent.value("processo"), "RECEPCAO");
    QSqlQuery q(host.host());
    // This query goes straight to the underlying connection, so the schema names are mapped here
    // by hand.
    ASSERT_TRUE(q.exec(platform::MapPlantNames(
        QStringLiteral("SELECT ID_LOG_LEITURA_ETIQUETA, USUARIO, TERMINAL, CODBAR, CHAVE, PROCESSO "
                       "FROM VORKA.LOG_LEITURA_ETIQUETA"))));
    ASSERT_TRUE(q.next());
    // The id is 1 because the sequence starts afresh with each test.
    EXPECT_EQ(q.value(0).toInt(), 1);
    // The user comes from the session and is stored in capitals.
    EXPECT_EQ(q.value(1).toString(), "OPERADOR");
    EXPECT_EQ(q.value(2).toString(), "DOCA1");
    EXPECT_EQ(q.value(3).toString(), "7891234");
    EXPECT_EQ(q.value(4).toString(), "REC-10");
    EXPECT_EQ(q.value(5).toString(), "RECEPCAO");
}

TEST_F(VorkaTest, RegistraUsoLayoutCallsTheProcedureOnTheNamedDatabase) {
    RegistraUsoLayout("data_base", 42);
    EXPECT_EQ(log().entries().back().text,
              " begin \n   vorka_ven.pkg_layout_exp.setar_data_utilizacao(:id_layout_exp); \n end; ");
    // The value left in the session shows that the procedure really received 42.
    EXPECT_EQ(db().session().value("LAYOUT_EXP_UTILIZADO").toInt(), 42);
    // Unlike the label log, this routine leaves the commit to its caller.
    EXPECT_EQ(log().commits(), 0);
    // A database name that is not known raises an error and is not replaced by a default
    // connection.
    EXPECT_THROW(RegistraUsoLayout("outro_banco", 1), platform::EDatabaseError);
}

TEST_F(VorkaTest, RegistroAlterado) {
    EXPECT_FALSE(RegistroAlterado(nullptr));
    db().exec("INSERT INTO VORKA_VEN.ENTIDADE (ID_ENTIDADE, ATIVA) VALUES (1, 1)");
    platform::Query q;
    q.SQL().Add("select id_entidade, ativa from vorka_ven.entidade");
    EXPECT_FALSE(RegistroAlterado(&q)); // closed
    q.Open();
    EXPECT_FALSE(RegistroAlterado(&q)); // browsing
    q.Edit();
    // Entering edit mode is not a change yet; only a field that was written counts.
    EXPECT_FALSE(RegistroAlterado(&q));
    q.FieldByName("ATIVA").SetAsInteger(0);
    EXPECT_TRUE(RegistroAlterado(&q));
    // Cancelling drops the change to ATIVA, so the append below starts without one.
    q.Cancel();
    q.Append();
    EXPECT_FALSE(RegistroAlterado(&q));
    q.FieldByName("ID_ENTIDADE").SetAsInteger(2);
    EXPECT_TRUE(RegistroAlterado(&q));
}

TEST(VorkaStation, NomeTerminalFollowsTheClientNameRule) {
    struct Case {
        const char* client;
        const char* expected;
    };
    // Names that are too short, contain the word Console, are the font name or hold a question
    // mark or ÿ give way to the station's own name. An accepted name is upper-cased and keeps its
    // trailing blank.
    const Case cases[] = {
        {"", "ESTACAO01"},         {"abc", "ESTACAO01"},           {"Console", "ESTACAO01"},
        {"Console ", "ESTACAO01"}, {"MS Sans Serif", "ESTACAO01"}, {"abc ", "ESTACAO01"},
        {"doca?1", "ESTACAO01"},   {"docaÿ1", "ESTACAO01"},        {"doca1 ", "DOCA1 "},
        {"balanca2", "BALANCA2"},
    };
    // The station's name is lower case here, which shows that the fallback is upper-cased too.
    platform::ScopedService<platform::StationIdentity> station(
        std::make_unique<platform::FixedStation>("", "estacao01"));
    // The variable belongs to the whole process, so it is put back at the end. The loop uses
    // EXPECT and not ASSERT, so a failing case can't skip that step.
    const QByteArray saved = qgetenv("CLIENTNAME");
    for (const Case& c : cases) {
        qputenv("CLIENTNAME", QString::fromUtf8(c.client).toLocal8Bit());
        EXPECT_EQ(NomeTerminal(), QString::fromUtf8(c.expected)) << c.client;
    }
    qputenv("CLIENTNAME", saved);
}

TEST(VorkaText, SubstituiTextoDoesNotRescanAndLeavesAnEmptyPatternAlone) {
    // The first two letters become "a" and the third is kept, giving "aa". A second pass over the
    // result would shrink it to "a".
    EXPECT_EQ(SubstituiTexto("aaa", "aa", "a"), "aa");
    EXPECT_EQ(SubstituiTexto("abc", "", "x"), "abc");
    EXPECT_EQ(SubstituiTexto("Abc abc", "abc", "x"), "Abc x");
}

TEST(VorkaText, SubstituiTextoSQLWorksLineByLine) {
    platform::Query q;
    // The last two lines hold ":E" and "MP", which would form the pattern if the lines were
    // joined; they must stay as they are.
    q.SQL().Assign({"select :EMP", "from t where a = :E", "MP"});
    SubstituiTextoSQL(q, ":EMP", "1");
    EXPECT_EQ(q.SQL().Lines(), (QStringList{"select 1", "from t where a = :E", "MP"}));
}

TEST(VorkaText, JuntaLinhas) {
    // Each line is trimmed and the lines are joined with one blank. The empty line counts as well,
    // hence two blanks between a and b.
    EXPECT_EQ(JuntaLinhas("  a \r\n\r\n b  \r\n"), "a  b");
    EXPECT_EQ(JuntaLinhas("um\ndois\rtres"), "um dois tres");
    EXPECT_EQ(JuntaLinhas(""), "");
}

TEST(VorkaText, HexParaTextoReadsUtf16LittleEndian) {
    // Four digits make one character with the low byte first: 4100 is code 0041, the letter A.
    EXPECT_EQ(HexParaTexto("41004200"), "AB");
    EXPECT_EQ(HexParaTexto("E700"), QString::fromUtf8("ç"));
    EXPECT_EQ(HexParaTexto("410042004"), "AB"); // a last odd digit is ignored
    EXPECT_EQ(HexParaTexto(""), "");
}

TEST(VorkaText, IIf) {
    EXPECT_EQ(IIf(true, 1, 2).toInt(), 1);
    // The condition is converted to bool, so 0 selects the second value.
    EXPECT_EQ(IIf(0, "a", "b").toString(), "b");
}

TEST(VorkaForm, HabilitaControlesLocksEditsAndDisablesControlsThroughContainers) {
    // The form owns its children and lives on the stack, so nothing has to be deleted here.
    QWidget form;
    auto* edit = new QLineEdit(&form);
    auto* panel = new QWidget(&form);
    auto* inner = new QLineEdit(panel);
    auto* button = new QPushButton(panel);
    auto* check = new QCheckBox(panel);
    auto* combo = new QComboBox(panel);
    auto* grid = new QTableView(&form);
    auto* number = new platform::TNumEdit(panel);
    HabilitaControles(&form, false);
    EXPECT_FALSE(number->isEnabled()) << "the numeric edit is disabled, not locked";
    EXPECT_FALSE(number->isReadOnly());
    EXPECT_TRUE(edit->isReadOnly());
    // The controls inside the panel are reached as well, although the panel itself is left alone.
    EXPECT_TRUE(inner->isReadOnly());
    // A locked edit stays enabled, so its text can still be selected and copied.
    EXPECT_TRUE(inner->isEnabled());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(check->isEnabled());
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_TRUE(panel->isEnabled()) << "containers are left as they are";
    // Switching back has to undo both ways of blocking, the read-only flag and the disabled state.
    HabilitaControles(&form, true);
    EXPECT_FALSE(inner->isReadOnly());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(grid->isEnabled());
}
