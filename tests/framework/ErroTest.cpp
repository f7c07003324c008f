/*
 * Raises errors the way running code does and checks what the user gets to see. An exception
 * thrown inside platform::Guarded ends either in the F_Erro form, with a user text fetched from
 * the database, or, when the message contains CTB_ONLINE, in the list of accounting
 * inconsistencies. Forms open while raise is still running, so each test prepares its modal script
 * first. The host's statement log is the shared record: tests script failures in it and read from
 * it which statements ran.
 */
#include "framework/U_Erro.h"
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/base/Services.h"
#include "platform/data/DatabaseError.h"
#include "platform/report/banded/BandedPage.h"
#include "platform/ui/Application.h"
#include "support/ScriptedModals.h"
#include "support/TestHost.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace plant;

namespace {

class ErroTest : public ::testing::Test {
protected:
    // The log is cleared after the synchronisation, so that the counts and the last statement seen
    // by a test come from the test itself.
    void SetUp() override {
        host.DBSync();
        host.plant().log().clear();
    }
    // Guarded catches the exception and handles it on the spot. The call therefore returns
    // normally, after any form has been shown and closed, and the tests can check the results on
    // the next line.
    void raise(const QString& message) {
        platform::Guarded([&message] { throw platform::EDatabaseError(message); });
    }
    // Inserts one row directly in the table; only company and key vary. The date is a day number,
    // where 46000 is 09/12/2025.
    void inconsistency(int company, const QString& key) {
        host.plant().exec("INSERT INTO VORKA_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE, "
                          "ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES (?, 46000, ?, 'NF', '123', 'Conta sem "
                          "plano')",
                          {company, key});
    }
    int inconsistencies() {
        return host.plant().value("SELECT COUNT(*) FROM VORKA_FIS.INCONSISTENCIA_CONTABILIZACAO").toInt();
    }
    testsupport::TestHost host;
    // Replaces the clipboard service with one held in memory for as long as the fixture lives, so
    // the copied text can be read back without depending on the desktop's clipboard.
    platform::ScopedService<platform::Clipboard> clipboard{std::make_unique<platform::MemoryClipboard>()};
};

} // namespace

TEST_F(ErroTest, ShowsTheDatabasesUserTextAndCopiesBothTexts) {
    testsupport::ScriptedModals modals;
    modals.answerForm(platform::mrOk).answerForm(platform::mrOk);
    raise("ORA-20001: Lote bloqueado\nORA-06512: at line 1");
    raise("ORA-20002: Caixa já lida");
    EXPECT_EQ(modals.forms, (std::vector<QString>{"F_Erro", "F_Erro"}));
    EXPECT_EQ(
        host.plant().log().matching("select vorka.pkg_erro.mensagem_erro(:1) mensagem from dual").size(), 2u);
    // The whole technical message is bound, code included; finding the user text in it is left to
    // the database function.
    EXPECT_EQ(host.plant().log().entries().back().value("1"), "ORA-20002: Caixa já lida");

    // The form is still reachable after it was closed and holds the texts of the latest error, so
    // the copy shows ORA-20002 and nothing of the first one.
    F_Erro()->Copiarinformaestcnicas1Click();
    EXPECT_EQ(platform::clipboard().Text(), "****** Mensagem Exibida ******\nCaixa já lida\n\n"
                                            "****** Mensagem Técnica ******\nORA-20002: Caixa já lida");
}

TEST_F(ErroTest, EnterClosesTheErrorForm) {
    testsupport::ScriptedModals modals;
    modals.onForm([](platform::Form& form) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // The key goes to the memo, which must not keep Enter for itself. The callback returns
        // mrNone, so the mrOk checked below has to come from the form's own key handling.
        QApplication::sendEvent(dynamic_cast<TF_Erro&>(form).Memo1, &enter);
        return platform::mrNone;
    });
    raise("ORA-20001: Lote bloqueado");
    EXPECT_EQ(F_Erro()->ModalResult(), platform::mrOk);
}

