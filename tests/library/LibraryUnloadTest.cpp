// A host that loads the shipped library and ends without LibExit, or unloads it, must end
// cleanly: each way of ending runs in a child process of its own, whose end is observed.
#include "support/PlantDatabase.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct Ending {
    const char* name;
    bool application;
    bool dbSync;
    bool libExit;
    bool dlclose;
    bool keepLoaded; // loaded as the hosts load it: dlclose only drops the handle
};

const Ending kEndings[] = {
    {"loaded, nothing called, process ends", false, false, false, false, false},
    {"loaded, nothing called, unloaded", false, false, false, true, false},
    {"loaded, LibExit, process ends", false, false, true, false, false},
    {"loaded, LibExit, unloaded", false, false, true, true, false},
    {"application, nothing called, process ends", true, false, false, false, false},
    {"application, nothing called, unloaded", true, false, false, true, false},
    {"application, DBSync, process ends", true, true, false, false, false},
    {"application, DBSync, unloaded", true, true, false, true, false},
    {"application, DBSync, LibExit, process ends", true, true, true, false, false},
    {"application, DBSync, LibExit, unloaded", true, true, true, true, false},
    {"kept loaded, application, DBSync, handle dropped", true, true, false, true, true},
    {"kept loaded, application, DBSync, LibExit, handle dropped", true, true, true, true, true},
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
        if (ending.keepLoaded)
            arguments << QStringLiteral("--keep-loaded");
        QProcess probe;
        if (ending.dlclose && !ending.keepLoaded) {
            // The SOAP class descriptions are made for the life of the process and are not freed
            // by an unload (hosts keep the library loaded): after a real unload the leak check
            // would report them. Every other fault is still reported.
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
            environment.insert(QStringLiteral("ASAN_OPTIONS"),
                               asan + (asan.isEmpty() ? "" : ":") + QStringLiteral("detect_leaks=0"));
            probe.setProcessEnvironment(environment);
        }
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

// Work the unload walks, done by a program linked to the library, which then ends with or without
// LibExit: the process ends cleanly either way.
TEST(LibraryUnload, AHostEndsCleanlyAfterEachKindOfWork) {
    const char* const works[] = {"LabelJob", "DeviceLeftOpen", "WebhookNotification",
                                 "ReceivingListLeftOpen"};
    for (const char* work : works) {
        for (const bool libExit : {false, true}) {
            const std::string name = std::string(work) + (libExit ? ", LibExit" : ", no LibExit");
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("PLANT_PROBE_LIBEXIT"), libExit ? "1" : "0");
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            QProcess probe;
            probe.setProcessEnvironment(environment);
            probe.setProcessChannelMode(QProcess::MergedChannels);
            probe.start(QStringLiteral(PLANT_WORK_PROBE_PATH),
                        {QStringLiteral("--gtest_filter=Work.") + QString::fromLatin1(work)});
            ASSERT_TRUE(probe.waitForFinished(60000)) << name;
            const QString output = QString::fromLocal8Bit(probe.readAll());
            EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit) << name << "\n" << output.toStdString();
            EXPECT_EQ(probe.exitCode(), 0) << name << "\n" << output.toStdString();
            EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << name << "\n"
                                                                                << output.toStdString();
            EXPECT_FALSE(output.contains(QStringLiteral("Sanitizer"))) << name << "\n"
                                                                       << output.toStdString();
        }
    }
}

} // namespace
