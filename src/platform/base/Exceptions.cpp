/*
 * Throws a default-constructed EAbort, unwinding the caller without a return value.
 */
#include "platform/base/Exceptions.h"

namespace platform {

void Abort() {
    throw EAbort();
}

} // namespace platform
