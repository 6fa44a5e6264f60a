#include "platform/prefs/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <cstring>
#include <fstream>
#include <limits>
#include <set>
#include <system_error>
#include <vector>

#include "platform/base/Log.h"

namespace tb {

namespace {

using Failure = SqlitePrefsStore::Failure;

// Converts to true when something went wrong, so "if (Problem problem = ...)" enters the error
// branch.
struct Problem {
    Failure failure = Failure::None;
    std::string reason;
    explicit operator bool() const { return failure != Failure::None; }
};

// Only the codes that condemn the content count as Corrupt; a lock, a permission error or a full
// disk gives Unavailable. Call it right after the failing step, because LastError() describes the
// connection's latest call.
Problem FromCode(const SqliteConnection& db, const char* step, int resultCode) {
    return {IsCorruptionCode(resultCode) ? Failure::Corrupt : Failure::Unavailable,
            Str(step, ": ", db.LastError(), " (code ", resultCode, ")")};
}

// SQLite runs its own recovery on the -wal and -shm files beside anything it opens, so a file
// that is plainly not a database is turned away before SQLite sees it. A 0-byte file is new.
Problem CheckHeader(const std::filesystem::path& file) {
    std::error_code error;
    // A missing file is no problem here: Open goes on to create it.
    if (!std::filesystem::is_regular_file(file, error)) return {};
    const auto size = std::filesystem::file_size(file, error);
    if (error || size == 0) return {};
    static constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                        'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    char header[sizeof(kMagic)] = {};
    std::ifstream in(file, std::ios::binary);
    // The content was not seen, so this must not be reported as Corrupt.
    if (!in) return {Failure::Unavailable, "header: cannot read the file"};
    in.read(header, sizeof(header));
    // A file shorter than 16 bytes fails on the count: a 5-byte text file gives gcount() 5 and is
    // corrupt.
    if (in.gcount() != static_cast<std::streamsize>(sizeof(header)) ||
        std::memcmp(header, kMagic, sizeof(kMagic)) != 0) {
        return {Failure::Corrupt, "not a database file"};
    }
    return {};
}

// Decides what follows the checks: Empty leads to creating the table, Prefs to loading its rows.
enum class Schema { Empty, Prefs };

// Updates an existing row in place, tag and value together, so a key that changes from int to
// string cannot keep its old tag.
constexpr std::string_view kUpsert =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";

// Read-only: runs before anything is written, so a file that fails here is left byte for byte
// as it was found.
Problem CheckFile(SqliteConnection& db, Schema& schema) {
    int rc = SQLITE_OK;
    {
        SqliteStatement check = db.Prepare("PRAGMA quick_check", &rc);
        if (!check) return FromCode(db, "check", rc);
        rc = check.Step();
        if (rc != SQLITE_ROW) return FromCode(db, "check", rc);
        // quick_check answers with the single row "ok" or with descriptions of the damage, the
        // first of which becomes the reason.
        if (check.ColumnText(0) != "ok") return {Failure::Corrupt, Str("damaged: ", check.ColumnText(0))};
    }
    bool hasPrefs = false;
    bool hasOthers = false;
    {
        SqliteStatement objects = db.Prepare("SELECT type, name FROM sqlite_master", &rc);
        if (!objects) return FromCode(db, "schema", rc);
        while ((rc = objects.Step()) == SQLITE_ROW) {
            if (objects.ColumnText(0) == "table" && objects.ColumnText(1) == "prefs") {
                hasPrefs = true;
            } else {
                // This is also set for a normal preferences file, because the index SQLite creates
                // for the text primary key is listed here too. The flag therefore counts only when
                // there is no prefs table.
                hasOthers = true;
            }
        }
        if (rc != SQLITE_DONE) return FromCode(db, "schema", rc);
    }
    if (!hasPrefs) {
        // An empty database (a 0-byte file included) is simply new; anything else is not ours.
        if (hasOthers) return {Failure::Corrupt, "a database without a prefs table"};
        schema = Schema::Empty;
        return {};
    }
    std::set<std::string, std::less<>> columns;
    {
        SqliteStatement info = db.Prepare("PRAGMA table_info(prefs)", &rc);
        if (!info) return FromCode(db, "schema", rc);
        while ((rc = info.Step()) == SQLITE_ROW) columns.emplace(info.ColumnText(1));
        // The loop also ends on an error, and only SQLITE_DONE proves that all columns were seen.
        // Without this test a read error would look like a missing column and be reported as
        // Corrupt.
        if (rc != SQLITE_DONE) return FromCode(db, "schema", rc);
    }
    // Additional columns are accepted; only these three are required.
    for (const char* column : {"key", "type", "value"}) {
        if (columns.find(column) == columns.end()) {
            return {Failure::Corrupt, Str("the prefs table has no column ", column)};
        }
    }
    schema = Schema::Prefs;
    return {};
}

// Rows whose value does not match their type tag are skipped, not deleted: the file keeps them.
Problem LoadRows(SqliteConnection& db, PrefsMap& values, int& skipped) {
    int rc = SQLITE_OK;
    SqliteStatement rows = db.Prepare("SELECT key, type, value FROM prefs", &rc);
    if (!rows) return FromCode(db, "load", rc);
    while ((rc = rows.Step()) == SQLITE_ROW) {
        if (rows.ColumnType(0) == SQLITE_NULL) {
            ++skipped;
            continue;
        }
        std::string key(rows.ColumnText(0));
        const int valueType = rows.ColumnType(2);
        // 0 matches no PrefsType, whose values are 1 to 3, so a row with a non-integer tag falls
        // through to the skipped count.
        const std::int64_t type = rows.ColumnType(1) == SQLITE_INTEGER ? rows.ColumnInt(1) : 0;
        // Integers in SQLite have 64 bits. A value such as 3000000000 with the Int tag is skipped
        // instead of being cut down to a different number.
        if (type == static_cast<int>(PrefsType::Int) && valueType == SQLITE_INTEGER &&
            rows.ColumnInt(2) >= std::numeric_limits<int>::min() &&
            rows.ColumnInt(2) <= std::numeric_limits<int>::max()) {
            values.insert_or_assign(std::move(key), static_cast<int>(rows.ColumnInt(2)));
        } else if (type == static_cast<int>(PrefsType::Float) &&
                   (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER)) {
            // An integer is accepted under the Float tag as well, so a stored 2 loads as 2.0f.
            values.insert_or_assign(std::move(key), static_cast<float>(rows.ColumnDouble(2)));
        } else if (type == static_cast<int>(PrefsType::String) && valueType == SQLITE_TEXT) {
            values.insert_or_assign(std::move(key), std::string(rows.ColumnText(2)));
        } else {
            ++skipped;
        }
    }
    // After an error the map may hold part of the rows; callers must discard it, as both Open and
    // ReadOnly do.
    if (rc != SQLITE_DONE) return FromCode(db, "load", rc);
    return {};
}

// A prefs table whose key column has no unique constraint fails every upsert, which would leave
// the player on memory for good, launch after launch. The schema is read here rather than the
// upsert prepared, so a library that cannot prepare it is never taken for a damaged file.
Problem CheckWritable(SqliteConnection& db) {
    int rc = SQLITE_OK;
    std::vector<std::string> uniqueIndexes;
    {
        // A partial index is no conflict target.
        SqliteStatement indexes = db.Prepare(
            "SELECT name FROM pragma_index_list('prefs') WHERE \"unique\" = 1 AND partial = 0", &rc);
        if (!indexes) return FromCode(db, "schema", rc);
        while ((rc = indexes.Step()) == SQLITE_ROW) uniqueIndexes.emplace_back(indexes.ColumnText(0));
        if (rc != SQLITE_DONE) return FromCode(db, "schema", rc);
    }
    for (const std::string& index : uniqueIndexes) {
        // Bound, not spliced: the names come from a file that may not be ours.
        SqliteStatement columns = db.Prepare("SELECT name FROM pragma_index_info(?1)", &rc);
        if (!columns) return FromCode(db, "schema", rc);
        columns.BindText(1, index);
        std::vector<std::string> names;
        while ((rc = columns.Step()) == SQLITE_ROW) names.emplace_back(columns.ColumnText(0));
        if (rc != SQLITE_DONE) return FromCode(db, "schema", rc);
        if (names == std::vector<std::string>{"key"}) return {};
    }
    return {Failure::Corrupt, "the prefs table's key column is not unique"};
}

enum class Use { Read, ReadWrite };

Problem CheckAndLoad(SqliteConnection& db, const std::filesystem::path& file, Use use, Schema& schema,
                     PrefsMap& values) {
    // Until the file has passed, closing must not fold a log into it (or delete the log).
    sqlite3_db_config(db.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (Problem problem = CheckFile(db, schema)) return problem;
    if (use == Use::ReadWrite && schema == Schema::Prefs) {
        if (Problem problem = CheckWritable(db)) return problem;
    }
    if (schema == Schema::Prefs) {
        int skipped = 0;
        if (Problem problem = LoadRows(db, values, skipped)) return problem;
        if (skipped > 0)
            LogWarning("preferences: ", skipped, " unreadable entries in ", file.string(), " ignored");
    }
    sqlite3_db_config(db.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {};
}

// WAL with synchronous=NORMAL on an open connection, and the table when the file is new.
Problem Configure(SqliteConnection& db, const std::filesystem::path& file, Schema schema) {
    int rc = SQLITE_OK;
    {
        SqliteStatement journal = db.Prepare("PRAGMA journal_mode=WAL", &rc);
        if (!journal) return FromCode(db, "journal mode", rc);
        rc = journal.Step();
        if (rc != SQLITE_ROW) return FromCode(db, "journal mode", rc);
        if (journal.ColumnText(0) != "wal") {
            LogWarning("preferences: ", file.string(), " stays in ", journal.ColumnText(0), " journal mode");
        }
    }
    if ((rc = db.Exec("PRAGMA synchronous=NORMAL")) != SQLITE_OK) return FromCode(db, "synchronous", rc);
    if (schema == Schema::Empty) {
        rc = db.Exec(
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
            "PRAGMA user_version = 1;");
        if (rc != SQLITE_OK) return FromCode(db, "create", rc);
    }
    return {};
}

// Percent-encodes a path for a file: URI, where '?', '#' and '%' would otherwise be syntax.
std::string FileUri(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(file, error);
    const std::string path = (error ? file : absolute).string();
    std::string uri = "file:";
    // Must be unsigned: with a signed char, bytes from 0x80 up would be negative and index outside
    // kHex below.
    for (unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            uri.push_back(static_cast<char>(c));
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri.push_back('%');
            // High half first, then low: '#' is 0x23 and becomes "%23".
            uri.push_back(kHex[c >> 4]);
            uri.push_back(kHex[c & 15]);
        }
    }
    return uri;
}

}  // namespace

SqlitePrefsStore::OpenResult SqlitePrefsStore::Open(const std::filesystem::path& file) {
    OpenResult result;
    std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore());
    store->file_ = file;
    SqliteConnection& db = store->db_;
    auto fail = [&](Problem problem) {
        result.failure = problem.failure;
        result.reason = std::move(problem.reason);
        return std::move(result);
    };

