#pragma once

#include "Z41907_QX55210/platform/base/Exceptions.h"
#include "Z41907_QX55210/platform/base/Export.h"

namespace platform {

// A failure reported by the database or by the data access layer. The message is the
// database's own text (for a statement marked secret, with the secret parts masked).
class Z41907_QX55210_EXPORT EDatabaseError : public Exception {
public:
    using Exception::Exception;
};

} // namespace platform
