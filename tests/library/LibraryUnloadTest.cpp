// A host that loads the shipped library and ends without LibExit, or unloads it, must end
// cleanly: each way of ending runs in a child process of its own, whose end is observed.
#include "support/PlantDatabase.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct Ending {
    const char* name;
    bool application;
    bool dbSync;
    bool libExit;
    bool dlclose;
};

const Ending kEndings[] = {
    {"loaded, nothing called, process ends", false, false, false, false},
    {"loaded, nothing called, unloaded", false, false, false, true},
    {"loaded, LibExit, process ends", false, false, true, false},
    {"loaded, LibExit, unloaded", false, false, true, true},
    {"application, nothing called, process ends", true, false, false, false},
    {"application, nothing called, unloaded", true, false, false, true},
    {"application, DBSync, process ends", true, true, false, false},
    {"application, DBSync, unloaded", true, true, false, true},
    {"application, DBSync, LibExit, process ends", true, true, true, false},
    {"application, DBSync, LibExit, unloaded", true, true, true, true},
};

QString libraryPath() {
    const QByteArray fromEnvironment = qgetenv("PLANT_LIBRARY_PATH");
    return QString::fromLocal8Bit(fromEnvironment.isEmpty() ? QByteArray(PLANT_LIBRARY_PATH)
                                                            : fromEnvironment);
}

TEST(LibraryUnload, EveryWayOfEndingAHostEndsCleanly) {
    testsupport::PlantDatabase plant;
    for (const Ending& ending : kEndings) {
        QStringList arguments{libraryPath()};
        if (ending.application)
            arguments << QStringLiteral("--application");
        if (ending.dbSync)
            arguments << QStringLiteral("--dbsync") << plant.folder();
        if (ending.libExit)
            arguments << QStringLiteral("--libexit");
        if (ending.dlclose)
            arguments << QStringLiteral("--dlclose");
        QProcess probe;
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QStringLiteral(PLANT_UNLOAD_PROBE_PATH), arguments);
        ASSERT_TRUE(probe.waitForFinished(60000)) << ending.name;
        const QString output = QString::fromLocal8Bit(probe.readAll());
        EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit) << ending.name << "\n" << output.toStdString();
        EXPECT_EQ(probe.exitCode(), 0) << ending.name << "\n" << output.toStdString();
        EXPECT_FALSE(output.contains(QStringLiteral("Sanitizer"))) << ending.name << "\n"
                                                                   << output.toStdString();
    }
}

} // namespace
