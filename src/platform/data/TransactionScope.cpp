#include "platform/data/TransactionScope.h"

#include "platform/data/Database.h"

namespace platform {

TransactionScope::TransactionScope(Database& database)
    : database_(database), owns_(!database.TransactionPending()) {
    if (owns_)
        database_.StartTransaction();
}

TransactionScope::~TransactionScope() {
    if (!owns_)
        return;
    try {
        Rollback();
    } catch (...) {
        // The rollback of a scope left by an exception must not replace that exception.
    }
}

void TransactionScope::Commit() {
    if (!owns_)
        return;
    if (database_.InTransaction())
        database_.Commit();
    owns_ = false;
}

void TransactionScope::Rollback() {
    if (!owns_)
        return;
    owns_ = false;
    if (database_.InTransaction())
        database_.Rollback();
}

} // namespace platform
