#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace host {

// While it lives, the station's serial ports COM1 (the scale) and COM2 (the barcode reader) are
// the device paths given (the pseudo-terminals the host speaks on); afterwards the ports are
// what they were before.
class StationPorts {
public:
    StationPorts(const QString& scale, const QString& reader) {
        for (const auto& [name, path] : {std::pair{"PLANT_COM1", scale}, std::pair{"PLANT_COM2", reader}}) {
            saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
            qputenv(name, path.toLocal8Bit());
        }
    }
    ~StationPorts() {
        for (const Saved& s : saved_) {
            if (s.set)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }
    StationPorts(const StationPorts&) = delete;
    StationPorts& operator=(const StationPorts&) = delete;

private:
    struct Saved {
        const char* name;
        bool set;
        QByteArray value;
    };
    std::vector<Saved> saved_;
};

} // namespace host
