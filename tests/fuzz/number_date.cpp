// Number and date texts and the format masks: parsing any text and formatting any value with any
// mask either answers or refuses with a conversion error.
#include "FuzzInput.h"
#include "platform/base/EditMask.h"
#include "platform/base/Format.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    // The order of these reads defines the input layout: one byte for the case, eight for the
    // value, the mask up to the separator, then the text. A first byte of 8 gives 8 % 6 = 2, the
    // FormatFloat case.
    const int which = in.Below(6);
    const double value = in.Double();
    const QString mask = QString::fromUtf8(in.Field());
    const QString text = QString::fromUtf8(in.Rest());
    switch (which) {
    case 0: {
        double number = 0;
        // The Try functions run outside Refusable: they must answer with false, and an escaping
        // exception ends the run.
        if (platform::TryStrToFloat(text, number))
            fuzz::Check(!std::isnan(number));
        qint64 whole = 0;
        (void)platform::TryStrToInt64(text, whole);
        break;
    }
    case 1: {
        platform::TDateTime when = 0;
        // The first parser to accept the text ends the chain, so the check sees its result.
        if (platform::TryStrToDate(text, when) || platform::TryStrToDateTime(text, when) ||
            platform::TryStrToTime(text, when))
            fuzz::Check(std::isfinite(when));
        break;
    }
    case 2:
        fuzz::Refusable([&] { (void)platform::FormatFloat(mask, value); });
        break;
    case 3:
        fuzz::Refusable([&] { (void)platform::FormatDateTime(mask, value); });
        break;
    case 4:
        fuzz::Refusable([&] { (void)platform::FormatMaskText(mask, text); });
        break;
    default:
        // Separate guards let FloatToStr run even when DateTimeToStr refuses the value.
        fuzz::Refusable([&] { (void)platform::DateTimeToStr(value); });
        fuzz::Refusable([&] { (void)platform::FloatToStr(value); });
        break;
    }
    return 0;
}
