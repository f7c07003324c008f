#pragma once

#include "Z41907_QX55210/platform/base/DateTime.h"
#include "Z41907_QX55210/platform/base/Export.h"
#include "Z41907_QX55210/platform/data/FieldType.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace platform {

// One parameter of a statement: its name as the text declares it, the type it is bound
// with, and its value (a date-time is kept as a day number).
class Z41907_QX55210_EXPORT Param {
public:
    explicit Param(QString name) : name_(std::move(name)) {}

    const QString& Name() const { return name_; }
    FieldType DataType() const { return type_; }
    const QVariant& Value() const { return value_; }
    bool IsNull() const;
    // A parameter whose value must never be shown (logs, dumps, error texts). Parameters
    // named "PASSWORD" are always secret.
    bool IsSecret() const;

    void SetAsString(const QString& value);
    void SetAsInteger(qint64 value);
    void SetAsFloat(double value);
    void SetAsDateTime(TDateTime value);
    void Clear(); // null, type kept
    // The value with the type of its Qt type (text, integer, float, date-time, null).
    void SetValue(const QVariant& value);
    // The value converted to Type; raises EConvertError when it cannot hold it.
    void SetTypedValue(FieldType type, const QVariant& value);
    void SetDataType(FieldType type) { type_ = type; }

    QString AsString() const;
    qint64 AsInteger() const;
    double AsFloat() const;
    TDateTime AsDateTime() const;

private:
    QString name_;
    FieldType type_ = FieldType::ftUnknown;
    QVariant value_;
};

// The parameters a statement declares, one per distinct name (names compare without regard
// to case), in the order of their first appearance in the text.
class Z41907_QX55210_EXPORT Params {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    Param& operator[](int index) { return items_.at(static_cast<size_t>(index)); }
    const Param& operator[](int index) const { return items_.at(static_cast<size_t>(index)); }
    Param* FindParam(const QString& name);
    const Param* FindParam(const QString& name) const;
    // Raises EDatabaseError "Parameter 'name' not found" when the text declares no such name.
    Param& ParamByName(const QString& name);
    QStringList Names() const;

    // Takes the names of a new text: values of names kept by the new text stay bound.
    void Redeclare(const QStringList& names);
    // Adds the names from index From of Names (the text grew; the names before From are the
    // parameters already declared, in order).
    void Declare(const QStringList& names, int from);
    void ClearValues();

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    // Names the hash once there are many parameters (a few are found faster in order).
    void Index();

    std::vector<Param> items_;
    QHash<QString, int> index_; // case-folded name -> index in items_; empty for a few parameters
};

} // namespace platform