TEST_F(ErroTest, KeepsTheLineBreaksOfTheUserText) {
    testsupport::ScriptedModals modals;
    QString shown;
    // The text is read while the form is open and before the button is clicked, since the click
    // ends the dialog.
    modals.onForm([&shown](platform::Form& form) {
        shown = dynamic_cast<TF_Erro&>(form).Memo1->toPlainText();
        dynamic_cast<TF_Erro&>(form).SpeedButton1Click();
        return platform::mrNone;
    });
    raise("ORA-20001: Primeira linha\nSegunda linha");
    EXPECT_EQ(shown, "Primeira linha\nSegunda linha");
}

TEST_F(ErroTest, AFailingTranslationShowsTheTechnicalMessage) {
    // Makes the statement that asks for the user text fail. The form must then fall back to the
    // original message in full, with its code, and must not show the failure of the lookup.
    host.plant().log().scriptError("mensagem_erro", "ORA-03113: end-of-file on communication channel");
    testsupport::ScriptedModals modals;
    QString shown;
    modals.onForm([&shown](platform::Form& form) {
        shown = dynamic_cast<TF_Erro&>(form).Memo1->toPlainText();
        return platform::mrOk;
    });
    raise("ORA-20001: Lote bloqueado");
    EXPECT_EQ(shown, "ORA-20001: Lote bloqueado");
}

