// Runs the built game as a player would, twice over one data directory, and reads what it saved
// straight from the SQLite file.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Gives each test a directory of its own and runs the game as a separate process, so a test learns
// about a run only from its exit code, its log and its files.
class BootRunTest : public ::testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        // The process id keeps parallel test processes apart and the counter keeps tests within
        // one process apart. Clearing the directory first removes leftovers from an earlier
        // process that had the same id.
        static std::atomic<int> counter{0};
        dir = fs::temp_directory_path() / ("tamblo-bootrun-" + std::to_string(::getpid()) + "-" +
                                           std::to_string(counter++));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs tamblo with `args`; returns its exit code.
    int Run(std::vector<std::string> args) {
        // Single quotes keep a path with spaces together as one argument.
        std::string command = std::string("'") + TAMBLO_EXECUTABLE + "'";
        for (const std::string& a : args) command += " '" + a + "'";
        // Both output streams go to one file beside the data, where a test can search them; each
        // run overwrites it.
        command += " > '" + (dir / "run.log").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        // The shell's wait status holds an exit code only after a normal exit. Death by a signal
        // gives -1, which no exit code from 0 to 255 can equal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The "DataPlayer" text as stored in the preference file, read with SQLite itself.
    std::optional<std::string> StoredRecord(const fs::path& dataDir) {
        sqlite3* db = nullptr;
        const std::string file = (dataDir / "prefs.sqlite3").string();
        // Read-only mode does not create the file, so a game that saved nothing gives no value
        // instead of an empty database.
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            // SQLite can hand back a handle even when opening fails, and it has to be closed too.
            sqlite3_close(db);
            return std::nullopt;
        }
        std::optional<std::string> text;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT CAST(value AS TEXT) FROM prefs WHERE key = 'DataPlayer'", -1, &statement,
                               nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            // The text belongs to the statement and dies when it is finalized, so it is copied
            // here.
            text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        // Finalized before the close, because sqlite3_close refuses a connection that still has
        // open statements.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return text;
    }
};

TEST_F(BootRunTest, TwoLaunchesAndQuitsLeaveTheRecordCountingThem) {
    const fs::path data = dir / "data";
    for (int launch = 1; launch <= 2; ++launch) {
        ASSERT_EQ(Run({"--headless", "--frames", "120", "--data-dir", data.string()}), 0) << "launch " << launch;
        const std::optional<std::string> text = StoredRecord(data);
        ASSERT_TRUE(text.has_value()) << "no DataPlayer after launch " << launch;
        // The ordered type keeps the keys as they were written. The plain one sorts them, which
        // would put "appinfor" first and defeat the check that "info" leads.
        const nlohmann::ordered_json record = nlohmann::ordered_json::parse(*text);
        EXPECT_EQ(record["info"]["isfirstplay"], false);
        EXPECT_EQ(record["info"]["seasonumber"], launch);
        EXPECT_EQ(record["info"]["sound"], true);
        EXPECT_EQ(record["info"]["musicnumber"], 1.0);
        EXPECT_EQ(record.begin().key(), "info");
        EXPECT_EQ(record["appinfor"].size(), 19u);
        EXPECT_EQ(record["appinfor"]["inter_delay"], "30");
        EXPECT_EQ(record["appinfor"]["product"], "android_tamblo");
    }
}

TEST_F(BootRunTest, BuildSettingsFileGivesTheNewRecordItsAdUnitIdsAndIsNeverLogged) {
    const fs::path settings = dir / "settings.json";
    std::ifstream shipped(TAMBLO_SHIPPED_BUILD_SETTINGS);
    // Starts from the shipped settings and changes two values, so everything else, including the
    // sdk_key looked for below, is what the game ships with.
    nlohmann::json own = nlohmann::json::parse(shipped);
    own["ads"]["banner_id"] = "abcdefabcdef0123";
    own["ads"]["account"] = "Quartz";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game starts.
    std::ofstream(settings) << own.dump(2);

    const fs::path data = dir / "data";
    ASSERT_EQ(Run({"--headless", "--frames", "10", "--data-dir", data.string(), "--build-settings", settings.string()}),
              0);
    const nlohmann::json record = nlohmann::json::parse(StoredRecord(data).value_or("{}"));
    EXPECT_EQ(record["appinfor"]["admob_banner"], "abcdefabcdef0123");
    EXPECT_EQ(record["appinfor"]["admob_account"], "Quartz");

    std::ifstream log(dir / "run.log");
    const std::string output((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    // Searches standard output and standard error together, as Run sends both to this log.
    EXPECT_EQ(output.find(own["ads"]["sdk_key"].get<std::string>()), std::string::npos);
}

}  // namespace
