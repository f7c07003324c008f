// The numeric readings of a cell as the driver hands it over: numbers read in place, typed nulls
// and empty cells as 0, texts and dates converted.
#include "platform/data/VariantConvert.h"

#include "platform/base/DateTime.h"

#include <QDate>
#include <QVariant>
#include <gtest/gtest.h>

namespace {

struct Reading {
    const char* name;
    QVariant cell;
    double asFloat;
    qint64 asInteger;
};

TEST(VariantConvert, NumericReadingsOfEveryCellKind) {
    const Reading readings[] = {
        {"double", QVariant(2.75), 2.75, 3},
        {"double rounded half to even", QVariant(2.5), 2.5, 2},
        {"negative double", QVariant(-1.5), -1.5, -2},
        {"integer", QVariant(qlonglong(7)), 7, 7},
        {"large integer", QVariant(qlonglong(9007199254740993)), 9007199254740992.0, 9007199254740993},
        {"typed null double", QVariant(QMetaType::fromType<double>()), 0, 0},
        {"typed null integer", QVariant(QMetaType::fromType<qlonglong>()), 0, 0},
        {"no value", QVariant(), 0, 0},
        {"text with a decimal comma", QVariant(QStringLiteral("1,5")), 1.5, 0},
        {"int", QVariant(int(12)), 12, 12},
        {"date", QVariant(QDate(1900, 1, 1)), 2, 2},
    };
    for (const Reading& r : readings) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(platform::VariantAsFloat(r.cell), r.asFloat);
        // A text reads as a date or an integer by its own rules.
        if (r.cell.typeId() != QMetaType::QString) {
            EXPECT_EQ(platform::VariantAsDateTime(r.cell), r.asFloat);
            EXPECT_EQ(platform::VariantAsInteger(r.cell), r.asInteger);
        }
    }
}

} // namespace
