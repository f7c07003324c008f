#pragma once

#include "platform/base/Exceptions.h"

namespace platform {

// A failure reported by the database or by the data access layer. The message is the
// database's own text (for a statement marked secret, with the secret parts masked).
class EDatabaseError : public Exception {
public:
    using Exception::Exception;
};

} // namespace platform
