// The built demo host, run as the README runs it without a display: it attaches its session,
// prints a certificate and a guide of the demo orders as text and writes their PDFs.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The host is built next to the library: <build>/src/<library> and <build>/host/plant_demo_host.
QString HostProgram() {
    const QString library = qEnvironmentVariable("PLANT_LIBRARY_PATH", QStringLiteral(PLANT_LIBRARY_PATH));
    return QFileInfo(library).dir().filePath(QStringLiteral("../host/plant_demo_host"));
}

bool IsPdf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

TEST(DemoHost, TheScriptedRunPrintsACertificateAndAGuideWithTheirPdfs) {
    const QString program = HostProgram();
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString() << " is not built";
    QTemporaryDir out;
    QProcess host;
    host.start(program, {QStringLiteral("--scripted"), QStringLiteral("--out"), out.path()});
    ASSERT_TRUE(host.waitForFinished(120000)) << "the host did not end by itself";
    const QString output = QString::fromUtf8(host.readAllStandardOutput());
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.exitCode(), 0) << output.toStdString() << host.readAllStandardError().toStdString();

    const QString certificate = output.section(QStringLiteral("host: Certificado Sanitário"), 1);
    const QString guide = certificate.section(QStringLiteral("host: Guia de Trânsito"), 1);
    ASSERT_FALSE(guide.isEmpty()) << output.toStdString();
    const char* const certificateLines[] = {" of orders 1001, 1002: 1 page(s)",
                                            "   CARNE BOVINA CONGELADA - ALCATRA                             "
                                            "               602,500         30,00",
                                            "   CARNE BOVINA CONGELADA - COSTELA                             "
                                            "             1.015,500         50,00",
                                            "                     45870 a 45871                    1         "
                                            "             2.159,750       117,000",
                                            "                                FRIGODEMO - S.I.F 1234"};
    for (const char* line : certificateLines)
        EXPECT_TRUE(certificate.section(QStringLiteral("host: Guia"), 0, 0).contains(QString::fromUtf8(line)))
            << line << "\n"
            << output.toStdString();
    const char* const guideLines[] = {" of orders 1001, 1002: 1 page(s)",
                                      "      CARNE BOVINA CONGELADA - ALCATRA                                "
                                      "                 602,500          30,00",
                                      "     OBS : MANTER CONGELADO A -18 GRAUS",
                                      "                                        - S.I.F 1234",
                                      "778899 / S.I.F 1234"};
    for (const char* line : guideLines)
        EXPECT_TRUE(guide.contains(QString::fromUtf8(line))) << line << "\n" << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("host: session committed")));
    EXPECT_TRUE(output.trimmed().endsWith(QStringLiteral("host: library unloaded, done")));

    EXPECT_TRUE(IsPdf(QDir(out.path()).filePath(QStringLiteral("certificado_sanitario.pdf"))));
    EXPECT_TRUE(IsPdf(QDir(out.path()).filePath(QStringLiteral("guia_transito.pdf"))));
}

} // namespace