    if (Problem problem = CheckHeader(file)) return fail(std::move(problem));
    int rc = db.Open(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
    if (rc != SQLITE_OK) return fail(FromCode(db, "open", rc));
    sqlite3_busy_timeout(db.Handle(), 2000);

    Schema schema = Schema::Empty;
    PrefsMap values;
    if (Problem problem = CheckAndLoad(db, file, Use::ReadWrite, schema, values))
        return fail(std::move(problem));

    if (Problem problem = Configure(db, file, schema)) return fail(std::move(problem));
    if ((rc = store->PrepareStatements()) != SQLITE_OK) return fail(FromCode(db, "prepare", rc));
    store->StartCheckpointer();

    store->cache_.Assign(std::move(values));
    result.store = std::move(store);
    return result;
}

int SqlitePrefsStore::PrepareStatements() {
    int rc = SQLITE_OK;
    if (!(upsert_ = db_.Prepare(kUpsert, &rc))) return rc;
    if (!(deleteOne_ = db_.Prepare("DELETE FROM prefs WHERE key = ?1", &rc))) return rc;
    if (!(deleteAll_ = db_.Prepare("DELETE FROM prefs", &rc))) return rc;
    return SQLITE_OK;
}

void SqlitePrefsStore::StartCheckpointer() {
    checkpointer_.reset();
    // Two connections on two threads need a library built for threads, and a log to fold.
    if (!sqlite3_threadsafe()) return;
    SqliteStatement journal = db_.Prepare("PRAGMA journal_mode");
    if (!journal || journal.Step() != SQLITE_ROW || journal.ColumnText(0) != "wal") return;
    journal = {};
    if (db_.Exec("PRAGMA wal_autocheckpoint=0") != SQLITE_OK) return;
    checkpointer_ = std::make_unique<WalCheckpointer>(file_);
}

void SqlitePrefsStore::Committed() {
    if (!checkpointer_) return;
    if (checkpointer_->Healthy()) {
        checkpointer_->Wrote();
        return;
    }
    // The thread gave up (logged): SQLite folds the log inside the writes again, as before.
    checkpointer_.reset();
    db_.Exec("PRAGMA wal_autocheckpoint=1000");
}

void SqlitePrefsStore::Close() {
    checkpointer_.reset();
    // Statements first: a connection with live statements stays open as a zombie.
    upsert_ = {};
    deleteOne_ = {};
    deleteAll_ = {};
    db_.Close();
}

bool SqlitePrefsStore::Reconnect() {
    if (db_.IsOpen()) return true;
    // The file passed its checks when the store opened; a file gone since is not made again,
    // since a fresh one would hold only the writes from here on.
    int rc = db_.Open(file_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db_.Handle(), 2000);
        Problem problem = Configure(db_, file_, Schema::Prefs);
        rc = problem ? SQLITE_ERROR : PrepareStatements();
    }
    if (rc == SQLITE_OK) {
        StartCheckpointer();
        return true;
    }
    ReportFailure("reopen", rc);
    Close();
    return false;
}

std::optional<PrefsMap> SqlitePrefsStore::ReadOnly(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error) || CheckHeader(file)) return std::nullopt;
    // A plain read-only open sees the newest writes (WAL included) but needs the -shm file, which
    // it creates (with a -wal) where it can; the immutable open needs nothing beside the file and
    // sees what has been checkpointed. With no -wal (the store was closed cleanly) the main file
    // holds everything, and the immutable open alone reads it without leaving files behind.
    const std::string targets[] = {file.string(), FileUri(file) + "?immutable=1"};
    const int flags[] = {SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                         SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI};
    const bool hasLog = std::filesystem::exists(file.string() + "-wal", error);
    for (int attempt = hasLog ? 0 : 1; attempt < 2; ++attempt) {
        SqliteConnection db;
        if (db.Open(targets[attempt], flags[attempt]) != SQLITE_OK) continue;
        Schema schema = Schema::Empty;
        PrefsMap values;
        if (!CheckAndLoad(db, file, Use::Read, schema, values)) return values;
    }
    return std::nullopt;
}