TEST_F(ErroTest, AccountingErrorsShowTheInconsistencyListAndEmptyIt) {
    inconsistency(1, "A1");
    inconsistency(1, "A2");
    testsupport::ScriptedModals modals;
    int rows = 0;
    QString total, caption;
    modals.onForm([&](platform::Form& form) {
        // All values are copied out here because the form no longer exists once raise returns; its
        // global pointer is expected to be null then.
        auto& list = dynamic_cast<TF_ProcessarContabilizacaoInconsistencia&>(form);
        rows = list.Q_Inconsistencia.RecordCount();
        total = list.lblTotal->text();
        caption = list.Caption();
        return platform::mrOk;
    });
    raise("ORA-20999: falha CTB_ONLINE no lançamento");
    EXPECT_EQ(modals.forms, std::vector<QString>{"F_ProcessarContabilizacaoInconsistencia"});
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(total, "Total:2");
    EXPECT_EQ(caption, "Inconsistências Contábeis");
    EXPECT_EQ(inconsistencies(), 0);
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
    // The inconsistencies are stored before the list is shown and cleared as the very last
    // statement, after it was closed. The user text is never asked for on this path.
    const QStringList texts = host.plant().log().texts();
    EXPECT_TRUE(texts.contains("BEGIN  VORKA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;"));
    EXPECT_EQ(texts.last(), "BEGIN  VORKA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
                            "VORKA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
    EXPECT_TRUE(host.plant().log().matching("mensagem_erro").empty());
}

TEST_F(ErroTest, TheListsReportCarriesCompanyPeriodColumnsRowsAndFullDescriptions) {
    host.plant().exec(
        "INSERT INTO VORKA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico Vale')");
    // The phrase has 25 characters with its blank; 15 times, less the last blank, makes 374. That
    // is well past the 250 checked at the end, so a shortened description would be noticed.
    const QString longDescription = QString("Conta contábil sem plano ").repeated(15).trimmed();
    host.plant().exec(
        "INSERT INTO VORKA_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, "
        "DOCUMENTO, DESCRICAO_ERRO) VALUES (1, 46000, 'K-77', 'NFE', '4455', ?)",
        {longDescription});
    // Day 46010 is 19/12/2025 and .5 is noon. The clock has to be fixed before the form is built,
    // because the period is already set after construction. It follows the clock and not the row,
    // whose date lies ten days earlier.
    platform::ScopedService<platform::Clock> clock(std::make_unique<platform::FixedClock>(46010.5));
    TF_ProcessarContabilizacaoInconsistencia list(nullptr);
    EXPECT_EQ(list.sEmpresaContabil, "FRIGORÍFICO VALE");
    EXPECT_EQ(list.sPeriodoContabil, "19/12/2025 a 19/12/2025");
    // Opens the query first; the report prepared next prints the rows it finds there.
    list.Reabre();
    list.Relatorio.Prepare();
    ASSERT_EQ(list.Relatorio.PageCount(), 1);
    QStringList texts;
    // Only text operations are collected. Labels and short values must match one printed text
    // exactly, while the long description is searched in the joined string, where a "|" between
    // two pieces would keep it from being found.
    for (const auto& op : list.Relatorio.Pages().front().ops)
        if (op.kind == platform::banded::PageOp::Kind::Text)
            texts << op.text;
    const QString all = texts.join("|");
    for (const char* expected : {"Relação Inconsistências Contabilização", "Empresa:", "FRIGORÍFICO VALE",
                                 "Período:", "19/12/2025 a 19/12/2025", "Espécie", "Documento", "Descrição",
                                 "Data", "Chave", "K-77", "NFE", "4455", "Emissão:", "Pag.:"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << " in " << all.toStdString();
    EXPECT_TRUE(all.contains(longDescription)) << "the report prints the whole description";
    EXPECT_GT(longDescription.size(), 250);
}

TEST_F(ErroTest, TheListIsAStandAloneFormWithPrintBeforeExitAndEscClosesIt) {
    inconsistency(1, "A1");
    TF_ProcessarContabilizacaoInconsistencia list(nullptr);
    list.Reabre();
    QStringList buttons;
    // Toolbar entries whose widget is not a tool button are passed over, and the order of the rest
    // is the order on screen.
    for (QAction* item : list.ToolBar1->actions())
        if (auto* button = qobject_cast<QToolButton*>(list.ToolBar1->widgetForAction(item)))
            buttons << button->text();
    EXPECT_EQ(buttons, QStringList({"&Imprime", "&Sair"}));
    EXPECT_EQ(list.B_Imprime->toolTip(), "Imprimir o relatório");
    testsupport::ScriptedModals modals;
    modals.onForm([&](platform::Form&) {
        list.DBGrid1->setFocus();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        // Esc is sent to the grid, which has the focus when the list is in use. As the callback
        // returns mrNone, the mrCancel below can only come from the form closing itself.
        QApplication::sendEvent(list.DBGrid1, &esc);
        return platform::mrNone;
    });
    EXPECT_EQ(list.ShowModal(), platform::mrCancel);
}

// With no rows there is nothing to list and no form opens, but the clearing statement still runs.
TEST_F(ErroTest, AnAccountingErrorWithoutInconsistenciesShowsNothing) {
    testsupport::ScriptedModals modals;
    raise("CTB_ONLINE");
    EXPECT_TRUE(modals.forms.empty());
    EXPECT_TRUE(host.plant().log().texts().last().contains("zera_inconsistencia"));
}

TEST_F(ErroTest, TheListIsEmptiedEvenWhenReadingItFails) {
    inconsistency(1, "A1");
    // The text ends in the alias "i", so it hits the query that reads the list. The count used by
    // this test and the final DELETE name the table without that alias and still work, which lets
    // the test see that the table was emptied.
    host.plant().log().scriptError("inconsistencia_contabilizacao i",
                                   "ORA-00942: table or view does not exist");
    testsupport::ScriptedModals modals;
    modals.acceptUnscriptedMessages();
    raise("CTB_ONLINE");
    EXPECT_TRUE(modals.forms.empty());
    EXPECT_EQ(inconsistencies(), 0);
    // The second error left the handler as a plain message instead of crossing the event loop.
    EXPECT_TRUE(modals.messageTexts().join("|").contains("ORA-00942"))
        << modals.messageTexts().join("|").toStdString();
}

TEST_F(ErroTest, TheSilentAbortShowsNothing) {
    testsupport::ScriptedModals modals;
    // Abort ends an operation without being an error to report, so neither a form nor a message
    // may appear.
    platform::Guarded([] { platform::Abort(); });
    EXPECT_TRUE(modals.forms.empty());
    EXPECT_TRUE(modals.messages.empty());
}
