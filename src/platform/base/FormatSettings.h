#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace platform {

// The process format settings every conversion between values and texts uses. The library
// sets the short date format to "dd/mm/yyyy" at start-up; the defaults are the plant
// stations' Brazilian regional settings.
struct FormatSettings {
    QString shortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString longDateFormat = QStringLiteral("dddd, d' de 'mmmm' de 'yyyy");
    QChar dateSeparator = u'/';
    QString shortTimeFormat = QStringLiteral("hh:nn");
    QString longTimeFormat = QStringLiteral("hh:nn:ss");
    QChar timeSeparator = u':';
    QString timeAmString;
    QString timePmString;
    QChar decimalSeparator = u',';
    QChar thousandSeparator = u'.';
    // Month and day names for "mmm", "mmmm", "ddd" and "dddd"; months 1..12, days Sunday first.
    QStringList shortMonthNames = {"jan", "fev", "mar", "abr", "mai", "jun",
                                   "jul", "ago", "set", "out", "nov", "dez"};
    QStringList longMonthNames = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                  "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
    QStringList shortDayNames = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
    QStringList longDayNames = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                "quinta-feira", "sexta-feira",   "sábado"};
    // Two-digit years are read within this many years of the current year (0: this century).
    int twoDigitYearCenturyWindow = 50;
};

// The process-wide settings. Read from any thread; change them only on the UI thread.
FormatSettings& formatSettings();

// Replaces the process settings for the lifetime of the object, then restores them (tests).
class ScopedFormatSettings {
public:
    explicit ScopedFormatSettings(const FormatSettings& settings);
    ~ScopedFormatSettings();
    ScopedFormatSettings(const ScopedFormatSettings&) = delete;
    ScopedFormatSettings& operator=(const ScopedFormatSettings&) = delete;

private:
    FormatSettings saved_;
};

} // namespace platform
