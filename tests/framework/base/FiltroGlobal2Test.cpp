/*
 * Drives the filter dialog over a fixture table of four rows and checks the SQL it writes, the
 * values it binds and the rows that are left. Most tests go through filter(), which queues the
 * click on OK and then calls Filtro; ids() reads back the rows. On success the dialog puts a WHERE
 * clause between the SELECT and the ORDER BY of the table and sets OK. After a refused or failing
 * criterion, or a cancel, the SQL has to be line for line as before. The layout test shows the
 * dialog without running it.
 */
#include "DetailFixture.h"
#include "framework/U_FiltroGlobal2.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "support/ScriptedModals.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using namespace plant;

namespace {

// Walks the open query from the first row to the end and leaves it there. The numbers are sorted,
// so callers compare which rows were found, whatever the query's ordering.
QList<int> ids(platform::Query& query) {
    QList<int> list;
    for (query.First(); !query.Eof(); query.Next())
        list << static_cast<int>(query.FieldByName(QStringLiteral("ID")).AsInteger());
    std::sort(list.begin(), list.end());
    return list;
}

// Runs the filter dialog on the fixture's table with the criteria, confirmed with OK.
void filter(DetailFixture& f, TF_FiltroGlobal2& dialog, const TCriterios& criterios,
            testsupport::ScriptedModals& modals) {
    // The handler copies the criteria but refers to the dialog, which has to outlive Filtro. It
    // returns mrNone because the click on OK deals with the result itself. An exception from
    // Filtro passes through to the caller.
    modals.onForm([&dialog, criterios](platform::Form&) {
        dialog.SetCriterios(criterios);
        dialog.B_OK->click();
        return platform::mrNone;
    });
    dialog.Filtro(f.table);
}

} // namespace

// Each case has one criterion, the condition line it becomes, the values bound to FILTRO_1 and
// FILTRO_2, and the IDs found. The LIKE operators put the percent signs into the bound value, as
// in "Fr%". DENTRO splits its list at the comma, so "1, 4" becomes two parameters, and NULO leaves
// both values out. Spaces around a value are cut off, and "10,5" keeps its decimal comma.
TEST(FiltroGlobal2, EveryOperatorBindsItsValues) {
    // The day that row 2 has in DATA, as text. Its case lists no bound value, so only the
    // condition line and the row found are checked for it.
    const QString date = platform::DateToStr(45001);
    const struct {
        const char* campo;
        const char* operador;
        QString valor1;
        const char* valor2;
        const char* line;
        QStringList bound;
        QList<int> ids;
    } cases[] = {
        {"NOME", "IGUAL", "Costela", "", "\"NOME\" = :FILTRO_1", {"Costela"}, {2}},
        {"NOME", "DIFERENTE", " Costela ", "", "\"NOME\" <> :FILTRO_1", {"Costela"}, {1, 3, 4}},
        {"PESO", "MAIOR", "3", "", "\"PESO\" > :FILTRO_1", {"3"}, {1, 3}},
        {"PESO", "MAIOR IGUAL", "3", "", "\"PESO\" >= :FILTRO_1", {"3"}, {1, 2, 3}},
        {"PESO", "MENOR", "3", "", "\"PESO\" < :FILTRO_1", {"3"}, {4}},
        {"PESO", "MENOR IGUAL", "10,5", "", "\"PESO\" <= :FILTRO_1", {"10,5"}, {1, 2, 3, 4}},
        {"ID", "ENTRE", "1", "3", "\"ID\" BETWEEN :FILTRO_1 AND :FILTRO_2", {"1", "3"}, {1, 2, 3}},
        {"NOME", "INICIADO", "Fr", "", "\"NOME\" LIKE :FILTRO_1", {"Fr%"}, {3}},
        {"NOME", "FINALIZADO", "nha", "", "\"NOME\" LIKE :FILTRO_1", {"%nha"}, {3, 4}},
        {"NOME", "CONTENDO", "ost", "", "\"NOME\" LIKE :FILTRO_1", {"%ost%"}, {2}},
        {"DATA", "NULO", "x", "y", "\"DATA\" IS NULL", {}, {4}},
        {"ID", "DENTRO", "1, 4", "", "\"ID\" IN (:FILTRO_1, :FILTRO_2)", {"1", "4"}, {1, 4}},
        {"DATA", "IGUAL", date, "", "\"DATA\" = :FILTRO_1", {}, {2}},
        {"NOME", "IGUAL", "x' OR '1'='1", "", "\"NOME\" = :FILTRO_1", {"x' OR '1'='1"}, {}},
    };
    for (const auto& c : cases) {
        DetailFixture f;
        TF_FiltroGlobal2 dialog;
        testsupport::ScriptedModals modals;
        // Drops what the fixture has logged, so the search below finds only statements of this
        // case.
        f.db.log().clear();
        filter(f, dialog, {{"E", c.campo, c.operador, c.valor1, c.valor2}}, modals);
        ASSERT_TRUE(dialog.OK) << c.operador;
        const QStringList lines = f.table.SQL().Lines();
        EXPECT_EQ(lines.mid(1, 3), (QStringList{"/* Clausula WHERE */", "WHERE ", c.line})) << c.operador;
        EXPECT_EQ(lines.mid(4), (QStringList{"/* Clausula ORDER BY */", "ORDER BY ID"})) << c.operador;
        EXPECT_EQ(ids(f.table), c.ids) << c.operador;
        const auto opened = f.db.log().matching(QStringLiteral("ORDER BY ID"));
        // The last statement is read below, which needs at least one to be there.
        ASSERT_FALSE(opened.empty());
        for (int i = 0; i < c.bound.size(); ++i)
            EXPECT_EQ(opened.back().value(QStringLiteral("FILTRO_%1").arg(i + 1)), c.bound[i]) << c.operador;
        // The value may travel only as a parameter, not inside the statement. Values of one or two
        // characters are left out, since a "1" stands in the name FILTRO_1 anyway.
        if (c.valor1.trimmed().size() > 2) {
            EXPECT_FALSE(opened.back().text.contains(c.valor1.trimmed())) << c.operador;
        }
    }
}

