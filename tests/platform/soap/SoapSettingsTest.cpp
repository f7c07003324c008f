/*
 * Checks where the four base URIs come from: an environment variable goes before the settings
 * file, and the file before the built-in default. The result is kept as static state that reload()
 * works out anew, so a test prepares its variables and file, calls reload() and then reads
 * baseUris(). The fixture clears the variables beforehand and restores them afterwards.
 */
#include "platform/soap/SoapSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// The position in this list ties a name to its saved value. A variable missing here would let the
// machine's own setting into the tests.
const char* const kVariables[] = {"PLANT_SOAP_SETTINGS", "PLANT_SOAP_SERVICE_NS", "PLANT_SOAP_CONTRACT_ROOT",
                                  "PLANT_SOAP_ARRAYS_NS", "PLANT_SOAP_MESSAGE_NS"};

class SoapSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kVariables) {
            saved_.append(qgetenv(name));
            qunsetenv(name);
        }
    }
    void TearDown() override {
        // An unset variable and an empty one both read as an empty array, so both end up unset.
        for (qsizetype i = 0; i < saved_.size(); ++i)
            if (saved_[i].isEmpty())
                qunsetenv(kVariables[i]);
            else
                qputenv(kVariables[i], saved_[i]);
        // Comes after the variables are back, so that no test's URIs, overridden ones included,
        // stay in force for the next.
        SoapSettings::reload();
    }

    // The file is closed on return, so its text is on disk before reload() reads it.
    QString writeIni(const QByteArray& text) {
        const QString path = dir_.filePath(QStringLiteral("soap.ini"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    QTemporaryDir dir_;
    QList<QByteArray> saved_;
};

TEST_F(SoapSettingsTest, DefaultsHaveTheFormsOfTheFourBaseUris) {
    SoapSettings::reload();
    const auto uris = SoapSettings::baseUris();
    EXPECT_EQ(uris, SoapSettings::defaults());
    EXPECT_TRUE(uris.serviceNamespace.endsWith(QLatin1String("/")));
    EXPECT_TRUE(uris.contractRoot.endsWith(QLatin1String("/2004/07/")));
    EXPECT_TRUE(uris.arraysNamespace.endsWith(QLatin1String("/2003/10/Serialization/Arrays")));
    EXPECT_TRUE(uris.messageNamespace.endsWith(QLatin1String("/Message")));
}

TEST_F(SoapSettingsTest, FileThenEnvironmentOverTheDefaults) {
    qputenv("PLANT_SOAP_SETTINGS", writeIni("[soap]\nServiceNamespace=http://file.example/\n"
                                            "ContractRoot=http://file.example/2004/07/\n")
                                       .toLocal8Bit());
    // The contract root is given in both places and the variable wins; the arrays namespace is
    // given in neither and keeps its default.
    qputenv("PLANT_SOAP_CONTRACT_ROOT", "http://env.example/2004/07/");
    qputenv("PLANT_SOAP_MESSAGE_NS", "http://env.example/Message");
    SoapSettings::reload();
    const auto uris = SoapSettings::baseUris();
    EXPECT_EQ(uris.serviceNamespace, QStringLiteral("http://file.example/"));
    EXPECT_EQ(uris.contractRoot, QStringLiteral("http://env.example/2004/07/"));
    EXPECT_EQ(uris.arraysNamespace, SoapSettings::defaults().arraysNamespace);
    EXPECT_EQ(uris.messageNamespace, QStringLiteral("http://env.example/Message"));
}

TEST_F(SoapSettingsTest, MissingFileAndEmptyValuesLeaveTheDefaults) {
    qputenv("PLANT_SOAP_SETTINGS", dir_.filePath(QStringLiteral("absent.ini")).toLocal8Bit());
    // An empty variable counts as not given, rather than blanking the URI.
    qputenv("PLANT_SOAP_SERVICE_NS", "");
    SoapSettings::reload();
    EXPECT_EQ(SoapSettings::baseUris(), SoapSettings::defaults());
}

TEST_F(SoapSettingsTest, OverridePutsChosenUrisInForce) {
    const SoapBaseUris chosen{QStringLiteral("urn:s/"), QStringLiteral("urn:c/2004/07/"),
                              QStringLiteral("urn:a/2003/10/Serialization/Arrays"),
                              QStringLiteral("urn:m/Message")};
    // Takes effect without a reload; the one in TearDown drops it again.
    SoapSettings::override(chosen);
    EXPECT_EQ(SoapSettings::baseUris(), chosen);
}

} // namespace
