/*
 * Sets up a four-row table and an open query on it whose edits are cached, then written through
 * the statements of an update object. Tests change rows through table, set permissions with
 * rights() and use count() to see what has reached the database.
 */
#pragma once

#include "platform/data/Query.h"
#include "platform/data/UpdateSQL.h"
#include "support/PlantDatabase.h"

// A table of a few rows behind a cached-update query with its update object, as a list
// form hands it to its detail form.
struct DetailFixture {
    testsupport::PlantDatabase db;
    // Declared before table, which keeps a pointer to it, so that it is destroyed after table.
    platform::UpdateSQL update;
    platform::Query table;

    DetailFixture() {
        db.database();
        db.exec(
            QStringLiteral("CREATE TABLE TESTE_DETALHE (ID INTEGER PRIMARY KEY, NOME VARCHAR2(20) NOT NULL, "
                           "PESO NUMBER(10,3), DATA DATE)"));
        const QVariantList rows[] = {{1, QStringLiteral("Alcatra"), 10.5, 45000},
                                     {2, QStringLiteral("Costela"), 3, 45001},
                                     {3, QStringLiteral("Fraldinha"), 5, 45002},
                                     {4, QStringLiteral("Maminha"), 1.25, QVariant()}};
        for (const QVariantList& row : rows)
            db.exec(QStringLiteral("INSERT INTO TESTE_DETALHE VALUES (?, ?, ?, ?)"), row);
        update.InsertSQL().Add(
            QStringLiteral("INSERT INTO TESTE_DETALHE (ID, NOME, PESO) VALUES (:ID, :NOME, :PESO)"));
        // Sets NOME and PESO only, so an edit of ID or DATA would not be written.
        update.ModifySQL().Add(
            QStringLiteral("UPDATE TESTE_DETALHE SET NOME = :NOME, PESO = :PESO WHERE ID = :OLD_ID"));
        update.DeleteSQL().Add(QStringLiteral("DELETE FROM TESTE_DETALHE WHERE ID = :OLD_ID"));
        table.SQL().Add(QStringLiteral("SELECT * FROM (SELECT ID, NOME, PESO, DATA FROM TESTE_DETALHE)"));
        table.SQL().Add(QStringLiteral("/* Clausula ORDER BY */"));
        // Makes First() land on ID 1, Alcatra with 10.5, which the tests rely on.
        table.SQL().Add(QStringLiteral("ORDER BY ID"));
        table.SetCachedUpdates(true);
        table.SetUpdateObject(&update);
        table.Open();
    }

    // A 1 takes the right away and a 0 grants it.
    void rights(int noInsert, int noUpdate, int noDelete) {
        db.session().setValue(QStringLiteral("NO_INSERT"), noInsert);
        db.session().setValue(QStringLiteral("NO_UPDATE"), noUpdate);
        db.session().setValue(QStringLiteral("NO_DELETE"), noDelete);
    }

    // Asks the database and not table, so edits still in the cache are not counted.
    int count(const QString& condition = QStringLiteral("1 = 1")) {
        return db.value(QStringLiteral("SELECT COUNT(*) FROM TESTE_DETALHE WHERE ") + condition).toInt();
    }
};
