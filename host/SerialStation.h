#pragma once

#include "platform/base/Services.h"
#include "support/PseudoTerminal.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace host {

// While it lives, the host plays the station Name (the library's station identity), whose serial
// scale is on COM1 and serial barcode reader on COM2: both ports are pseudo-terminals the host
// speaks on. Afterwards the ports and the station are what they were before.
class SerialStation {
public:
    explicit SerialStation(const QString& name)
        : identity_(std::make_unique<platform::FixedStation>(QString(), name)) {
        for (const auto& [port, path] :
             {std::pair{"PLANT_COM1", scale.path()}, std::pair{"PLANT_COM2", reader.path()}}) {
            saved_.push_back({port, qEnvironmentVariableIsSet(port), qgetenv(port)});
            qputenv(port, path.toLocal8Bit());
        }
    }
    ~SerialStation() {
        for (const Saved& s : saved_) {
            if (s.set)
                qputenv(s.port, s.value);
            else
                qunsetenv(s.port);
        }
    }
    SerialStation(const SerialStation&) = delete;
    SerialStation& operator=(const SerialStation&) = delete;

    // The devices' sides of the ports.
    const devicetest::PseudoTerminal scale;
    const devicetest::PseudoTerminal reader;

private:
    struct Saved {
        const char* port;
        bool set;
        QByteArray value;
    };
    std::vector<Saved> saved_;
    platform::ScopedService<platform::StationIdentity> identity_;
};

} // namespace host
