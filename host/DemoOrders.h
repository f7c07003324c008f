#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace host {

// An order of the demo database as the inspection screen lists it.
struct DemoOrder {
    int number = 0;
    QString consignee;
    QString destination;
};

// The orders of the plant database, by number.
QList<DemoOrder> DemoOrders(QSqlDatabase& connection);

} // namespace host
