/*
 * Answers inheritance and element questions by following the parent chain of class descriptors,
 * starting with the class itself and comparing by address.
 */
#include "platform/soap/TypeInfo.h"

namespace platform {

bool ClassInfo::inheritsFrom(const ClassInfo* other) const {
    for (const ClassInfo* c = this; c; c = c->parent)
        if (c == other)
            return true;
    return false;
}

const ClassInfo* ClassInfo::elementOwner() const {
    for (const ClassInfo* c = this; c; c = c->parent)
        if (!c->props.empty())
            return c;
    // The result is never null: a chain without any elements yields the class itself.
    return this;
}

} // namespace platform
