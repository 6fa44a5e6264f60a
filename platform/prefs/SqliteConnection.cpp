/*
 * Wraps an SQLite handle so that opening, running SQL and closing report plain result codes
 * instead of throwing. Open must succeed first; until then Exec, Prepare and Checkpoint return or
 * report SQLITE_MISUSE without touching SQLite.
 */
#include "platform/prefs/SqliteConnection.h"

#include <sqlite3.h>

namespace tb {

void SqliteConnection::Closer::operator()(sqlite3* db) const {
    // The v2 close tolerates statements that are not yet finalized: SQLite delays the real close
    // until the last one goes.
    sqlite3_close_v2(db);
}

int SqliteConnection::Open(const std::string& target, int flags) {
    Close();
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(target.c_str(), &raw, flags, nullptr);
    // SQLite hands back a handle even on failure, only to carry the message; it must be closed.
    std::unique_ptr<sqlite3, Closer> db(raw);
    // The failed handle is closed on this return, so LastError() then gives "database not open"
    // and the code carries the cause.
    if (rc != SQLITE_OK) return rc;
    sqlite3_extended_result_codes(raw, 1);
    db_ = std::move(db);
    return SQLITE_OK;
}

void SqliteConnection::Close() {
    db_.reset();
}

int SqliteConnection::Exec(const char* sql) {
    if (!db_) return SQLITE_MISUSE;
    return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
}

SqliteStatement SqliteConnection::Prepare(std::string_view sql, int* resultCode) {
    sqlite3_stmt* statement = nullptr;
    // The length is passed explicitly, so the view need not end in a NUL.
    int rc = db_ ? sqlite3_prepare_v3(db_.get(), sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &statement, nullptr)
                 : SQLITE_MISUSE;
    if (resultCode != nullptr) *resultCode = rc;
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement);
        return {};
    }
    return SqliteStatement(statement);
}

int SqliteConnection::Checkpoint() {
    if (!db_) return SQLITE_MISUSE;
    // Passive mode copies what it can without waiting for other connections.
    return sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

std::string SqliteConnection::LastError() const {
    return db_ ? sqlite3_errmsg(db_.get()) : "database not open";
}

bool IsCorruptionCode(int resultCode) {
    // Extended codes keep the primary code in the low byte: 779 is 3 * 256 + 11, which reduces to
    // 11, SQLITE_CORRUPT.
    int primary = resultCode & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace tb
