#pragma once

namespace platform {

class Database;

// A transaction of its own for a piece of work, unless the session already has one.
//
// When the session has no pending work (TransactionPending), the scope starts a transaction
// and owns it: Commit commits it, Rollback or leaving the scope without a commit (an exception
// on its way out, an early return) rolls it back. When the caller's transaction is open, the
// scope owns nothing: Commit, Rollback and leaving the scope leave that transaction as it is,
// for its owner to end.
//
// An owned transaction is only ended while it is still open (InTransaction): work that ended
// it itself is not ended again. A rollback on leaving never throws, so the exception that is
// leaving is the one the caller sees.
class TransactionScope {
public:
    explicit TransactionScope(Database& database);
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    // Commits the scope's own transaction; nothing for the caller's. A failing commit throws
    // and the transaction stays the scope's, rolled back on leaving.
    void Commit();
    // Rolls the scope's own transaction back now (before a message or a retry that must not
    // run inside it); nothing for the caller's. A failing rollback throws.
    void Rollback();
    // The scope started the transaction and has not ended it yet.
    bool Owns() const { return owns_; }

private:
    Database& database_;
    bool owns_;
};

} // namespace platform
