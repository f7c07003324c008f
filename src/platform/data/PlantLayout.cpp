/*
 * Tells a former plant database by one trait, a FILE_NAME column in the PLANT_SCHEMA table of the
 * main database, and throws when it finds one.
 */
#include "platform/data/PlantLayout.h"

#include "platform/data/DatabaseError.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace platform {

void RefuseFormerPlantLayout(QSqlDatabase& connection) {
    QSqlQuery columns(connection);
    if (!columns.exec(QStringLiteral("PRAGMA main.table_info(PLANT_SCHEMA)")))
        return;
    bool former = false;
    while (columns.next())
        former = former ||
                 columns.value(1).toString().compare(QLatin1String("FILE_NAME"), Qt::CaseInsensitive) == 0;
    columns.finish();
    if (former)
        throw EDatabaseError(
            QStringLiteral(
                "O banco de dados da planta %1 está no formato antigo, com um arquivo por esquema, "
                "que não é mais lido; construa o banco de novo (os arquivos antigos não foram "
                "alterados).")
                .arg(connection.databaseName()));
}

} // namespace platform
