#pragma once

namespace platform {

// Types of dataset fields and query parameters. The numbers are the ones the system stores
// and shows (1 text, 3 integer, 6 floating point, 11 date-time).
enum class FieldType {
    ftUnknown = 0,
    ftString = 1,
    ftSmallint = 2,
    ftInteger = 3,
    ftWord = 4,
    ftBoolean = 5,
    ftFloat = 6,
    ftCurrency = 7,
    ftBCD = 8,
    ftDate = 9,
    ftTime = 10,
    ftDateTime = 11,
    ftBlob = 15,
    ftMemo = 16,
};

inline bool IsDateTimeType(FieldType type) {
    return type == FieldType::ftDate || type == FieldType::ftTime || type == FieldType::ftDateTime;
}
inline bool IsBlobType(FieldType type) {
    return type == FieldType::ftBlob || type == FieldType::ftMemo;
}

} // namespace platform
