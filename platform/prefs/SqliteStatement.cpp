/*
 * Forwards each call to the SQLite C API on the owned statement handle. A run goes Bind, Step
 * until the rows end, then Reset before the next Bind; column reads apply to the row the last Step
 * produced.
 */
#include "platform/prefs/SqliteStatement.h"

#include <sqlite3.h>

namespace tb {

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void SqliteStatement::Reset() {
    // The result code is dropped: it only repeats the failure that the last Step already returned.
    sqlite3_reset(statement_.get());
}

int SqliteStatement::BindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT copies the bytes, so the caller's buffer may go right after the call.
    return sqlite3_bind_text64(statement_.get(), index, text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

int SqliteStatement::BindInt(int index, std::int64_t value) {
    return sqlite3_bind_int64(statement_.get(), index, value);
}

int SqliteStatement::BindDouble(int index, double value) {
    return sqlite3_bind_double(statement_.get(), index, value);
}

int SqliteStatement::Step() {
    return sqlite3_step(statement_.get());
}

int SqliteStatement::ColumnType(int index) const {
    return sqlite3_column_type(statement_.get(), index);
}

std::string_view SqliteStatement::ColumnText(int index) const {
    // Fetched before the byte count, since this call may convert the value to text and the count
    // must describe the converted form.
    const unsigned char* text = sqlite3_column_text(statement_.get(), index);
    // A SQL NULL has no text and reads as an empty view.
    if (text == nullptr) return {};
    return {reinterpret_cast<const char*>(text),
            static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), index))};
}

std::int64_t SqliteStatement::ColumnInt(int index) const {
    return sqlite3_column_int64(statement_.get(), index);
}

double SqliteStatement::ColumnDouble(int index) const {
    return sqlite3_column_double(statement_.get(), index);
}

}  // namespace tb
