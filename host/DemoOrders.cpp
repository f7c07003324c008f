/*
 * Reads the orders into plain values, so no query stays open for the caller; a failed statement
 * throws rather than passing for an empty table.
 */
#include "DemoOrders.h"

#include "Z41907_QX55210/platform/base/Exceptions.h"
#include "Z41907_QX55210/platform/data/SchemaNames.h"

#include <QSqlError>
#include <QSqlQuery>

namespace host {

QList<DemoOrder> DemoOrders(QSqlDatabase& connection) {
    QSqlQuery query(connection);
    if (!query.exec(platform::MapPlantNames(
            QStringLiteral("SELECT SEQUENCIAL_PEDIDO, CONSIGNATARIO, DESTINO FROM VORKA_VEN.PEDIDO "
                           "ORDER BY SEQUENCIAL_PEDIDO"))))
        throw platform::Exception(QStringLiteral("orders not read: %1").arg(query.lastError().text()));
    QList<DemoOrder> orders;
    // A null column reads as 0 or an empty string, so its order is still listed.
    while (query.next())
        orders.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toString()});
    return orders;
}

} // namespace host
