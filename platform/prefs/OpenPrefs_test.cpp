/*
 * Drives OpenPrefs against real temporary folders and checks three things together: which kind of
 * store comes back, what is left on disk, and how many warnings were logged. Helpers produce
 * broken files and list the renamed ones. Stores are often reset or reopened within a test,
 * because persistence shows only through a second open.
 */
#include "platform/prefs/OpenPrefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <random>
#include <regex>

#include "platform/base/ScopedLogCapture.h"
#include "platform/base/TestTempDir.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "platform/prefs/SqlitePrefsStore.h"

namespace {

namespace fs = std::filesystem;

// Matches by prefix, so renamed companions are listed along with the main file.
std::vector<fs::path> MovedAside(const fs::path& dir) {
    std::vector<fs::path> moved;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with("prefs.sqlite3.corrupt-"))
            moved.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting puts the main file first, since its name is a prefix
    // of its companions' names, followed by -shm and then -wal.
    std::sort(moved.begin(), moved.end());
    return moved;
}

// Tells the file-backed store from the memory fallback, which OpenPrefs returns through the same
// interface.
bool IsSqlite(const std::unique_ptr<tb::IPrefsStore>& store) {
    return dynamic_cast<tb::SqlitePrefsStore*>(store.get()) != nullptr;
}

// The fixed seed makes failures repeatable. It also means a shorter result is a prefix of a longer
// one, so callers wanting different content must ask for different lengths.
std::vector<char> RandomBytes(std::size_t count) {
    std::mt19937 generator(1234);
    std::vector<char> bytes(count);
    for (char& b : bytes) b = static_cast<char>(generator() & 0xff);
    return bytes;
}

// A real preferences file with enough rows to span many pages, then one page in the middle
// overwritten: the header still says SQLite, the content does not hold together.
void WriteDamagedDatabase(const fs::path& file) {
    {
        // The inner scope destroys the store before the file is read and overwritten as raw bytes.
        auto store = tb::SqlitePrefsStore::Open(file).store;
        ASSERT_TRUE(store);
        // 400 values of 200 characters come to 80,000 bytes before keys and overhead, above the
        // 65,536 that the size check below requires.
        for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'v'));
    }
    auto bytes = tb::test::ReadBytes(file);
    ASSERT_GT(bytes.size(), 16u * 4096u);
    // Overwrites bytes 32768 to 36863, leaving the header at the start of the file untouched.
    std::fill(bytes.begin() + 8 * 4096, bytes.begin() + 9 * 4096, '\x5a');
    tb::test::WriteBytes(file, bytes);
}

class OpenPrefsTest : public ::testing::Test {
protected:
    tb::test::TestTempDir dir_;
    fs::path file_ = dir_ / tb::kPrefsFileName;
};

TEST_F(OpenPrefsTest, NewFolderGetsAFileStore) {
    tb::ScopedLogCapture capture;
    auto store = tb::OpenPrefs(dir_ / "nested" / "data");
    ASSERT_TRUE(IsSqlite(store));
    store->SetInt("PlayNumber", 1);
    EXPECT_TRUE(fs::exists(dir_ / "nested" / "data" / "prefs.sqlite3"));
    EXPECT_EQ(capture.Count(tb::LogLevel::Warning), 0u);
}

TEST_F(OpenPrefsTest, EmptyFileIsNewNotCorrupt) {
    // SQLite accepts a zero-length file as an empty database, so nothing needs to be moved and no
    // warning is due.
    tb::test::WriteBytes(file_, {});
    tb::ScopedLogCapture capture;
    auto store = tb::OpenPrefs(dir_.Path());
    ASSERT_TRUE(IsSqlite(store));
    store->SetString("k", "v");
    EXPECT_TRUE(MovedAside(dir_.Path()).empty());
    EXPECT_EQ(capture.Count(tb::LogLevel::Warning), 0u);
    // Opens the folder a second time while the first store is still alive, so the value must
    // already be visible without Save or a close.
    EXPECT_EQ(tb::OpenPrefs(dir_.Path())->GetString("k"), "v");
}

