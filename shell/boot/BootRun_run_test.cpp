// Runs the built game as a player would, twice over one data directory, and reads what it saved
// straight from the SQLite file.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each test owns a temporary directory. Run starts the game as a separate process and waits for
// it, so the checks afterwards see only what reached the disk.
class BootRunTest : public ::testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id keeps test processes running side by side apart, and the counter keeps
        // tests within one process apart: process 4711 gets names ending in 4711-0, then 4711-1.
        dir = fs::temp_directory_path() /
              ("tamblo-bootrun-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs tamblo with `args`; returns its exit code.
    int Run(std::vector<std::string> args) {
        // Single quotes carry paths with spaces through the shell whole, so no argument may itself
        // contain a single quote.
        std::string command = std::string("'") + TAMBLO_EXECUTABLE + "'";
        for (const std::string& a : args) command += " '" + a + "'";
        command += " > '" + (dir / "run.log").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit code: on Linux an exit code of 3 arrives
        // as 768 and is unpacked to 3 here. A status that is no normal exit becomes -1, which
        // fails the callers' comparison with 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The "DataPlayer" text as stored in the preference file, read with SQLite itself.
    std::optional<std::string> StoredRecord(const fs::path& dataDir) {
        sqlite3* db = nullptr;
        const std::string file = (dataDir / "prefs.sqlite3").string();
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            // SQLite normally hands out a handle even when opening fails, so it is closed here as
            // well; closing a null one does nothing.
            sqlite3_close(db);
            return std::nullopt;
        }
        std::optional<std::string> text;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT CAST(value AS TEXT) FROM prefs WHERE key = 'DataPlayer'", -1,
                               &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            // The characters belong to the statement and vanish when it is finalized, so they are
            // copied into the string first.
            text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        // The statement goes before the connection, since sqlite3_close refuses while a statement
        // is still open. Finalizing a null statement, as after a failed prepare, does nothing.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return text;
    }
};

TEST_F(BootRunTest, TwoLaunchesAndQuitsLeaveTheRecordCountingThem) {
    const fs::path data = dir / "data";
    for (int launch = 1; launch <= 2; ++launch) {
        // A second name for the session count as it stands: a rewrite in place would show here.
        if (launch == 2) fs::create_hard_link(data / "engine_analytics.json", dir / "sessions-before");
        ASSERT_EQ(Run({"--headless", "--frames", "120", "--data-dir", data.string()}), 0)
            << "launch " << launch;
        const std::optional<std::string> text = StoredRecord(data);
        ASSERT_TRUE(text.has_value()) << "no DataPlayer after launch " << launch;
        // The ordered type keeps the keys as stored. Plain nlohmann::json sorts them, which would
        // put "appinfor" ahead of "info" and defeat the first-key check below.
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
    // The count is replaced whole, so a crash while it is written never leaves it empty.
    std::ifstream before(dir / "sessions-before");
    // The link still leads to the file the first launch wrote. Reading 1 here and 2 under the real
    // name shows that the second launch put a new file there; writing into the old one would give
    // 2 through both names.
    EXPECT_EQ(nlohmann::json::parse(before, nullptr, false)["sessions"], 1);
    std::ifstream after(data / "engine_analytics.json");
    EXPECT_EQ(nlohmann::json::parse(after, nullptr, false)["sessions"], 2);
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// Counters that reached the top of an int stay there: the quit count in the record, and the
// engine analytics' session count, which must not wrap and make the launch a first one again.
TEST_F(BootRunTest, CountsAtTheTopStayThereAndTheDeviceIsNotNewAgain) {
    const fs::path data = dir / "data";
    ASSERT_EQ(Run({"--headless", "--frames", "10", "--data-dir", data.string()}), 0);
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((data / "prefs.sqlite3").c_str(), &db), SQLITE_OK);
        // json_set changes this one field and keeps the rest of the record. 2147483647 is the
        // largest 32-bit int, so the next quit has no room to count.
        EXPECT_EQ(sqlite3_exec(db,
                               "UPDATE prefs SET value = json_set(value, '$.info.seasonumber', 2147483647) "
                               "WHERE key = 'DataPlayer'",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    // The temporary stream closes at the end of this statement, so the content is written before
    // the next launch reads it.
    std::ofstream(data / "engine_analytics.json") << R"({"sessions":2147483647})";
    // Without this, events the first launch logged could be counted as the second's.
    fs::remove(data / "events.jsonl");

    ASSERT_EQ(Run({"--headless", "--frames", "10", "--data-dir", data.string()}), 0);
    const nlohmann::json record = nlohmann::json::parse(StoredRecord(data).value_or("{}"));
    EXPECT_EQ(record["info"]["seasonumber"], 2147483647);
    std::ifstream counter(data / "engine_analytics.json");
    EXPECT_EQ(nlohmann::json::parse(counter, nullptr, false)["sessions"], 2147483647);
    std::ifstream events(data / "events.jsonl");
    int sessionStarts = 0;
    for (std::string line; std::getline(events, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        if (event["sdk"] != "engine") continue;
        EXPECT_NE(event["event"], "firstLaunch");
        if (event["event"] == "sessionStart") {
            ++sessionStarts;
            EXPECT_EQ(event["params"]["sessionCount"], 2147483647);
        }
    }
    // This also guards the loop: with an empty or missing event file its checks would never run,
    // and nothing else would notice.
    EXPECT_EQ(sessionStarts, 1);
}

TEST_F(BootRunTest, BuildSettingsFileGivesTheNewRecordItsAdUnitIdsAndIsNeverLogged) {
    const fs::path settings = dir / "settings.json";
    std::ifstream shipped(TAMBLO_SHIPPED_BUILD_SETTINGS);
    nlohmann::json own = nlohmann::json::parse(shipped);
    own["ads"]["banner_id"] = "abcdefabcdef0123";
    own["ads"]["account"] = "Quartz";
    std::ofstream(settings) << own.dump(2);

    const fs::path data = dir / "data";
    ASSERT_EQ(Run({"--headless", "--frames", "10", "--data-dir", data.string(), "--build-settings",
                   settings.string()}),
              0);
    const nlohmann::json record = nlohmann::json::parse(StoredRecord(data).value_or("{}"));
    EXPECT_EQ(record["appinfor"]["admob_banner"], "abcdefabcdef0123");
    EXPECT_EQ(record["appinfor"]["admob_account"], "Quartz");

    std::ifstream log(dir / "run.log");
    const std::string output((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    // run.log takes both output streams of the launch, so the key is searched for in everything it
    // printed there.
    EXPECT_EQ(output.find(own["ads"]["sdk_key"].get<std::string>()), std::string::npos);
}

}  // namespace
