#include "platform/ui/DBControls.h"

#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "support/PlantDatabase.h"

#include <gtest/gtest.h>

namespace {

// An edit of field "b" of a query that is reopened on other statements.
struct EditDeCampo {
    testsupport::PlantDatabase plant;
    platform::Query query{QStringLiteral("Data_Base")};
    platform::DataSource source;
    platform::TDBEdit edit{nullptr, QStringLiteral("edtB")};

    EditDeCampo() {
        plant.database();
        source.SetDataSet(&query);
        edit.Bind(&source, QStringLiteral("b"));
    }
    void Abre(const char* texto) {
        query.Close();
        query.SQL().SetText(QString::fromLatin1(texto));
        query.Open();
    }
};

} // namespace

TEST(DBControls, AnEditShowsItsFieldByNameWhereverTheReopenedDatasetPutsIt) {
    EditDeCampo e;
    const struct {
        const char* texto;
        const char* mostra;
    } passos[] = {
        {"SELECT 1 A, 'x' B FROM DUAL", "x"},
        // The field moved, and another one took its place.
        {"SELECT 'y' B, 'nao' C FROM DUAL", "y"},
        {"SELECT 'nao' C, 'z' B FROM DUAL", "z"},
        // A field of another name in its place, and none of its name.
        {"SELECT 'nao' C, 'nao' D FROM DUAL", ""},
        {"SELECT 'w' b FROM DUAL", "w"},
    };
    for (const auto& passo : passos) {
        e.Abre(passo.texto);
        EXPECT_EQ(e.edit.text(), QString::fromLatin1(passo.mostra)) << passo.texto;
    }
}
