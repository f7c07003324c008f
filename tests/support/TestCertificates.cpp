/*
 * Makes a short-lived certificate authority and a server certificate signed by it, by running the
 * openssl command in a temporary folder. Certificates() triggers the work on its first call and
 * hands out the same paths afterwards. Make() runs three openssl steps that depend on each other
 * through files in that folder: the authority, the server's key and request, then the signing.
 */
#include "support/TestCertificates.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>

namespace testsupport {

namespace {

// Blocks for up to 60 seconds. A program that cannot be started, a timeout, a crash and a nonzero
// exit code all end in the same exception, which carries the arguments and openssl's error output.
void Openssl(const QDir& folder, const QStringList& arguments) {
    QProcess openssl;
    openssl.setWorkingDirectory(folder.path());
    openssl.start(QStringLiteral("openssl"), arguments);
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0)
        throw std::runtime_error("openssl " + arguments.join(u' ').toStdString() + ": " +
                                 openssl.readAllStandardError().toStdString());
}

TestCertificates Make(const QDir& folder) {
    // Shared by both key-making steps. Without -nodes openssl would ask for a passphrase to
    // encrypt the key, and nobody is there to answer.
    const QStringList ecKey = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                               QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // With -x509 the req command writes a self-signed certificate instead of a request. The
    // CA:TRUE and keyCertSign extensions are what let verifiers accept it as an issuer.
    Openssl(folder,
            QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecKey +
                QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                            QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                            QStringLiteral("-subj"), QStringLiteral("/CN=Plant Test CA"),
                            QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                            QStringLiteral("-addext"),
                            QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")});
    Openssl(folder, QStringList{QStringLiteral("req")} + ecKey +
                        QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"),
                                    QStringLiteral("-out"), QStringLiteral("server.csr"),
                                    QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")});
    // The extensions are given at signing time, in a file. A client that connects by address
    // checks the IP entry of subjectAltName, one that connects by name the DNS entry.
    QFile extensions(folder.filePath(QStringLiteral("server.ext")));
    if (!extensions.open(QIODevice::WriteOnly))
        throw std::runtime_error("certificate extensions not written");
    extensions.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                     "basicConstraints=CA:FALSE\n"
                     "keyUsage=digitalSignature,keyEncipherment\n"
                     "extendedKeyUsage=serverAuth\n");
    // Closing flushes the buffered text; openssl, a separate process, could otherwise read an
    // incomplete file.
    extensions.close();
    Openssl(folder, {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                     QStringLiteral("server.csr"), QStringLiteral("-CA"), QStringLiteral("ca.pem"),
                     QStringLiteral("-CAkey"), QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"),
                     QStringLiteral("-out"), QStringLiteral("server.pem"), QStringLiteral("-days"),
                     QStringLiteral("2"), QStringLiteral("-extfile"), QStringLiteral("server.ext")});
    return {folder.filePath(QStringLiteral("ca.pem")),
            {folder.filePath(QStringLiteral("server.pem")), folder.filePath(QStringLiteral("server.key"))}};
}

} // namespace

const TestCertificates& Certificates() {
    // Declared before the certificates, so it is destroyed after them; its destructor removes the
    // files, and the paths are good until then. If Make() throws, the certificates stay
    // uninitialized and the next call tries again in the same folder.
    static QTemporaryDir folder;
    static const TestCertificates certificates = Make(QDir(folder.path()));
    return certificates;
}

} // namespace testsupport
