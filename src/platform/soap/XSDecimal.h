#pragma once

#include "platform/soap/Remotable.h"

namespace platform {

// The decimal object of XML Schema: an exact decimal number held as its canonical text.
// A contract that holds one owns it.
class TXSDecimal : public TRemotable {
public:
    TXSDecimal();

    static const ClassInfo* staticClassInfo();

    // Takes the value from XML Schema text ("-12.50", "+3", ".5"); throws std::invalid_argument for
    // text that is not a decimal number.
    void XSToNative(const QString& text);
    // The canonical XML Schema text: no plus sign, no leading or trailing zeros beyond one digit
    // before the point, no point without a fraction ("-12.5", "3", "0.5", "0").
    QString NativeToXS() const { return text_; }
    double asDouble() const { return text_.toDouble(); }

private:
    QString text_ = QStringLiteral("0");
};

} // namespace platform
