/*
 * Runs the search dialog against a small table and checks both the value it answers with and the
 * SQL it sends. A test queues handlers in ScriptedModals and then calls Open; the handler runs
 * while the dialog is shown, works its widgets and returns a modal result, where mrNone leaves the
 * outcome to what the dialog did itself. Handlers have to be queued before Open and are used in
 * the order given. The dialog comes from F_PesquisaGlobal5(), so its query text can still be read
 * after Open returns. The host's log gives the other evidence, with statement text and bound
 * values kept apart.
 */
#include "framework/U_PesquisaGlobal5.h"
#include "support/ScriptedModals.h"
#include "support/TestHost.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace plant;

namespace {

// The aliases are quoted, mixed-case and accented, so the dialog must quote them again in WHERE
// and ORDER BY; Oracle folds an unquoted name to upper case and would not find them.
const QString kProdutos =
    QStringLiteral("select codigo \"Código\", descricao \"Descrição\" from vorka.pesquisa_teste");

class PesquisaTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.DBSync();
        host.plant().exec("CREATE TABLE VORKA.PESQUISA_TESTE (CODIGO NUMBER, DESCRICAO VARCHAR2(50))");
        // The names are picked for the searches: two start with "Co", one ends in an accented
        // letter, and one holds both an apostrophe and a percent sign.
        const QList<QPair<int, QString>> rows = {
            {10, "Picanha"}, {20, "Alcatra"}, {30, "Costela"}, {40, "O'Brien 100%"}, {50, "Contra-filé"}};
        for (const auto& [code, name] : rows)
            host.plant().exec("INSERT INTO VORKA.PESQUISA_TESTE VALUES (?, ?)", {code, name});
        // Drops the setup statements, so that what a test finds in the log comes from the dialog.
        host.plant().log().clear();
    }
    TF_PesquisaGlobal5& dialog() { return *F_PesquisaGlobal5(); }
    // Column numbers count from 1: the result is taken from column 1 (Código), the search starts
    // on column 2 (Descrição), and 3 goes with the operator "Contendo".
    QVariant open(pgStyle style = pgStyle::pgWordSearch, const QString& order = {}) {
        return dialog().Open(kProdutos, 1, 2, 3, style, order);
    }
    // Types a word with the case option and operator, and searches.
    static void search(TF_PesquisaGlobal5& f, const QString& word, QRadioButton* option, int op = 2) {
        option->setChecked(true);
        f.ComboBox2->setCurrentIndex(op);
        // The text must be set before the click: B_Localiza is disabled while the word is empty,
        // and Qt ignores click() on a disabled button.
        f.Word_Search->setText(word);
        f.B_Localiza->click();
    }
    // Walks the dialog's own query, which moves its current row; the closing First() puts it back
    // on the first row. The codes come in the order of the query, so callers can check sorting
    // too.
    static QList<int> codes(TF_PesquisaGlobal5& f) {
        QList<int> result;
        for (f.Query.First(); !f.Query.Eof(); f.Query.Next())
            result << f.Query.Fields(0).AsInteger();
        f.Query.First();
        return result;
    }

    testsupport::TestHost host;
};

} // namespace

TEST_F(PesquisaTest, OpenWrapsTheSqlAndReturnsTheResultColumnOfTheChosenRow) {
    testsupport::ScriptedModals modals;
    QStringList lines;
    modals.onForm([&lines](platform::Form& form) {
        auto& f = dynamic_cast<TF_PesquisaGlobal5&>(form);
        lines = f.Query.SQL().Lines();
        f.DBGrid1->selectRow(1);
        f.B_OK->click();
        return platform::mrNone;
    });
    EXPECT_EQ(open(pgStyle::pgWordSearch, " Descrição ").toInt(), 50); // Alcatra, Contra-filé, ...
    EXPECT_EQ(lines, (QStringList{"SELECT * FROM (", kProdutos, ")", "/* Clausula WHERE */",
                                  "/* Clausula ORDER BY */", "ORDER BY \"Descrição\""}));
    // Open leaves the query closed but its SQL text in place, which the next test reads after the
    // dialog has ended.
    EXPECT_FALSE(dialog().Query.Active());
}