// Each case prepares a different unusable file, and the same checks then run on all of them: one
// warning, the old bytes kept under a new name, and a working store in the old place.
TEST_F(OpenPrefsTest, UnreadableFilesAreMovedAsideByteForByte) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> prepare;
    };
    const Case cases[] = {
        {"random bytes", [](const fs::path& f) { tb::test::WriteBytes(f, RandomBytes(10000)); }},
        {"text",
         [](const fs::path& f) {
             tb::test::WriteBytes(f, {'{', '"', 'a', '"', '}'});
         }},
        {"damaged pages", WriteDamagedDatabase},
        {"another schema",
         [](const fs::path& f) {
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE highscores (name TEXT, score INTEGER)", nullptr, nullptr,
                          nullptr);
             sqlite3_close(db);
         }},
        // Readable, but no write could ever land in it.
        {"a prefs table whose key is not unique",
         [](const fs::path& f) {
             sqlite3* db = nullptr;
             sqlite3_open(f.c_str(), &db);
             sqlite3_exec(db,
                          "CREATE TABLE prefs (key TEXT, type INTEGER, value);"
                          "INSERT INTO prefs VALUES ('key1', 3, 'v')",
                          nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder per case keeps the count of moved files from including those of earlier cases.
        tb::test::TestTempDir dir;
        const fs::path file = dir / tb::kPrefsFileName;
        c.prepare(file);
        // Taken before OpenPrefs runs, as the reference for the byte comparison after the move.
        const auto original = tb::test::ReadBytes(file);
        tb::test::WriteBytes(file.string() + "-wal", {'w', 'a', 'l'});
        tb::test::WriteBytes(file.string() + "-shm", {'s', 'h', 'm'});

        tb::ScopedLogCapture capture;
        auto store = tb::OpenPrefs(dir.Path());
        ASSERT_TRUE(IsSqlite(store));
        // The single warning is the one about the move; an error would mean that the rename itself
        // had failed.
        EXPECT_EQ(capture.Count(tb::LogLevel::Warning), 1u);
        EXPECT_EQ(capture.Count(tb::LogLevel::Error), 0u);

        auto moved = MovedAside(dir.Path());
        // The main file, -shm and -wal. The later checks index into this list, so a wrong count
        // has to stop the test here.
        ASSERT_EQ(moved.size(), 3u);
        const std::string name = moved[0].filename().string();
        EXPECT_TRUE(std::regex_match(name, std::regex(R"(prefs\.sqlite3\.corrupt-\d{8}T\d{6}Z)"))) << name;
        EXPECT_EQ(tb::test::ReadBytes(moved[0]), original);
        EXPECT_EQ(moved[1].filename().string(), name + "-shm");
        EXPECT_EQ(moved[2].filename().string(), name + "-wal");
        EXPECT_EQ(tb::test::ReadBytes(moved[2]), (std::vector<char>{'w', 'a', 'l'}));

        // The fresh store starts empty and persists.
        EXPECT_FALSE(store->HasKey("key1"));
        store->SetInt("PlayNumber", 2);
        // Destroys the store first, so the value read next comes from the file through a new
        // store.
        store.reset();
        EXPECT_EQ(tb::OpenPrefs(dir.Path())->GetInt("PlayNumber"), 2);
    }
}

TEST_F(OpenPrefsTest, ASecondCorruptionInTheSameSecondDoesNotOverwriteTheFirst) {
    tb::ScopedLogCapture capture;
    tb::test::WriteBytes(file_, RandomBytes(5000));
    // The returned store is destroyed at once, which leaves the first broken file renamed and a
    // fresh database in its place.
    tb::OpenPrefs(dir_.Path()).reset();
    // Clears the fresh database and its companions so that the second broken file stands alone
    // under the name.
    fs::remove(file_);
    fs::remove(file_.string() + "-wal");
    fs::remove(file_.string() + "-shm");
    // 6000 bytes against the earlier 5000, so the two moved files differ in length even though
    // they share a beginning.
    auto second = RandomBytes(6000);
    tb::test::WriteBytes(file_, second);
    tb::OpenPrefs(dir_.Path()).reset();
    auto moved = MovedAside(dir_.Path());
    // If the second move had reused the first name, one file would remain instead of two.
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_NE(tb::test::ReadBytes(moved[0]), tb::test::ReadBytes(moved[1]));
}

TEST_F(OpenPrefsTest, FolderThatCannotBeCreatedGivesAMemoryStore) {
    tb::ScopedLogCapture capture;
    // /proc is a kernel file system that refuses new folders, so creation fails whichever user
    // runs the test.
    auto store = tb::OpenPrefs("/proc/tamblo-no-such-folder");
    ASSERT_NE(dynamic_cast<tb::MemoryPrefsStore*>(store.get()), nullptr);
    store->SetInt("PlayNumber", 3);
    EXPECT_EQ(store->GetInt("PlayNumber"), 3);
    EXPECT_EQ(capture.Count(tb::LogLevel::Warning, "not writable"), 1u);
}

TEST_F(OpenPrefsTest, ReadOnlyFolderKeepsTheSaveAndServesItFromMemory) {
    {
        // Writes a real save while the folder is still writable, and closes it before the snapshot
        // of bytes and names.
        auto store = tb::OpenPrefs(dir_.Path());
        store->SetString("lock_bowling", "lock_bowling");
    }
    const auto before = tb::test::ReadBytes(file_);
    const auto names = tb::test::FileNames(dir_.Path());
    {
        // Declared before the store, so the store is destroyed while the folder is still read-only
        // and its closing is covered too.
        tb::test::ScopedReadOnlyFolder readOnly(dir_.Path());
        tb::ScopedLogCapture capture;
        auto store = tb::OpenPrefs(dir_.Path());
        ASSERT_NE(dynamic_cast<tb::MemoryPrefsStore*>(store.get()), nullptr);
        EXPECT_EQ(store->GetString("lock_bowling"), "lock_bowling");
        // The write is accepted and readable, but lives in memory; the checks after this scope
        // confirm that it never reached the file.
        store->SetInt("PlayNumber", 1);
        EXPECT_EQ(store->GetInt("PlayNumber"), 1);
        EXPECT_EQ(capture.Count(tb::LogLevel::Warning), 1u);
        EXPECT_EQ(capture.Count(tb::LogLevel::Warning, "not writable"), 1u);
    }
    EXPECT_EQ(tb::test::ReadBytes(file_), before);
    EXPECT_EQ(tb::test::FileNames(dir_.Path()), names) << "nothing written beside the save";
    // With the folder writable again the file-backed store returns, and the value set during the
    // read-only session is gone.
    EXPECT_FALSE(tb::OpenPrefs(dir_.Path())->HasKey("PlayNumber"));
}

}  // namespace
