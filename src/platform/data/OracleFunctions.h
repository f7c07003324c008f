#pragma once

struct sqlite3;

namespace platform::sqlite {

// Registers on a SQLite connection the Oracle functions the system's SQL uses: NVL, NVL2,
// DECODE (null matches null), TO_CHAR, TO_DATE, TO_NUMBER, TRUNC, LPAD, RPAD, SUBSTR, SYSDATE,
// USER, the sequence functions NEXTVAL and CURRVAL, and ORA_CONCAT (Oracle's "||", where
// null is an empty text), and UPPER and LOWER folding every letter as Oracle does (SQLite's own
// fold only ASCII). Dates are day numbers.
void RegisterOracleFunctions(sqlite3* handle);

} // namespace platform::sqlite