int SqlitePrefsStore::GetInt(std::string_view key, int defaultValue) const {
    return cache_.GetInt(key, defaultValue);
}

void SqlitePrefsStore::SetInt(std::string_view key, int value) {
    Write(key, value);
}

float SqlitePrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    return cache_.GetFloat(key, defaultValue);
}

void SqlitePrefsStore::SetFloat(std::string_view key, float value) {
    Write(key, value);
}

std::string SqlitePrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return cache_.GetString(key, defaultValue);
}

void SqlitePrefsStore::SetString(std::string_view key, std::string_view value) {
    // The variant holds std::string, so the text is copied here and the caller's view need not
    // outlive the call.
    Write(key, std::string(value));
}

bool SqlitePrefsStore::HasKey(std::string_view key) const {
    return cache_.HasKey(key);
}

void SqlitePrefsStore::DeleteKey(std::string_view key) {
    if (!Reconnect()) {
        cache_.DeleteKey(key);
        return;
    }
    deleteOne_.Reset();
    deleteOne_.BindText(1, key);
    int rc = deleteOne_.Step();
    deleteOne_.Reset();
    if (rc != SQLITE_DONE) ReportFailure("delete", rc);
    Committed();
    cache_.DeleteKey(key);
}

void SqlitePrefsStore::DeleteAll() {
    if (!Reconnect()) {
        cache_.DeleteAll();
        return;
    }
    deleteAll_.Reset();
    int rc = deleteAll_.Step();
    deleteAll_.Reset();
    if (rc != SQLITE_DONE) ReportFailure("delete all", rc);
    Committed();
    cache_.DeleteAll();
}

