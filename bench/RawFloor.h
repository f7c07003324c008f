#pragma once

// The floor under a box road: the statements the road runs on the plant database, in the road's
// order and transactions, run through the raw SQLite library on the same plant file, each
// prepared once and reused. Nothing of the library runs between them (the functions the plant's
// SQL and its rules call are the ones the plant's connections have), so what a road costs above
// its floor is the library's and the screen's own work. A road's table is written from the
// statements the road runs on the database (its SQLite text); a change of the road's statements
// changes its table.
#include <array>
#include <cstdio>
#include <span>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace rawfloor {

// The values a box gives its statements, bound by name where a statement has the parameter:
// ?1 the box number (8 digits), ?2 the box row's key, ?3 the box's entry lot, ?4 the invoice.
struct BoxValues {
    std::string boxNumber;
    sqlite3_int64 itemKey = 0;
    sqlite3_int64 entryLot = 0;
    sqlite3_int64 invoice = 0;
};

// What a statement's answer gives the box.
enum class Gives {
    Nothing,   // its rows are read through
    BoxNumber, // its one value is the box number
    ItemKey,   // its one value is the box row's key
    EntryLot,  // its first value is the box's entry lot
};

struct Statement {
    Gives gives;
    const char* sql;
};

// The steps of a road prepared on one connection.
class Floor {
public:
    // Prepares every step on Handle (not owned; it outlives this); Ok says whether all did.
    Floor(sqlite3* handle, std::span<const Statement> statements) : handle_(handle) {
        for (const Statement& statement_ : statements) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v3(handle, statement_.sql, -1, SQLITE_PREPARE_PERSISTENT, &statement,
                                   nullptr) != SQLITE_OK) {
                std::fprintf(stderr, "floor: %s\n  in: %.120s\n", sqlite3_errmsg(handle), statement_.sql);
                ok_ = false;
            }
            steps_.push_back({statement_.gives, statement});
        }
    }
    ~Floor() {
        for (const Step& step : steps_)
            sqlite3_finalize(step.statement);
    }
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;

    bool Ok() const { return ok_; }
    size_t Statements() const { return steps_.size(); }

    // Runs every step once for the box, reading every column of every row as the road reads
    // them; answers false (the error on stderr) when a statement failed.
    bool Run(BoxValues& box) {
        for (const Step& step : steps_) {
            sqlite3_stmt* s = step.statement;
            Bind(s, box);
            int rc;
            bool first = true;
            while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
                for (int c = 0, n = sqlite3_column_count(s); c < n; ++c)
                    (void)sqlite3_column_text(s, c);
                if (first)
                    Answer(step.gives, s, box);
                first = false;
            }
            sqlite3_reset(s);
            if (rc != SQLITE_DONE) {
                std::fprintf(stderr, "floor: %s\n  in: %.120s\n", sqlite3_errmsg(handle_), sqlite3_sql(s));
                return false;
            }
        }
        return true;
    }

private:
    struct Step {
        Gives gives;
        sqlite3_stmt* statement;
    };

    static void Bind(sqlite3_stmt* s, const BoxValues& box) {
        if (const int i = sqlite3_bind_parameter_index(s, "?1"))
            sqlite3_bind_text(s, i, box.boxNumber.c_str(), -1, SQLITE_TRANSIENT);
        if (const int i = sqlite3_bind_parameter_index(s, "?2"))
            sqlite3_bind_int64(s, i, box.itemKey);
        if (const int i = sqlite3_bind_parameter_index(s, "?3"))
            sqlite3_bind_int64(s, i, box.entryLot);
        if (const int i = sqlite3_bind_parameter_index(s, "?4"))
            sqlite3_bind_int64(s, i, box.invoice);
    }

    static void Answer(Gives gives, sqlite3_stmt* s, BoxValues& box) {
        switch (gives) {
        case Gives::Nothing:
            break;
        case Gives::BoxNumber: {
            std::array<char, 32> text{};
            std::snprintf(text.data(), text.size(), "%08lld", sqlite3_column_int64(s, 0));
            box.boxNumber = text.data();
            break;
        }
        case Gives::ItemKey:
            box.itemKey = sqlite3_column_int64(s, 0);
            break;
        case Gives::EntryLot:
            box.entryLot = sqlite3_column_int64(s, 0);
            break;
        }
    }

    sqlite3* handle_;
    std::vector<Step> steps_;
    bool ok_ = true;
};

} // namespace rawfloor
