#pragma once

#include "StationPorts.h"
#include "platform/base/Services.h"
#include "support/PseudoTerminal.h"

#include <QString>
#include <memory>

namespace host {

// While it lives, the host plays the station Name (the library's station identity), whose serial
// scale is on COM1 and serial barcode reader on COM2: both ports are pseudo-terminals the host
// speaks on. Afterwards the ports and the station are what they were before.
class SerialStation {
public:
    explicit SerialStation(const QString& name)
        : ports_(scale.path(), reader.path()),
          identity_(std::make_unique<platform::FixedStation>(QString(), name)) {}

    // The devices' sides of the ports.
    const devicetest::PseudoTerminal scale;
    const devicetest::PseudoTerminal reader;

private:
    StationPorts ports_;
    platform::ScopedService<platform::StationIdentity> identity_;
};

} // namespace host
