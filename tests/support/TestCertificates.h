#pragma once

#include "support/LoopbackHttpServer.h"

#include <QString>

namespace testsupport {

// A certificate authority made for the test program and a server certificate it signed for
// 127.0.0.1 and localhost, made once per program by the openssl command in a temporary
// folder. Raises std::runtime_error when openssl fails.
struct TestCertificates {
    QString caFile;     // the authority's certificate (PEM): trust it to trust the server
    TlsIdentity server; // the server's certificate and key
};

const TestCertificates& Certificates();

} // namespace testsupport