// An order field is an identifier: a double quote inside it is doubled, so the text stays valid
// SQL and the quote cannot close the name.
TEST_F(PesquisaTest, OrderFieldWithADoubleQuoteStaysOneIdentifier) {
    testsupport::ScriptedModals modals;
    modals.answerForm(platform::mrOk);
    // Inside a quoted SQL identifier two double quotes stand for one, so this column is named
    // Cod"igo, the form in which the order field is passed below.
    const QString sql = QStringLiteral("select codigo \"Cod\"\"igo\" from vorka.pesquisa_teste");
    EXPECT_EQ(dialog().Open(sql, 1, 1, 3, pgStyle::pgWordSearch, "Cod\"igo").toInt(), 10);
    // Index 5 follows the opening line, the inner SQL, the closing bracket and the two markers.
    EXPECT_EQ(dialog().Query.SQL().Lines().value(5), "ORDER BY \"Cod\"\"igo\"");
}

TEST_F(PesquisaTest, CancelAndEscAnswerNull) {
    testsupport::ScriptedModals modals;
    modals.onForm([](platform::Form& form) {
        dynamic_cast<TF_PesquisaGlobal5&>(form).B_Cancela->click();
        return platform::mrNone;
    });
    modals.onForm([](platform::Form& form) {
        auto& f = dynamic_cast<TF_PesquisaGlobal5&>(form);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Escape goes to the grid, not to the form, so this also covers the key being pressed
        // while the grid has the focus.
        QApplication::sendEvent(f.DBGrid1, &esc);
        return platform::mrNone;
    });
    EXPECT_TRUE(open().isNull());
    EXPECT_TRUE(open().isNull());
}

TEST_F(PesquisaTest, TheStyleShowsOrHidesTheWordSearchAndPreselectsColumnAndOperator) {
    testsupport::ScriptedModals modals;
    // Visibility has to be noted while the dialog is shown, since isVisible() is false for the
    // children of a hidden window. The handler therefore copies the states here and the checks
    // follow after Open.
    struct Seen {
        bool panel, localiza, pesquisar;
        QStringList columns;
        QString column, op;
    } seen{};
    auto look = [&seen](platform::Form& form) {
        auto& f = dynamic_cast<TF_PesquisaGlobal5&>(form);
        seen.panel = f.Panel1->isVisible();
        seen.localiza = f.B_Localiza->isVisible();
        seen.pesquisar = f.Pesquisar1->isEnabled();
        seen.columns.clear();
        for (int i = 0; i < f.ComboBox1->count(); ++i)
            seen.columns << f.ComboBox1->itemText(i);
        seen.column = f.ComboBox1->currentText();
        seen.op = f.ComboBox2->currentText();
        return platform::mrCancel;
    };
    modals.onForm(look);
    open(pgStyle::pgWordSearch);
    EXPECT_TRUE(seen.panel && seen.localiza && seen.pesquisar);
    EXPECT_EQ(seen.columns, (QStringList{"Código", "Descrição"}));
    EXPECT_EQ(seen.column, "Descrição");
    EXPECT_EQ(seen.op, "Contendo");
    modals.onForm(look);
    open(pgStyle::pgSingle);
    EXPECT_FALSE(seen.panel || seen.localiza || seen.pesquisar);
}