// The first criterion's connector is not written, as nothing stands before it; OU becomes OR and E
// becomes AND, with the parameters numbered on through all three. SQL binds AND tighter than OR,
// so this reads as NOME starting with "C", or ID 4 with PESO above 1, which gives rows 2 and 4.
TEST(FiltroGlobal2, ConnectorsJoinTheConditions) {
    DetailFixture f;
    TF_FiltroGlobal2 dialog;
    testsupport::ScriptedModals modals;
    filter(
        f, dialog,
        {{"E", "NOME", "INICIADO", "C", ""}, {"OU", "ID", "IGUAL", "4", ""}, {"E", "PESO", "MAIOR", "1", ""}},
        modals);
    EXPECT_EQ(f.table.SQL().Lines().mid(3, 3),
              (QStringList{"\"NOME\" LIKE :FILTRO_1", "OR \"ID\" = :FILTRO_2", "AND \"PESO\" > :FILTRO_3"}));
    EXPECT_EQ(ids(f.table), (QList<int>{2, 4}));
}

TEST(FiltroGlobal2, ABadDateIsRefusedAndTheListStaysAsItWas) {
    DetailFixture f;
    const QStringList before = f.table.SQL().Lines();
    TF_FiltroGlobal2 dialog;
    testsupport::ScriptedModals modals;
    // Queued beforehand, because the message box comes up inside Filtro. After it Filtro raises
    // EAbort, and the table has to be still open with its old SQL.
    modals.answerMessage(platform::mrOk);
    EXPECT_THROW(filter(f, dialog, {{"E", "DATA", "IGUAL", "31/02/2024", ""}}, modals), platform::EAbort);
    EXPECT_EQ(modals.messageTexts(),
              QStringList{QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA")});
    EXPECT_EQ(f.table.SQL().Lines(), before);
    EXPECT_TRUE(f.table.Active());
    EXPECT_FALSE(dialog.OK);
}

TEST(FiltroGlobal2, AFailingTestQueryKeepsTheList) {
    DetailFixture f;
    const QStringList before = f.table.SQL().Lines();
    TF_FiltroGlobal2 dialog;
    testsupport::ScriptedModals modals;
    modals.answerMessage(platform::mrOk);
    // Makes a statement with "AND 1 = 0" fail. The dialog tries the criteria in such a statement
    // before the list takes them over. Unlike the bad date, this failure ends with the message,
    // and Filtro returns normally.
    f.db.log().scriptError(QStringLiteral("AND 1 = 0"), QStringLiteral("ORA-01722: invalid number"));
    filter(f, dialog, {{"E", "PESO", "IGUAL", "abc", ""}}, modals);
    EXPECT_EQ(modals.messageTexts(), QStringList{QStringLiteral("Erro no Critério de Seleção!")});
    EXPECT_EQ(f.table.SQL().Lines(), before);
    EXPECT_FALSE(dialog.OK);
}

TEST(FiltroGlobal2, NoCriteriaRemoveTheFilterAndKeepTheOrdering) {
    DetailFixture f;
    const QStringList before = f.table.SQL().Lines();
    TF_FiltroGlobal2 dialog;
    testsupport::ScriptedModals modals;
    filter(f, dialog, {{"E", "ID", "IGUAL", "1", ""}}, modals);
    EXPECT_EQ(ids(f.table), QList<int>{1});
    // With no criteria the WHERE condition goes away again, and the SQL is the same as at the
    // start, ordering included.
    filter(f, dialog, {}, modals);
    EXPECT_EQ(f.table.SQL().Lines(), before);
    EXPECT_EQ(ids(f.table).size(), 4);
}

TEST(FiltroGlobal2, CancelChangesNothing) {
    DetailFixture f;
    const QStringList before = f.table.SQL().Lines();
    TF_FiltroGlobal2 dialog;
    testsupport::ScriptedModals modals;
    modals.onForm([&](platform::Form&) {
        // The criterion is entered and then given up, so a dialog that wrote to the table before
        // OK would show in the SQL.
        dialog.SetCriterios({{"E", "ID", "IGUAL", "1", ""}});
        dialog.B_Cancela->click();
        return platform::mrNone;
    });
    dialog.Filtro(f.table);
    EXPECT_FALSE(dialog.OK);
    EXPECT_EQ(f.table.SQL().Lines(), before);
}

TEST(FiltroGlobal2, NewCriteriaAndOperatorChangesDriveTheValueEdits) {
    DetailFixture f;
    TF_FiltroGlobal2 dialog;
    testsupport::ScriptedModals modals;
    modals.onForm([&](platform::Form&) {
        // A new criterion starts with the connector E, the operator IGUAL and the column ID.
        dialog.InsereCriterio();
        const TCriterio& c = dialog.Q_Criterio().at(0);
        EXPECT_EQ(c.CONECTOR, QStringLiteral("E"));
        EXPECT_EQ(c.OPERADOR, QStringLiteral("IGUAL"));
        EXPECT_EQ(c.CAMPO, QStringLiteral("ID"));
        // IGUAL needs one value, so the second edit is locked until ENTRE asks for an upper end.
        EXPECT_TRUE(dialog.DBEdit2(0)->isReadOnly());
        dialog.DBEdit1(0)->setText(QStringLiteral("1"));
        dialog.DBComboBox2(0)->setCurrentText(QStringLiteral("ENTRE"));
        EXPECT_FALSE(dialog.DBEdit2(0)->isReadOnly());
        dialog.DBEdit2(0)->setText(QStringLiteral("2"));
        // NULO takes no value. The "1" and "2" typed before have to be emptied from the criterion
        // as well, so that no old value stays behind a locked edit.
        dialog.DBComboBox2(0)->setCurrentText(QStringLiteral("NULO"));
        EXPECT_TRUE(dialog.DBEdit1(0)->isReadOnly());
        EXPECT_TRUE(dialog.Q_Criterio().at(0).VALOR1.isEmpty());
        EXPECT_TRUE(dialog.Q_Criterio().at(0).VALOR2.isEmpty());
        // Changing the column keeps the operator, so the condition is DATA IS NULL, which fits row
        // 4 alone.
        dialog.DBComboBox1(0)->setCurrentText(QStringLiteral("DATA"));
        dialog.B_OK->click();
        return platform::mrNone;
    });
    dialog.Filtro(f.table);
    EXPECT_EQ(ids(f.table), QList<int>{4});
}

TEST(FiltroGlobal2, EveryCriterionShowsAllItsControlsUnderTheirHeadings) {
    DetailFixture f;
    TF_FiltroGlobal2 dialog;
    // As many criteria as the dialog shows at once, and one more to scroll to.
    TCriterios criterios;
    for (int i = 0; i < 9; ++i)
        criterios.push_back({"E", "NOME", "ENTRE", "Costela", "Picanha"});
    dialog.SetCriterios(criterios);
    // Show starts no modal loop, so the events are processed by hand. Only then do the controls
    // have the places and sizes measured below.
    dialog.Show();
    QApplication::processEvents();
    auto* rolagem = dialog.findChild<QScrollArea*>(QStringLiteral("DBCtrlGrid1"));
    ASSERT_NE(rolagem, nullptr);
    EXPECT_EQ(rolagem->horizontalScrollBar()->maximum(), 0) << "nothing hides sideways";
    // The visible part of the scroll area in the dialog's coordinates, which controls and headings
    // are also mapped to, so that all can be compared.
    const QRect visivel(rolagem->viewport()->mapTo(&dialog, QPoint(0, 0)), rolagem->viewport()->size());
    // Each column has a function that gives its control for a row. Without a titulo no heading is
    // compared, and without a maiorTexto no list width is checked.
    const struct {
        const char* titulo;
        const char* maiorTexto; // the longest item of a list
        std::function<QWidget*(int)> controle;
    } colunas[] = {
        {nullptr, "OU", [&](int r) { return dialog.DBComboBox3(r); }},
        {"ColumnHeading", nullptr, [&](int r) { return dialog.DBComboBox1(r); }},
        {"OperatorHeading", "MAIOR IGUAL", [&](int r) { return dialog.DBComboBox2(r); }},
        {"ValueHeading", nullptr, [&](int r) { return dialog.DBEdit1(r); }},
        {nullptr, nullptr, [&](int r) { return dialog.DBEdit2(r); }},
    };
    for (const auto& c : colunas) {
        QWidget* primeira = c.controle(0);
        ASSERT_NE(primeira, nullptr);
        const QRect onde(primeira->mapTo(&dialog, QPoint(0, 0)), primeira->size());
        // Only the first row has to lie in the visible part. Later rows may be scrolled out of it,
        // yet their x position still has to match.
        EXPECT_TRUE(visivel.contains(onde)) << primeira->objectName().toStdString();
        // Wide enough for what it holds.
        EXPECT_GE(primeira->width(), primeira->minimumSizeHint().width())
            << primeira->objectName().toStdString();
        // A list shows its longest item beside its arrow.
        if (c.maiorTexto) {
            EXPECT_GE(primeira->width(),
                      primeira->fontMetrics().horizontalAdvance(QString::fromLatin1(c.maiorTexto)) + 24)
                << primeira->objectName().toStdString();
        }
        if (c.titulo) {
            auto* titulo = dialog.findChild<QLabel*>(QString::fromLatin1(c.titulo));
            ASSERT_NE(titulo, nullptr) << c.titulo;
            EXPECT_EQ(titulo->mapTo(&dialog, QPoint(0, 0)).x(), onde.x()) << c.titulo;
        }
        // Every row in the same column.
        for (int r = 1; r < 9; ++r)
            EXPECT_EQ(c.controle(r)->mapTo(&dialog, QPoint(0, 0)).x(), onde.x()) << r;
    }
    dialog.hide();
}
