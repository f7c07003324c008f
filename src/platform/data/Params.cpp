/*
 * Keeps named, typed SQL parameters and finds them by name. A Param pairs a value with its field
 * type, and its readers convert the value on request. Params holds them in declared order and
 * looks names up by a plain scan while they are few, or through an index of positions once they
 * exceed a limit. Code that changes the list must keep that index in step.
 */
#include "platform/data/Params.h"

#include "platform/data/DatabaseError.h"
#include "platform/data/SqlParameters.h"
#include "platform/data/VariantConvert.h"

namespace platform {

bool Param::IsNull() const {
    return VariantIsNull(value_);
}

bool Param::IsSecret() const {
    return name_.compare(QLatin1String("PASSWORD"), Qt::CaseInsensitive) == 0;
}

void Param::SetAsString(const QString& value) {
    type_ = FieldType::ftString;
    value_ = value;
}

void Param::SetAsInteger(qint64 value) {
    type_ = FieldType::ftInteger;
    value_ = value;
}

void Param::SetAsFloat(double value) {
    type_ = FieldType::ftFloat;
    value_ = value;
}

void Param::SetAsDateTime(TDateTime value) {
    type_ = FieldType::ftDateTime;
    value_ = value;
}

// Keeps the type, so a cleared parameter is a null of its former type.
void Param::Clear() {
    value_ = QVariant();
}

// A null carries no type of its own, so the present one stays; other values set it. Dates are
// stored as TDateTime whatever form they came in.
void Param::SetValue(const QVariant& value) {
    if (VariantIsNull(value)) {
        value_ = QVariant();
        return;
    }
    type_ = FieldTypeOfVariant(value);
    value_ = IsDateTimeType(type_) ? QVariant(VariantAsDateTime(value)) : value;
}

void Param::SetTypedValue(FieldType type, const QVariant& value) {
    // Converted before any member changes, so a conversion that throws leaves the parameter as it
    // was.
    QVariant converted = VariantToType(value, type);
    type_ = type;
    value_ = std::move(converted);
}

QString Param::AsString() const {
    return VariantAsString(value_, type_);
}
qint64 Param::AsInteger() const {
    return VariantAsInteger(value_);
}
double Param::AsFloat() const {
    return VariantAsFloat(value_);
}
TDateTime Param::AsDateTime() const {
    return VariantAsDateTime(value_);
}

// The pointer refers into items_, so it holds only until Declare or Redeclare changes the list.
Param* Params::FindParam(const QString& name) {
    if (index_.isEmpty()) {
        for (Param& param : items_)
            if (sql::SameParameter(param.Name(), name))
                return &param;
        return nullptr;
    }
    auto found = index_.constFind(sql::ParameterKey(name));
    return found == index_.constEnd() ? nullptr : &items_[static_cast<size_t>(*found)];
}

// An empty index_ is the sign for FindParam to scan.
void Params::Index() {
    index_.clear();
    if (static_cast<qsizetype>(items_.size()) <= sql::kLinearNameSearch)
        return;
    for (size_t n = 0; n < items_.size(); ++n)
        index_.insert(sql::ParameterKey(items_[n].Name()), static_cast<int>(n));
}

const Param* Params::FindParam(const QString& name) const {
    return const_cast<Params*>(this)->FindParam(name);
}

Param& Params::ParamByName(const QString& name) {
    if (Param* param = FindParam(name))
        return *param;
    throw EDatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
}

QStringList Params::Names() const {
    QStringList result;
    for (const Param& param : items_)
        result << param.Name();
    return result;
}

void Params::Redeclare(const QStringList& names) {
    std::vector<Param> next;
    next.reserve(static_cast<size_t>(names.size()));
    for (const QString& name : names) {
        if (const Param* old = FindParam(name)) {
            // Copied, not moved from the old list, because names may repeat and the next match
            // needs the value intact.
            Param kept = *old;
            next.push_back(std::move(kept));
        } else {
            next.emplace_back(name);
        }
    }
    // Replaced only now, as FindParam searches the old list during the loop. The positions have
    // changed, so the index is rebuilt.
    items_ = std::move(next);
    Index();
}

void Params::Declare(const QStringList& names, int from) {
    for (qsizetype n = from; n < names.size(); ++n) {
        // The size before the append is the position the new parameter gets.
        if (!index_.isEmpty())
            index_.insert(sql::ParameterKey(names[n]), static_cast<int>(items_.size()));
        items_.emplace_back(names[n]);
    }
    if (index_.isEmpty() && static_cast<qsizetype>(items_.size()) > sql::kLinearNameSearch)
        Index();
}

void Params::ClearValues() {
    for (Param& param : items_)
        param.Clear();
}

} // namespace platform