// The word is trimmed, turned to upper case and wrapped for "contains": "  cost " becomes %COST%,
// which matches only Costela. With a single hit the dialog closes by itself and Open answers 30,
// without a click on B_OK.
TEST_F(PesquisaTest, AWordSearchThatFindsOneRowClosesTheDialogWithIt) {
    testsupport::ScriptedModals modals;
    modals.onForm([this](platform::Form& form) {
        auto& f = dynamic_cast<TF_PesquisaGlobal5&>(form);
        search(f, "  cost ", f.RadioMaiuscula);
        return platform::mrNone;
    });
    EXPECT_EQ(open().toInt(), 30);
    // The last logged statement is the one the search ran; the unfiltered query of the opening
    // comes before it.
    const auto& sent = host.plant().log().entries().back();
    EXPECT_TRUE(sent.text.contains("/* Clausula WHERE */\nWHERE Upper(\"Descrição\") LIKE :PALAVRA_PESQUISA\n"
                                   "/* Clausula ORDER BY */"))
        << sent.text.toStdString();
    EXPECT_EQ(sent.value("PALAVRA_PESQUISA"), "%COST%");
}

TEST_F(PesquisaTest, CaseOptionsAndOperatorsBuildTheComparison) {
    struct Case {
        const char* word;
        const char* option;
        int op;
        const char* where;
        const char* value;
        QList<int> rows;
    };
    // The operator index decides where the wildcard goes: 0 gives CO%, 1 gives %é and 2 gives
    // %Co%, while 3, 4 and 8 compare the word as it is. RadioMaiuscula and RadioMinuscula convert
    // the word and wrap the column in the same function, so both sides match; RadioIdentico leaves
    // both alone. The row lists are in code order because the loop opens the dialog sorted by
    // Código.
    const QList<Case> cases = {
        {"co", "RadioMaiuscula", 0, "WHERE Upper(\"Descrição\") LIKE :PALAVRA_PESQUISA", "CO%", {30, 50}},
        {"É", "RadioMinuscula", 1, "WHERE Lower(\"Descrição\") LIKE :PALAVRA_PESQUISA", "%é", {50}},
        {"Co", "RadioIdentico", 2, "WHERE \"Descrição\" LIKE :PALAVRA_PESQUISA", "%Co%", {30, 50}},
        {"Alcatra", "RadioIdentico", 3, "WHERE \"Descrição\" = :PALAVRA_PESQUISA", "Alcatra", {20}},
        {"B", "RadioIdentico", 4, "WHERE \"Descrição\" < :PALAVRA_PESQUISA", "B", {20}},
        {"Costela",
         "RadioIdentico",
         8,
         "WHERE \"Descrição\" <> :PALAVRA_PESQUISA",
         "Costela",
         {10, 20, 40, 50}},
    };
    for (const Case& c : cases) {
        testsupport::ScriptedModals modals;
        QList<int> found;
        modals.onForm([&](platform::Form& form) {
            auto& f = dynamic_cast<TF_PesquisaGlobal5&>(form);
            search(f, QString::fromUtf8(c.word), f.Component<QRadioButton>(c.option), c.op);
            found = codes(f);
            return platform::mrCancel;
        });
        host.plant().log().clear();
        dialog().Open(kProdutos, 1, 2, 3, pgStyle::pgWordSearch, "Código");
        // Picks out the filtered statements by their parameter name. The ASSERT guards the back()
        // calls below, which need at least one entry.
        const auto opened = host.plant().log().matching("PALAVRA_PESQUISA");
        ASSERT_FALSE(opened.empty()) << c.word;
        EXPECT_TRUE(opened.back().text.contains(QString::fromUtf8(c.where)))
            << opened.back().text.toStdString();
        EXPECT_EQ(opened.back().value("PALAVRA_PESQUISA"), QString::fromUtf8(c.value));
        // A single hit closes the dialog during the search, so the rows are compared only where it
        // stays open.
        if (c.rows.size() != 1) {
            EXPECT_EQ(found, c.rows) << c.word;
        }
    }
}

