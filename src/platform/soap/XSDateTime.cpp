/*
 * Converts a date-time between XML Schema text, its stored parts (date, time of day, optional
 * offset in minutes) and a fractional day number. Text is parsed and checked completely before a
 * member changes, so a failed parse leaves the old value in place. The offset is only carried
 * along: no conversion shifts the date or time by it.
 */
#include "platform/soap/XSDateTime.h"

#include <QRegularExpression>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {

QDate dayZero() {
    return QDate(1899, 12, 30);
}

constexpr qint64 kMsPerDay = 24LL * 60 * 60 * 1000;

[[noreturn]] void badText(const QString& text) {
    throw std::invalid_argument("not an XML Schema date-time: " + text.toStdString());
}

} // namespace

TXSDateTime::TXSDateTime() : TRemotable(staticClassInfo()) {}

const ClassInfo* TXSDateTime::staticClassInfo() {
    // Built once on first use and never deleted, so the pointer stays valid for the life of the
    // process.
    static const ClassInfo* const info = [] {
        auto* c = new ClassInfo(QStringLiteral("TXSDateTime"), TRemotable::staticClassInfo());
        c->create = [] { return new TXSDateTime; };
        return c;
    }();
    return info;
}

void TXSDateTime::XSToNative(const QString& text) {
    static const QRegularExpression form(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2}):(\\d{2})(?:\\.(\\d{1,9}))?(Z|[+-]\\d{2}:\\d{2})?$"));
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch())
        badText(text);
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // Padding and cutting give exactly three digits: "5" becomes "500", or 500 ms, and "123456"
    // becomes "123". Further digits are dropped, not rounded.
    const int ms = m.captured(7).isEmpty() ? 0 : (m.captured(7) + QStringLiteral("00")).left(3).toInt();
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), ms);
    if (!date.isValid() || !time.isValid())
        badText(text);
    std::optional<int> offset;
    const QString zone = m.captured(8);
    if (zone == QLatin1String("Z")) {
        offset = 0;
    } else if (!zone.isEmpty()) {
        const int hours = zone.mid(1, 2).toInt();
        const int minutes = zone.mid(4, 2).toInt();
        if (hours > 14 || minutes > 59)
            badText(text);
        // "-03:30" gives -(3 * 60 + 30) = -210.
        offset = (zone.startsWith(QLatin1Char('-')) ? -1 : 1) * (hours * 60 + minutes);
    }
    date_ = date;
    time_ = time;
    offset_ = offset;
}

QString TXSDateTime::NativeToXS() const {
    QString text = date_.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('T') +
                   time_.toString(QStringLiteral("HH:mm:ss"));
    if (time_.msec() != 0)
        text += QStringLiteral(".%1").arg(time_.msec(), 3, 10, QLatin1Char('0'));
    if (offset_) {
        // A value read with "+00:00" is therefore written back with "Z".
        if (*offset_ == 0)
            return text + QLatin1Char('Z');
        const int minutes = std::abs(*offset_);
        text += QStringLiteral("%1%2:%3")
                    .arg(*offset_ < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                    .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                    .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    return text;
}

double TXSDateTime::asDateTime() const {
    // 1900-01-01 06:00 is 2 days after day zero plus a quarter of a day, so 2.25.
    return static_cast<double>(dayZero().daysTo(date_)) +
           static_cast<double>(time_.msecsSinceStartOfDay()) / kMsPerDay;
}

void TXSDateTime::setAsDateTime(double dayNumber) {
    // Rounding down keeps the time of day from going negative before day zero: -0.25 splits into
    // day -1 and 0.75, which is 1899-12-29 18:00.
    const double days = std::floor(dayNumber);
    auto ms = static_cast<qint64>(std::llround((dayNumber - days) * kMsPerDay));
    auto whole = static_cast<qint64>(days);
    // Rounding can reach a full day, which QTime cannot hold: a fraction of 0.999999999 gives
    // 86400000 ms and becomes midnight of the next day.
    if (ms >= kMsPerDay) {
        ms -= kMsPerDay;
        ++whole;
    }
    date_ = dayZero().addDays(whole);
    time_ = QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
    offset_.reset();
}

TXSDateTime* TXSDateTime::clone() const {
    auto* copy = new TXSDateTime;
    copy->date_ = date_;
    copy->time_ = time_;
    copy->offset_ = offset_;
    return copy;
}

} // namespace platform
