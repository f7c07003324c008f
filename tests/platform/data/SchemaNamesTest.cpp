// A schema registered after a statement naming it was first translated: the statement reaches the
// schema's table, whether it is translated anew or run again by a query prepared before.
#include "platform/data/SchemaNames.h"

#include "DataTestFixture.h"
#include "platform/data/DatabaseError.h"

#include <QSqlQuery>

namespace {

TEST_F(DataTest, ASchemaRegisteredLaterIsReachedByStatementsTranslatedBefore) {
    // A schema of its own, unknown to every translation made so far.
    const QString schema = QStringLiteral("ZZ_LATER_%1").arg(platform::PlantSchemaGeneration());
    const QString text = QStringLiteral("SELECT VALOR FROM %1.NOTAS WHERE CHAVE = :CHAVE").arg(schema);

    auto before = query(text);
    before->ParamByName(QStringLiteral("CHAVE")).SetAsInteger(1);
    EXPECT_THROW(before->Open(), platform::EDatabaseError); // no such table yet
    before->Prepare();

    platform::RegisterPlantSchema(schema);
    QSqlQuery create(plant.host());
    ASSERT_TRUE(create.exec(platform::MapPlantNames(
        QStringLiteral("CREATE TABLE %1.NOTAS (CHAVE INTEGER, VALOR TEXT)").arg(schema))));
    ASSERT_TRUE(create.exec(
        platform::MapPlantNames(QStringLiteral("INSERT INTO %1.NOTAS VALUES (1, 'um')").arg(schema))));

    // The query prepared before, and a new one of the same text.
    before->Open();
    EXPECT_EQ(before->Fields(0).AsString(), QStringLiteral("um"));
    auto after = query(text);
    after->ParamByName(QStringLiteral("CHAVE")).SetAsInteger(1);
    after->Open();
    EXPECT_EQ(after->Fields(0).AsString(), QStringLiteral("um"));
}

} // namespace
