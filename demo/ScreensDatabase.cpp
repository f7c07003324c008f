/*
 * Moves the default query database and the "Data_Base" component over to a second connection for
 * as long as the object lives. The constructor keeps each thing it replaces (default name,
 * connection, parameters) before changing it; the destructor puts them back, then closes and drops
 * the connection.
 */
#include "ScreensDatabase.h"

#include "plant/PlantSchema.h"
#include "plant/PlantStandIns.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"

#include <QFileInfo>

namespace host {

ScreensDatabase::ScreensDatabase(const QSqlDatabase& hostConnection, const QString& name,
                                 const QStringList& params)
    : name_(name) {
    plant::RegisterPlantStandIns();
    // The screens' queries name no database: they run on "Data_Base", as in the library.
    defaultDatabase_ = platform::Query::DefaultDatabaseName();
    platform::Query::SetDefaultDatabaseName(QStringLiteral("Data_Base"));
    // The plant database is opened by its folder, so a database name of /tmp/x/plant.db gives
    // /tmp/x here.
    connection_ = plant::OpenPlantDatabase(QFileInfo(hostConnection.databaseName()).path(), name);
    hostDatabase_ = platform::Database::Find(QStringLiteral("Data_Base"));
    if (hostDatabase_) {
        hostConnection_ = hostDatabase_->connection();
        hostDatabase_->Detach();
    } else {
        own_ = std::make_unique<platform::Database>(QStringLiteral("Data_Base"));
    }
    database_ = hostDatabase_ ? hostDatabase_ : own_.get();
    previousParams_ = database_->Params();
    if (!params.isEmpty())
        database_->SetParams(params);
    database_->Attach(connection_);
}

ScreensDatabase::~ScreensDatabase() {
    database_->Detach();
    database_->SetParams(previousParams_);
    if (hostDatabase_)
        hostDatabase_->Attach(hostConnection_);
    own_.reset();
    platform::Query::SetDefaultDatabaseName(defaultDatabase_);
    connection_.close();
    // Qt warns when a connection is removed while a QSqlDatabase still refers to it, so the member
    // is emptied first.
    connection_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

} // namespace host
