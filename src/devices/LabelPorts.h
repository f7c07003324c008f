#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace plant {

// The label printer ports of a station, behind one print sink.
//
// Port names: "GENERIC" (any case) is a raw job to the first print queue whose upper-cased
// name contains "GENERIC", or to the default queue when no name does; "TSPRN" the current printer's text
// channel; "PRN" the default queue (raw) or, on the fixed-width path, the text channel; "LPT1".."LPT4" the
// device of LabelDevicePath; "COM1".."COM4" the serial device of SerialDevicePath; any other name a file or
// device, created or truncated.

// The steps of a raw job, in order; a failed step names itself and carries the print
// system's error number.
enum class RawJobStep { OpenPrinter, AddJob, TransferData, Schedule };

struct RawJobResult {
    bool ok = true;
    RawJobStep failedStep = RawJobStep::OpenPrinter;
    int errorCode = 0;
    QString errorText;
};

// Where label bytes go. The real sink talks to CUPS, the Qt printer and the file system;
// tests may put another in its place.
class PrintSink {
public:
    virtual ~PrintSink() = default;
    // A raw job titled JobTitle to the first queue whose upper-cased name contains
    // QueueNamePart; an empty QueueNamePart, or one that no queue name contains, is the
    // default queue (the current printer). Fails at OpenPrinter only when there is no queue
    // to take the job.
    virtual RawJobResult RawJob(const QString& queueNamePart, const QString& jobTitle,
                                const QByteArray& bytes) = 0;
    // Prints Text as one document through the current printer's text channel; raises
    // platform::Exception on failure.
    virtual void TextChannel(const QString& text) = 0;
    // Creates or truncates Path and writes Bytes; raises EInOutError naming the step that
    // failed ("open", "write", "close").
    virtual void WriteDevice(const QString& path, const QByteArray& bytes) = 0;
};

// The sink in use (the real one unless a test installed another).
PrintSink& printSink();
// Puts Sink in place while the scope lives (tests).
class ScopedPrintSink {
public:
    explicit ScopedPrintSink(PrintSink& sink);
    ~ScopedPrintSink();
    ScopedPrintSink(const ScopedPrintSink&) = delete;
    ScopedPrintSink& operator=(const ScopedPrintSink&) = delete;

private:
    PrintSink* previous_;
};

// The device of a parallel port name: "LPT1".."LPT4" (any case) map to the station setting
// PLANT_LPT<n> (environment, for example PLANT_LPT1=/dev/usb/lp0) and, when that is unset or
// empty, to /dev/lp<n-1>; "COM1".."COM4" to SerialDevicePath; any other name as written.
QString LabelDevicePath(const QString& porta);

// The job title of every raw job.
inline constexpr const char* kSpoolerDocumentName = "Spooler Document Name";

} // namespace plant
