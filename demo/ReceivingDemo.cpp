/*
 * Closes the demo receiving with the list's own button, then undoes the close with the same
 * button, whose caption tells which of the two it offers. Click checks that caption before and
 * after, and in between writes out the integration log and the receiving's stamps, read by fresh
 * queries on "Data_Base". The report follows only when both clicks turned the caption. The global
 * F_Recepcao_Produto points at a local list, so it is set before the list is shown and cleared on
 * both ways out.
 */
#include "ReceivingDemo.h"

#include "DemoOperator.h"
#include "ScreensDatabase.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "receiving/list/RelatorioRecepcao.h"
#include "receiving/list/U_Recepcao_Produto.h"

#include <QCheckBox>
#include <QToolButton>
#include <exception>

namespace host {

namespace {

constexpr int DemoReceiving = 1;

// The integration log's rows, oldest first.
void WriteLog(QTextStream& out) {
    // A new query each time, so the rows include what the click just before has logged.
    platform::Query log(QStringLiteral("Data_Base"));
    log.SQL().Add(
        QStringLiteral("SELECT ID_INTEGRACAO_LOG, IDENTIFICADOR, CHAVE, SITUACAO, RESOLVE_INTEGRACAO,"));
    log.SQL().Add(QStringLiteral("       ID_RESOLVE_INTEGRACAO, MENSAGEM_RETORNO, JSON_RETORNO"));
    log.SQL().Add(QStringLiteral("  FROM VORKA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG"));
    log.Open();
    out << "host: integration log (id | operation | key | situation | to resolve | resolved by | reply):"
        << Qt::endl;
    for (; !log.Eof(); log.Next()) {
        QStringList values;
        for (const char* field : {"ID_INTEGRACAO_LOG", "IDENTIFICADOR", "CHAVE", "SITUACAO",
                                  "RESOLVE_INTEGRACAO", "ID_RESOLVE_INTEGRACAO", "JSON_RETORNO"})
            values << log.FieldByName(QString::fromLatin1(field)).AsString();
        out << "host:   " << values.join(QStringLiteral(" | ")) << Qt::endl;
    }
}

// The receiving's stamps as the database holds them.
void WriteState(QTextStream& out) {
    platform::Query row(QStringLiteral("Data_Base"));
    // TO_CHAR leaves an empty stamp null, which is how the output below tells "no" from a day and
    // a user.
    row.SQL().Add(QStringLiteral(
        "SELECT TO_CHAR(DATA_ENCERRAMENTO, 'DD/MM/YYYY') ENCERRAMENTO, USUARIO_ENCERRAMENTO,"));
    row.SQL().Add(QStringLiteral("       TO_CHAR(DATA_DESFAZ_ENCERRAMENTO, 'DD/MM/YYYY') DESFAZ, "
                                 "USUARIO_DESFAZ_ENCERRAMENTO, IMPRESSO"));
    row.SQL().Add(QStringLiteral("  FROM VORKA_VEN.RECEPCAO_PRODUTO WHERE ID_RECEPCAO_PRODUTO = :ID"));
    row.ParamByName(QStringLiteral("ID")).SetAsInteger(DemoReceiving);
    row.Open();
    out << "host: receiving " << DemoReceiving << ": closed "
        << (row.FieldByName(QStringLiteral("ENCERRAMENTO")).IsNull()
                ? QStringLiteral("no")
                : row.FieldByName(QStringLiteral("ENCERRAMENTO")).AsString() + QStringLiteral(" by ") +
                      row.FieldByName(QStringLiteral("USUARIO_ENCERRAMENTO")).AsString())
        << ", close undone "
        << (row.FieldByName(QStringLiteral("DESFAZ")).IsNull()
                ? QStringLiteral("no")
                : row.FieldByName(QStringLiteral("DESFAZ")).AsString() + QStringLiteral(" by ") +
                      row.FieldByName(QStringLiteral("USUARIO_DESFAZ_ENCERRAMENTO")).AsString())
        << Qt::endl;
}

// Clicks the list's close button on the demo receiving; true when its caption turned.
bool Click(plant::TF_Recepcao_Produto& list, const QString& expected, QTextStream& out) {
    // The list must stand on the demo receiving before the caption is read, because the button
    // acts on the current row.
    list.MainTable->Locate(QStringLiteral("ID_RECEPCAO_PRODUTO"), {DemoReceiving});
    const QString caption = list.B_Encerra->text();
    // The '&' only marks the shortcut key, so "En&cerrar" is written as "Encerrar". It is removed
    // from a copy, as the comparisons below need the caption unchanged.
    out << "host: " << QString(caption).remove(u'&') << " receiving " << DemoReceiving << Qt::endl;
    // Guards against doing the opposite: on a receiving already closed the button offers the undo,
    // and a click meant to close would reopen it.
    if (caption != expected) {
        out << "host: the list offers " << caption << " instead of " << expected << Qt::endl;
        return false;
    }
    list.B_Encerra->click();
    WriteLog(out);
    WriteState(out);
    // Located again because the click may have refreshed the list or moved its row; the caption
    // compared must be that of the same receiving.
    list.MainTable->Locate(QStringLiteral("ID_RECEPCAO_PRODUTO"), {DemoReceiving});
    return list.B_Encerra->text() != caption;
}

} // namespace

int RunReceivingDemo(QSqlDatabase& connection, QTextStream& out) {
    // The webhook module connects on its own, with the parameters of the "Data_Base" component.
    ScreensDatabase screens(
        connection, QStringLiteral("plant_demo_receiving"),
        {QStringLiteral("SERVER NAME=") + connection.databaseName(), QStringLiteral("USER NAME=DEMO")});
    int status = 1;
    DemoOperator op(out);
    // In place before the list exists, so messages raised while it opens or during a click are
    // answered without a person.
    platform::ScopedModalHandler scope(op);
    try {
        plant::TF_Recepcao_Produto list;
        plant::F_Recepcao_Produto = &list;
        list.Show();
        // Open and closed receivings of the first type ("Transferência Produto").
        list.cbEncerrados->setChecked(true);
        // Refreshed with closed receivings included; otherwise receiving 1 could drop out of the
        // list once closed and the undo would not find it.
        list.AtualizaGrid();
        // The undo is tried only when the close took: if the first Click answers false, the second
        // never runs and status stays 1.
        if (Click(list, QStringLiteral("En&cerrar"), out) &&
            Click(list, QStringLiteral("Desfaz En&cerrar"), out)) {
            out << "host: receiving report of receiving " << DemoReceiving << ":" << Qt::endl
                << plant::RelatorioRecepcao(DemoReceiving).Texto() << Qt::endl;
            status = 0;
        }
        list.Close();
        plant::F_Recepcao_Produto = nullptr;
    } catch (const std::exception& error) {
        out << "host: receiving demo failed: " << error.what() << Qt::endl;
        // By the time this handler runs the list is already destroyed, so the global must be
        // cleared here as well or it would point at a dead object.
        plant::F_Recepcao_Produto = nullptr;
    }
    return status;
}

} // namespace host
