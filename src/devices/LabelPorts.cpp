/*
 * Sends label bytes or text to a print queue, a printer's text channel or a device path, all
 * through one replaceable sink. Callers ask printSink() for the current sink, which is the
 * built-in one unless a ScopedPrintSink has installed another. Raw jobs report failure in their
 * result, while text and device output throw. LabelDevicePath only turns a port name into a path;
 * opening and writing that path is left to WriteDevice.
 */
#include "devices/LabelPorts.h"

#include "platform/base/Exceptions.h"
#include "platform/io/SerialDevice.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <cups/cups.h>
#include <fcntl.h>
#include <unistd.h>

namespace plant {

namespace {

constexpr int FirstParallelPort = 1;
constexpr int LastParallelPort = 4;
constexpr int CupsTimeoutMs = 30000;

// The CUPS side of a raw job: the queue, the connection and the job, each closed or
// cancelled when a later step fails.
class CupsRawJob {
public:
    // Cleanup order matters: cancelling needs the open connection, so it comes before httpClose. A
    // job is cancelled only when it was created and its document was not accepted, so no half-sent
    // job stays in the queue.
    ~CupsRawJob() {
        if (http_ && job_ > 0 && !scheduled_)
            cupsCancelJob2(http_, queue_.constData(), job_, 0);
        if (http_)
            httpClose(http_);
        if (dests_)
            cupsFreeDests(destCount_, dests_);
    }

    RawJobResult Run(const QString& queueNamePart, const QString& jobTitle, const QByteArray& bytes) {
        if (!OpenPrinter(queueNamePart))
            return Failed(RawJobStep::OpenPrinter);
        const QByteArray title = jobTitle.toUtf8();
        job_ = cupsCreateJob(http_, queue_.constData(), title.constData(), 0, nullptr);
        // CUPS returns 0 when it cannot create the job, and job_ then also tells the destructor
        // that there is nothing to cancel.
        if (job_ <= 0)
            return Failed(RawJobStep::AddJob);
        // The final 1 marks this as the job's last document. The raw format makes CUPS pass the
        // bytes on without converting them, as printer command languages need.
        if (cupsStartDocument(http_, queue_.constData(), job_, title.constData(), CUPS_FORMAT_RAW, 1) !=
                HTTP_STATUS_CONTINUE ||
            cupsWriteRequestData(http_, bytes.constData(), static_cast<size_t>(bytes.size())) !=
                HTTP_STATUS_CONTINUE)
            return Failed(RawJobStep::TransferData);
        if (cupsFinishDocument(http_, queue_.constData()) != IPP_STATUS_OK)
            return Failed(RawJobStep::Schedule);
        // From here the job belongs to the spooler, and the destructor must no longer cancel it.
        scheduled_ = true;
        return {};
    }

private:
    bool OpenPrinter(const QString& queueNamePart) {
        http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, CupsTimeoutMs,
                             nullptr);
        if (!http_)
            return false;
        destCount_ = cupsGetDests2(http_, &dests_);
        const cups_dest_t* chosen = nullptr;
        if (!queueNamePart.isEmpty()) {
            const QString wanted = queueNamePart.toUpper();
            for (int i = 0; i < destCount_ && !chosen; ++i)
                if (QString::fromUtf8(dests_[i].name).toUpper().contains(wanted))
                    chosen = &dests_[i];
        }
        // No name, or no queue of that name: the current printer takes the job.
        if (!chosen)
            chosen = cupsGetDest(nullptr, nullptr, destCount_, dests_);
        if (!chosen)
            return false;
        // The name is copied because chosen points into dests_, and queue_ is used for every later
        // call and for the cancel.
        queue_ = QByteArray(chosen->name);
        return true;
    }

    RawJobResult Failed(RawJobStep step) const {
        RawJobResult result;
        result.ok = false;
        result.failedStep = step;
        result.errorCode = static_cast<int>(cupsLastError());
        result.errorText = QString::fromUtf8(cupsLastErrorString());
        // A connection with no queue to choose is not an error of the CUPS library itself, so its
        // last message could mislead; a text of our own replaces it. The error code is still the
        // library's.
        if (step == RawJobStep::OpenPrinter && queue_.isEmpty() && http_)
            result.errorText = QStringLiteral("no print queue");
        return result;
    }

