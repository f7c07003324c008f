#pragma once

#include "platform/soap/Remotable.h"

#include <QDate>
#include <QTime>
#include <optional>

namespace platform {

// The date-time object of XML Schema: a date, a time of day to the millisecond and, where the
// text carried one, its offset from UTC. A contract that holds one owns it.
class TXSDateTime : public TRemotable {
public:
    TXSDateTime();

    static const ClassInfo* staticClassInfo();

    // Takes the value from XML Schema text "yyyy-mm-ddThh:nn:ss[.fff][Z|+hh:nn|-hh:nn]"; throws
    // std::invalid_argument for any other text or an impossible date or time.
    void XSToNative(const QString& text);
    // The XML Schema text: seconds always, milliseconds only when not zero, the offset as "Z" or
    // "+hh:nn"/"-hh:nn" only when the value has one.
    QString NativeToXS() const;

    // The value as a day number (days since 1899-12-30 plus the fraction of the day), the offset
    // left aside; setting it clears the offset.
    double asDateTime() const;
    void setAsDateTime(double dayNumber);

    QDate date() const { return date_; }
    QTime time() const { return time_; }
    std::optional<int> offsetMinutes() const { return offset_; }

    // An independent copy; the caller owns it.
    TXSDateTime* clone() const;

private:
    QDate date_{1899, 12, 30};
    QTime time_{0, 0};
    std::optional<int> offset_;
};

} // namespace platform
