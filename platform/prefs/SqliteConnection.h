#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/prefs/SqliteStatement.h"

struct sqlite3;

namespace tb {

// One open database, closed when the object goes. Every statement made from it must be destroyed
// first, which holds when both are members with the connection declared before the statements.
class SqliteConnection {
public:
    // `target` is a file path, or a file: URI when `flags` include SQLITE_OPEN_URI. Returns the
    // SQLite result code; on failure the connection stays closed.
    int Open(const std::string& target, int flags);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }

    // Runs SQL text without parameters (schema, pragmas). Returns the result code.
    int Exec(const char* sql);
    // An empty statement on failure; LastError() tells why.
    SqliteStatement Prepare(std::string_view sql, int* resultCode = nullptr);

    int Checkpoint();
    std::string LastError() const;
    sqlite3* Handle() const { return db_.get(); }

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Closer> db_;
};

// True for the result codes that mean "this file is not a readable database" as opposed to
// "the file cannot be reached right now".
bool IsCorruptionCode(int resultCode);

}  // namespace tb