    http_t* http_ = nullptr;
    cups_dest_t* dests_ = nullptr;
    int destCount_ = 0;
    QByteArray queue_;
    int job_ = 0;
    bool scheduled_ = false;
};

class SystemPrintSink final : public PrintSink {
public:
    RawJobResult RawJob(const QString& queueNamePart, const QString& jobTitle,
                        const QByteArray& bytes) override {
        CupsRawJob job;
        return job.Run(queueNamePart, jobTitle, bytes);
    }

    // The text in the system's fixed font, line under line, page after page.
    void TextChannel(const QString& text) override {
        const QString name = QPrinterInfo::defaultPrinterName();
        if (name.isEmpty())
            throw platform::Exception(QStringLiteral("no current printer"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(name);
        printer.setDocName(QString::fromLatin1(kSpoolerDocumentName));
        QPainter painter;
        if (!painter.begin(&printer))
            throw platform::Exception(QStringLiteral("the printer %1 cannot be opened").arg(name));
        painter.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        const int lineHeight = painter.fontMetrics().lineSpacing();
        const int pageHeight = painter.viewport().height();
        // drawText takes y as the baseline, so the first line starts one line height down. With a
        // line height of 100 and a page height of 1000, baselines run from 100 to 1000, and the
        // eleventh line, at 1100, opens a new page.
        int y = lineHeight;
        // The pair \r\n stands first in the pattern so that it counts as one break: "A\r\nB" gives
        // two lines, not three. Empty lines are kept and take up their height.
        for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
            if (y > pageHeight) {
                printer.newPage();
                y = lineHeight;
            }
            painter.drawText(0, y, line);
            y += lineHeight;
        }
        if (!painter.end())
            throw platform::Exception(QStringLiteral("the printer %1 did not take the document").arg(name));
    }

    void WriteDevice(const QString& path, const QByteArray& bytes) override {
        const QByteArray native = path.toLocal8Bit();
        // O_NOCTTY keeps a terminal device from becoming the process's controlling terminal. The
        // mode 0600 matters only when the file is created.
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd < 0)
            throw platform::EInOutError(
                QStringLiteral("open %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno))));
        qsizetype written = 0;
        // A device may take fewer bytes than offered. Of 100 bytes, a write that accepts 60 leaves
        // the next pass to send 40 from offset 60.
        while (written < bytes.size()) {
            const ssize_t n =
                ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // Saved first, because close may overwrite errno before the message is built.
                const int error = errno;
                ::close(fd);
                throw platform::EInOutError(
                    QStringLiteral("write %1: %2").arg(path, QString::fromLocal8Bit(strerror(error))));
            }
            written += n;
        }
        // Some write errors surface only at close, so its result counts as part of the output.
        if (::close(fd) != 0)
            throw platform::EInOutError(
                QStringLiteral("close %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno))));
    }
};

std::atomic<PrintSink*>& installedSink() {
    // Null means that no override is installed. Being local to the function, the pointer is set up
    // at first use, whatever the order of static initialisation.
    static std::atomic<PrintSink*> sink{nullptr};
    return sink;
}

// The number n of "LPTn" within the mapped range, else 0.
int parallelNumber(const QString& porta) {
    static const QRegularExpression pattern(QStringLiteral("^LPT([0-9])$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(porta.trimmed());
    if (!match.hasMatch())
        return 0;
    const int number = match.captured(1).toInt();
    // The pattern accepts one digit, so LPT7 matches and is turned down here, while LPT10 never
    // matches.
    return number >= FirstParallelPort && number <= LastParallelPort ? number : 0;
}

} // namespace

PrintSink& printSink() {
    static SystemPrintSink system;
    PrintSink* installed = installedSink().load();
    return installed ? *installed : system;
}

// The previous sink is kept and put back at the end, so scopes can be nested but must end in
// reverse order. The given sink must outlive the scope, as only its address is stored.
ScopedPrintSink::ScopedPrintSink(PrintSink& sink) : previous_(installedSink().exchange(&sink)) {}

ScopedPrintSink::~ScopedPrintSink() {
    installedSink().store(previous_);
}

QString LabelDevicePath(const QString& porta) {
    // Zero means no mapped parallel port, and the name goes on to SerialDevicePath.
    if (const int number = parallelNumber(porta)) {
        const QString configured =
            qEnvironmentVariable(qPrintable(QStringLiteral("PLANT_LPT%1").arg(number)));
        if (!configured.trimmed().isEmpty())
            return configured.trimmed();
        // Port names count from 1 and the devices from 0, so LPT1 becomes /dev/lp0.
        return QStringLiteral("/dev/lp%1").arg(number - 1);
    }
    return platform::SerialDevicePath(porta);
}

} // namespace plant
