#include "platform/prefs/SqlitePrefsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/base/ScopedLogCapture.h"
#include "platform/base/TestTempDir.h"

namespace {

// Runs SQL on the file through a connection of its own, as another process would.
void RawExec(const std::string& target, const char* sql,
             int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    // The ASSERT below returns from this helper only, so the calling test carries on after a
    // failed open. It also obliges the helper to return void.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(target.c_str(), &db, flags, nullptr), SQLITE_OK);
    char* error = nullptr;
    // SQLite allocates the message only on failure. It is printed before the free below, which
    // accepts null.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

std::string RawValueText(const std::string& target, const char* key, int flags) {
    sqlite3* db = nullptr;
    std::string result = "<none>";
    if (sqlite3_open_v2(target.c_str(), &db, flags, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT CAST(value AS TEXT) FROM prefs WHERE key = ?1", -1, &statement,
                               nullptr) == SQLITE_OK) {
            // SQLITE_STATIC makes no copy, which holds because `key` outlives the statement.
            sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
            if (sqlite3_step(statement) == SQLITE_ROW) {
                // The text belongs to the statement, so it is copied into the string before the
                // finalize.
                result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            }
        }
        // Must come before the close: sqlite3_close refuses to close a connection that still has
        // statements. After a failed prepare the pointer is null and this does nothing.
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

class SqlitePrefsStoreTest : public ::testing::Test {
protected:
    // Returns null after recording the failure, since a function with a return value cannot use
    // ASSERT.
    std::unique_ptr<tb::SqlitePrefsStore> Open() {
        auto result = tb::SqlitePrefsStore::Open(file_);
        EXPECT_TRUE(result.store) << result.reason;
        return std::move(result.store);
    }

    tb::test::TestTempDir dir_;
    // Built from `dir_`, so it has to be declared after it.
    std::filesystem::path file_ = dir_ / "prefs.sqlite3";
};

TEST_F(SqlitePrefsStoreTest, ValuesSurviveReopeningWithTheirTypes) {
    {
        auto store = Open();
        store->SetInt("PlayNumber", 12);
        store->SetFloat("music", 0.3f);
        // The explicit length keeps the NUL: 7 characters of JSON, 1 NUL and 4 of "tail" make 12.
        // Without it the string would stop at 7.
        store->SetString("DataPlayer", std::string("{\"a\":1}\0tail", 12));
        store->SetInt("gone", 1);
        store->DeleteKey("gone");
        store->SetString("replaced", "text");
        store->SetInt("replaced", 4);

        // A second store on the same file while the first is still open.
        auto second = Open();
        EXPECT_EQ(second->GetInt("PlayNumber"), 12);
    }
    // Both earlier stores are gone, so everything below was loaded from the file.
    auto store = Open();
    EXPECT_EQ(store->GetInt("PlayNumber"), 12);
    EXPECT_EQ(store->GetFloat("music"), 0.3f);
    EXPECT_EQ(store->GetString("DataPlayer"), std::string("{\"a\":1}\0tail", 12));
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_EQ(store->GetInt("replaced"), 4);
    // The key now holds an int, so a string read falls back to its default instead of converting
    // 4.
    EXPECT_EQ(store->GetString("replaced", "d"), "d");
    EXPECT_EQ(store->GetFloat("PlayNumber", -1.0f), -1.0f) << "type survives the file";

    store->DeleteAll();
    // `store` is still open here; the new store sees the empty table because the delete was
    // already committed.
    EXPECT_FALSE(Open()->HasKey("PlayNumber"));
}

TEST_F(SqlitePrefsStoreTest, FileUsesWalAndTheDocumentedTable) {
    // The temporary store is destroyed at the end of this statement, before the raw connection
    // opens.
    Open()->SetInt("k", 1);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    // WAL mode is recorded in the database file, so a connection that never asked for it still
    // reports it.
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, type, typeof(value) FROM prefs", -1, &statement, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "k");
    // Type tag 1 marks an int.
    EXPECT_EQ(sqlite3_column_int(statement, 1), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 2)), "integer");
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST_F(SqlitePrefsStoreTest, EveryWriteIsCommittedAtOnceAndReadsComeFromTheCache) {
    auto store = Open();
    store->SetString("DataPlayer", "v1");
    // Another connection sees the write without Save: it is committed.
    EXPECT_EQ(RawValueText(file_.string(), "DataPlayer", SQLITE_OPEN_READONLY), "v1");

    // A change made behind the store's back is not seen: reads never go to the disk.
    RawExec(file_.string(), "UPDATE prefs SET value = 'changed' WHERE key = 'DataPlayer'");
    // The file now says "changed", so "v1" can only have come from memory.
    EXPECT_EQ(store->GetString("DataPlayer"), "v1");
}

TEST_F(SqlitePrefsStoreTest, TheLogIsFoldedIntoTheMainFileOffTheWritingThread) {
    auto store = Open();
    // An immutable open reads the main file only, ignoring the write-ahead log.
    const std::string immutable = "file:" + file_.string() + "?immutable=1";
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    auto foldedWithin = [&](const char* key, const char* value) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (RawValueText(immutable, key, flags) != value) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    };
    // A write returns with the value in the log only; the fold comes once the writes pause.
    store->SetInt("PlayNumber", 5);
    EXPECT_EQ(RawValueText(immutable, "PlayNumber", flags), "<none>");
    EXPECT_TRUE(foldedWithin("PlayNumber", "5"));
    // Save asks for it at once; a long stream of writes is folded without a pause.
    store->SetInt("PlayNumber", 6);
    store->Save();
    EXPECT_TRUE(foldedWithin("PlayNumber", "6"));
    const int before = store->BackgroundCheckpoints();
    for (int i = 0; i < tb::WalCheckpointer::kWrites * 4; ++i) {
        store->SetInt("streak", i);
        if (i % tb::WalCheckpointer::kWrites == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The thread may not have run yet on a loaded machine; without the fold at kWrites there would
    // be one fold only, after the quiet.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (store->BackgroundCheckpoints() < before + 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(store->BackgroundCheckpoints(), before + 2) << "folded while the writes went on";
}

// About a kilobyte, different at every write, so that the log grows and is folded as it goes.
std::string Record(int i) {
    return std::string(900 + i % 300, static_cast<char>('a' + i % 26)) + std::to_string(i);
}

// A child process writes a counter and a record that names it, reporting each write once it has
// returned, and is killed at a moment of the parent's choosing: every write it reported must be in
// the file, whole.
TEST_F(SqlitePrefsStoreTest, AKillAtAnyMomentKeepsEveryWriteThatReturned) {
    for (int round = 0; round < 12; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            auto opened = tb::SqlitePrefsStore::Open(file_);
            if (!opened.store) _exit(2);
            for (int i = 1;; ++i) {
                opened.store->SetString("DataPlayer", Record(i));
                opened.store->SetInt("counter", i);
                // Folds asked for all along, so kills land in them too.
                if (i % 16 == 0) opened.store->Save();
                if (write(fds[1], &i, sizeof(i)) != sizeof(i)) _exit(3);
            }
        }
        close(fds[1]);
        // Rounds die after more and more writes, so kills land in commits and in folds alike.
        int acknowledged = 0, value = 0;
        const int target = 40 + round * 37;
        while (acknowledged < target && read(fds[0], &value, sizeof(value)) == sizeof(value))
            acknowledged = value;
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (read(fds[0], &value, sizeof(value)) == sizeof(value)) acknowledged = value;
        close(fds[0]);

        auto store = Open();
        ASSERT_TRUE(store) << "round " << round;
        const int counter = store->GetInt("counter");
        EXPECT_GE(counter, acknowledged) << "round " << round;
        EXPECT_LE(counter, acknowledged + 1) << "round " << round;
        // The record goes in before the counter: it names the counter, or the write after it.
        const std::string record = store->GetString("DataPlayer");
        EXPECT_TRUE(record == Record(counter) || (counter == acknowledged && record == Record(counter + 1)))
            << "round " << round << ": a record cut short or from another write";
    }
}

TEST_F(SqlitePrefsStoreTest, CloseLeavesOnlyTheFileAndALaterWriteStillLands) {
    auto store = Open();
    store->SetInt("PlayNumber", 5);
    ASSERT_TRUE(std::filesystem::exists(file_.string() + "-wal"));
    store->Close();
    EXPECT_EQ(tb::test::FileNames(dir_.Path()), (std::vector<std::string>{"prefs.sqlite3"}));
    EXPECT_EQ(store->GetInt("PlayNumber"), 5) << "reads go on from memory";
    store->Save();

    store->SetString("late", "write");
    store->DeleteKey("PlayNumber");
    EXPECT_EQ(RawValueText(file_.string(), "late", SQLITE_OPEN_READONLY), "write");
    EXPECT_EQ(RawValueText(file_.string(), "PlayNumber", SQLITE_OPEN_READONLY), "<none>");
    store->Close();
    EXPECT_EQ(tb::test::FileNames(dir_.Path()), (std::vector<std::string>{"prefs.sqlite3"}));
}

TEST_F(SqlitePrefsStoreTest, RowsThatDoNotMatchTheirTypeAreSkippedButKept) {
    Open()->SetInt("good", 1);
    RawExec(file_.string(),
            "INSERT INTO prefs VALUES ('int-as-text', 1, 'x'), ('huge', 1, 9999999999), ('bad-type', 7, 1),"
            "('float-as-int', 2, 3), ('str-as-blob', 3, x'00')");
    // Has to exist before Open, which logs the warning while loading.
    tb::ScopedLogCapture capture;
    auto store = Open();
    // Of the five inserted rows only 'float-as-int' loads, leaving 4. They are reported in one
    // line, not one each.
    EXPECT_EQ(capture.Count(tb::LogLevel::Warning, "4 unreadable entries"), 1u);
    EXPECT_EQ(store->GetInt("good"), 1);
    EXPECT_FALSE(store->HasKey("int-as-text"));
    // 9999999999 is above 2147483647, the largest 32-bit int.
    EXPECT_FALSE(store->HasKey("huge"));
    EXPECT_EQ(store->GetFloat("float-as-int"), 3.0f)
        << "an integer stored under a float tag is still a number";
    EXPECT_EQ(RawValueText(file_.string(), "huge", SQLITE_OPEN_READONLY), "9999999999");
}

TEST_F(SqlitePrefsStoreTest, OpenClassifiesWhatItCannotUse) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> prepare;
        tb::SqlitePrefsStore::Failure expected;
    };
    const Case cases[] = {
        {"garbage", [](const auto& f) { tb::test::WriteBytes(f, std::vector<char>(4096, 'G')); },
         tb::SqlitePrefsStore::Failure::Corrupt},
        {"other tables", [](const auto& f) { RawExec(f.string(), "CREATE TABLE scores (n INTEGER)"); },
         tb::SqlitePrefsStore::Failure::Corrupt},
        {"wrong columns", [](const auto& f) { RawExec(f.string(), "CREATE TABLE prefs (k TEXT, v TEXT)"); },
         tb::SqlitePrefsStore::Failure::Corrupt},
        {"a key that is not unique",
         [](const auto& f) {
             RawExec(f.string(),
                     "CREATE TABLE prefs (key TEXT, type INTEGER, value);"
                     "INSERT INTO prefs VALUES ('PlayNumber', 1, 3)");
         },
         tb::SqlitePrefsStore::Failure::Corrupt},
        {"folder in the way", [](const auto& f) { std::filesystem::create_directories(f); },
         tb::SqlitePrefsStore::Failure::Unavailable},
    };
    for (const Case& c : cases) {
        tb::test::TestTempDir dir;
        const auto file = dir / "prefs.sqlite3";
        c.prepare(file);
        const auto before =
            std::filesystem::is_regular_file(file) ? tb::test::ReadBytes(file) : std::vector<char>();
        auto result = tb::SqlitePrefsStore::Open(file);
        EXPECT_FALSE(result.store) << c.name;
        EXPECT_EQ(result.failure, c.expected) << c.name << ": " << result.reason;
        EXPECT_FALSE(result.reason.empty()) << c.name;
        if (!before.empty()) {
            EXPECT_EQ(tb::test::ReadBytes(file), before) << c.name << " was modified";
        }
    }
}

