/*
 * Checks decimal text against a pattern and reduces it to one canonical spelling, working on
 * characters throughout so that no digit is lost to floating point. The stored text changes only
 * after the input has passed the check.
 */
#include "platform/soap/XSDecimal.h"

#include <QRegularExpression>
#include <stdexcept>

namespace platform {

TXSDecimal::TXSDecimal() : TRemotable(staticClassInfo()) {}

const ClassInfo* TXSDecimal::staticClassInfo() {
    static const ClassInfo* const info = [] {
        auto* c = new ClassInfo(QStringLiteral("TXSDecimal"), TRemotable::staticClassInfo());
        c->create = [] { return new TXSDecimal; };
        return c;
    }();
    return info;
}

void TXSDecimal::XSToNative(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^([+-]?)([0-9]*)(?:\\.([0-9]*))?$"));
    const auto m = form.match(text.trimmed());
    // The pattern lets both digit groups be empty, so "", "-" and "." have to be turned away here.
    if (!m.hasMatch() || (m.capturedLength(2) == 0 && m.capturedLength(3) == 0))
        throw std::invalid_argument("not a decimal number: " + text.toStdString());
    QString whole = m.captured(2);
    QString fraction = m.captured(3);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString canonical = fraction.isEmpty() ? whole : whole + QLatin1Char('.') + fraction;
    // "-0.00" has shrunk to "0" by now and must not get its sign back.
    if (m.captured(1) == QLatin1String("-") && canonical != QLatin1String("0"))
        canonical.prepend(QLatin1Char('-'));
    text_ = canonical;
}

} // namespace platform
