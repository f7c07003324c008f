#pragma once

#include "plant/PlantSchema.h"
#include "support/PlantDatabase.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace testsupport {

// Runs the demo plant's scripts (db/demo, in name order) on a fresh plant database.
inline void LoadDemoData(PlantDatabase& plant) {
    const QDir demo(QDir(QStringLiteral(PLANT_SOURCE_DIR)).filePath(QStringLiteral("db/demo")));
    for (const QString& name : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile file(demo.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("demo script not readable: " + name.toStdString());
        plant::RunSqliteScript(plant.host(), QString::fromUtf8(file.readAll()), name);
    }
}

} // namespace testsupport