void SqlitePrefsStore::Save() {
    if (!db_.IsOpen()) return;  // closed: the close folded the log in
    if (checkpointer_) {
        checkpointer_->Request();
        return;
    }
    int rc = db_.Checkpoint();
    // BUSY only means another connection is reading; the next checkpoint catches up.
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY) ReportFailure("checkpoint", rc);
}

void SqlitePrefsStore::Write(std::string_view key, PrefsValue value) {
    if (!Reconnect()) {
        cache_.Set(key, std::move(value));
        return;
    }
    upsert_.Reset();
    upsert_.BindText(1, key);
    upsert_.BindInt(2, static_cast<int>(TypeOf(value)));
    if (const int* number = std::get_if<int>(&value)) {
        upsert_.BindInt(3, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        upsert_.BindDouble(3, *real);
    } else {
        upsert_.BindText(3, std::get<std::string>(value));
    }
    int rc = upsert_.Step();
    upsert_.Reset();
    if (rc != SQLITE_DONE) ReportFailure("write", rc);
    Committed();
    cache_.Set(key, std::move(value));
}

void SqlitePrefsStore::ReportFailure(const char* what, int resultCode) {
    // The key includes the operation, so a failed write does not hide the first failed delete or
    // checkpoint.
    LogOnce(Str("prefs.failure.", what), LogLevel::Warning,
            Str("preferences: ", what, " failed in ", file_.string(), ": ", db_.LastError(), " (code ",
                resultCode, "); changes are kept for this session only"));
}

}  // namespace tb
