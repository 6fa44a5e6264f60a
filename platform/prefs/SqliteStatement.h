#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

struct sqlite3_stmt;

namespace tb {

// One prepared statement, finalized when the object goes. Text is bound and read with explicit
// lengths, so keys and values may hold any bytes, NUL included.
class SqliteStatement {
public:
    SqliteStatement() = default;
    explicit SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}

    explicit operator bool() const { return statement_ != nullptr; }

    // Readies the statement for another run; bindings are replaced by the next Bind calls.
    void Reset();
    // Indices start at 1, as in SQL text (?1, ?2 ...). Return the SQLite result code.
    int BindText(int index, std::string_view text);
    int BindInt(int index, std::int64_t value);
    int BindDouble(int index, double value);

    // SQLITE_ROW while rows come, SQLITE_DONE at the end, another code on failure.
    int Step();

    // Columns of the current row; indices start at 0. Text views stay valid until the next
    // Step or Reset.
    int ColumnType(int index) const;
    std::string_view ColumnText(int index) const;
    std::int64_t ColumnInt(int index) const;
    double ColumnDouble(int index) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

}  // namespace tb
