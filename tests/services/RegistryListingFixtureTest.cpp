// The registry listing of every port type the library registers, byte for byte against the
// listings kept under fixtures/registry_listing (made before the bindings were moved onto one
// registration path; a change of the registrations shows up here as a changed line).
#include "services/transport_management/ListingProgram.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

// PLANT_SOURCE_DIR has to be a string literal, as it is joined to the path at compile time. The
// name \"all\" gives a path ending in registry_listing/all.txt.
QString fixture(const QString& name) {
    return QStringLiteral(PLANT_SOURCE_DIR "/tests/services/fixtures/registry_listing/") + name +
           QStringLiteral(".txt");
}

// The listing under the default settings: no settings file, no setting in the environment.
QByteArray listing(const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // keys() returns a list of its own, so removing variables from the environment does not
    // disturb the loop.
    for (const QString& name : environment.keys())
        if (name.startsWith(QLatin1String("PLANT_SOAP_")))
            environment.remove(name);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(listing_program::path(), arguments);
    // An EXPECT is used because googletest's ASSERT macros cannot stand in a function that returns
    // a value. After a failure the caller still gets whatever output there was.
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// The first line where the two differ, for the failure message.
std::string firstDifference(const QByteArray& actual, const QByteArray& expected) {
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), e.size()); ++i) {
        const QByteArray left = i < a.size() ? a[i] : QByteArray("<end>");
        const QByteArray right = i < e.size() ? e[i] : QByteArray("<end>");
        if (left != right)
            return "line " + std::to_string(i + 1) + ": got \"" + left.toStdString() + "\", kept \"" +
                   right.toStdString() + "\"";
    }
    return "same lines";
}

// Opened without the Text flag, so line ends are compared as stored. If the file cannot be opened,
// the test is marked failed and the result is empty.
QByteArray kept(const QString& name) {
    QFile file(fixture(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fixture(name).toStdString();
    return file.readAll();
}

// Each name is used both as the --port argument and as the name of the kept listing, so a new
// entry needs its own file and a renewed all.txt.
const char* const kPortTypes[] = {
    "ICargas",
    "INFe",
    "ICTe",
    "IMDFe",
    "SiviraFullWebServiceSoap",
    "SiviraFullWebServiceHttpGet",
    "SiviraFullWebServiceHttpPost",
    "WSTransacional",
    "LeitorCarnesWS",
    "InvoiceCareServicesSoap",
    "VisiLog_Rotas_PRO_WSSoap",
    "IQJWCep",
    "IQJW",
    "ATMWebSvrPortType",
};

} // namespace

TEST(RegistryListingFixture, EachPortTypeAsKept) {
    for (const char* port : kPortTypes) {
        const QByteArray actual = listing({QStringLiteral("--port"), QLatin1String(port)});
        const QByteArray expected = kept(QLatin1String(port));
        // Two empty texts would compare equal, so an empty kept listing is refused separately.
        EXPECT_FALSE(expected.isEmpty()) << port;
        // The streamed message is evaluated only when the check fails, so the line search costs
        // nothing on a pass.
        EXPECT_TRUE(actual == expected) << port << ": " << firstDifference(actual, expected);
    }
}

TEST(RegistryListingFixture, DefaultListingAsKept) {
    const QByteArray actual = listing({});
    EXPECT_TRUE(actual == kept(QStringLiteral("default")))
        << firstDifference(actual, kept(QStringLiteral("default")));
}

TEST(RegistryListingFixture, EveryPortTypeTogetherAsKept) {
    QStringList arguments;
    for (const char* port : kPortTypes)
        arguments << QStringLiteral("--port") << QLatin1String(port);
    const QByteArray actual = listing(arguments);
    EXPECT_TRUE(actual == kept(QStringLiteral("all")))
        << firstDifference(actual, kept(QStringLiteral("all")));
}

TEST(RegistryListingFixture, RefusesAPortTypeTheLibraryDoesNotRegister) {
    // The process is started directly because listing() expects exit code 0, while a refusal has
    // to end with 2 and print nothing on standard output. The name differs from ICargas by one
    // added letter.
    QProcess process;
    process.start(listing_program::path(), {QStringLiteral("--port"), QStringLiteral("ICargass")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
}
