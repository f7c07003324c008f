/*
 * Runs the listing executable as a child process and hands back its exit code and its standard
 * output cut into lines, which tests compare with rows built from tab-joined fields.
 */
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

// Runs the SOAP registry listing program built beside the library and keeps its output lines.
namespace listing_program {

inline QString path() {
    QDir build = QFileInfo(QStringLiteral(PLANT_LIBRARY_PATH)).dir();
    // The library's directory is one level below the build root, so one step up leads to
    // tests/tools.
    build.cdUp();
    return build.filePath(QStringLiteral("tests/tools/soap_registry_listing"));
}

struct ListingRun {
    int exitCode = -1;
    QStringList lines;
};

inline ListingRun run(const QStringList& arguments) {
    QProcess process;
    process.start(path(), arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << path().toStdString();
    ListingRun result;
    result.exitCode = process.exitCode();
    result.lines =
        QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return result;
}

inline QString tabbed(const QStringList& fields) {
    return fields.join(QLatin1Char('\t'));
}

} // namespace listing_program