TEST_F(SqlitePrefsStoreTest, ReadOnlyLoadsWithoutWriting) {
    {
        auto store = Open();
        store->SetString("lock_castle", "lock_castle");
        store->SetFloat("f", 2.5f);
    }
    const auto before = tb::test::ReadBytes(file_);
    auto values = tb::SqlitePrefsStore::ReadOnly(file_);
    ASSERT_TRUE(values);
    EXPECT_EQ(std::get<std::string>(values->at("lock_castle")), "lock_castle");
    EXPECT_EQ(std::get<float>(values->at("f")), 2.5f);
    EXPECT_EQ(tb::test::ReadBytes(file_), before);
    EXPECT_EQ(tb::test::FileNames(dir_.Path()), (std::vector<std::string>{"prefs.sqlite3"}))
        << "nothing made beside the file";
    EXPECT_FALSE(tb::SqlitePrefsStore::ReadOnly(dir_ / "missing.sqlite3"));

    // The writes of a store that has not closed are in its log, and are read from there too.
    auto open = Open();
    open->SetInt("PlayNumber", 8);
    values = tb::SqlitePrefsStore::ReadOnly(file_);
    ASSERT_TRUE(values);
    EXPECT_EQ(std::get<int>(values->at("PlayNumber")), 8);
}

}  // namespace