// The word travels as a bound value, so its apostrophe needs no escaping, but LIKE still reads a
// percent sign in it as a wildcard: "%" is wrapped to "%%%" and finds all five rows.
TEST_F(PesquisaTest, AQuoteInTheWordIsComparedAsGivenAndAPercentStaysAWildcard) {
    testsupport::ScriptedModals modals;
    QList<int> percent;
    modals.onForm([](platform::Form& form) {
        auto& f = dynamic_cast<TF_PesquisaGlobal5&>(form);
        search(f, "o'brien", f.RadioMaiuscula);
        return platform::mrNone;
    });
    modals.onForm([&percent](platform::Form& form) {
        auto& f = dynamic_cast<TF_PesquisaGlobal5&>(form);
        search(f, "%", f.RadioIdentico);
        percent = codes(f);
        return platform::mrCancel;
    });
    EXPECT_EQ(open().toInt(), 40);
    // Looks for "brien" without the apostrophe, so the word would be noticed in the SQL text
    // whether its quote was doubled or not. This runs before the second open(), while the log
    // holds the first search only.
    for (const auto& sent : host.plant().log().entries())
        EXPECT_FALSE(sent.text.contains("brien", Qt::CaseInsensitive)) << sent.text.toStdString();
    open();
    EXPECT_EQ(percent, (QList<int>{10, 20, 30, 40, 50}));
}

TEST_F(PesquisaTest, ASecondSearchReplacesTheFirstAndATitleClickKeepsIt) {
    testsupport::ScriptedModals modals;
    QStringList lines;
    QList<int> ordered;
    modals.onForm([&](platform::Form& form) {
        auto& f = dynamic_cast<TF_PesquisaGlobal5&>(form);
        // "a" matches four of the five names, so the dialog stays open for the second search,
        // which leaves two.
        search(f, "a", f.RadioMaiuscula);
        search(f, "co", f.RadioMaiuscula);
        // Emits the header's signal directly in place of a mouse click; section 1 is Descrição.
        // The new order takes the place of "Código" and the WHERE line stays.
        f.DBGrid1->horizontalHeader()->sectionClicked(1);
        lines = f.Query.SQL().Lines();
        ordered = codes(f);
        return platform::mrCancel;
    });
    open(pgStyle::pgWordSearch, "Código");
    EXPECT_EQ(lines, (QStringList{"SELECT * FROM (", kProdutos, ")", "/* Clausula WHERE */",
                                  "WHERE Upper(\"Descrição\") LIKE :PALAVRA_PESQUISA",
                                  "/* Clausula ORDER BY */", "ORDER BY \"Descrição\""}));
    EXPECT_EQ(ordered, (QList<int>{50, 30})); // "Contra-filé" before "Costela"
}

TEST_F(PesquisaTest, RowIdIsNeitherShownNorOffered) {
    testsupport::ScriptedModals modals;
    QStringList columns;
    bool rowIdHidden = false;
    modals.onForm([&](platform::Form& form) {
        auto& f = dynamic_cast<TF_PesquisaGlobal5&>(form);
        for (int i = 0; i < f.ComboBox1->count(); ++i)
            columns << f.ComboBox1->itemText(i);
        // The column stays in the grid, hidden at index 0, but is left out of the combo box. Here
        // combo entry 0 therefore belongs to grid column 1, and the two indexes must not be mixed.
        rowIdHidden = f.DBGrid1->isColumnHidden(0);
        return platform::mrCancel;
    });
    // A column named ROWID, in any case (the embedded database has no Oracle ROWID of its own).
    dialog().Open("select codigo \"RowId\", codigo \"Código\" from vorka.pesquisa_teste", 2, 1, 3,
                  pgStyle::pgWordSearch, "");
    EXPECT_EQ(columns, QStringList{"Código"});
    EXPECT_TRUE(rowIdHidden);
}

// Needs no Open: the button follows the text of the edit as it changes. Clearing first makes the
// start independent of any text left in the dialog.
TEST_F(PesquisaTest, LocalizaIsEnabledOnlyWithAWord) {
    TF_PesquisaGlobal5& f = dialog();
    f.Word_Search->clear();
    EXPECT_FALSE(f.B_Localiza->isEnabled());
    f.Word_Search->setText("x");
    EXPECT_TRUE(f.B_Localiza->isEnabled());
    f.Word_Search->clear();
    EXPECT_FALSE(f.B_Localiza->isEnabled());
}
