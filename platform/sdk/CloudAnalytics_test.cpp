#include "platform/sdk/CloudAnalytics.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/CrashReporter.h"
#include "platform/sdk/EventLog.h"
#include "platform/sdk/testing/SdkTestDir.h"

namespace {

using tb::sdk::CloudAnalytics;
using tb::sdk::DependencyStatus;

class CloudAnalyticsTest : public ::testing::Test {
protected:
    tb::sdk::testing::SdkTestDir dir;
    // Puts the default configuration back, so a status or duration set by one test does not reach
    // the next.
    ~CloudAnalyticsTest() override { CloudAnalytics::Configure({}); }

    std::size_t Reports() const {
        const auto folder = dir.Path() / tb::sdk::CrashReporter::kFolder;
        // A directory_iterator throws on a missing folder, and the reporter creates the folder
        // only when it writes, so absence counts as zero.
        if (!std::filesystem::exists(folder)) return 0;
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
    }
};

TEST_F(CloudAnalyticsTest, TheCheckCompletesOnAWorkerThreadAndOnlyAvailableMakesTheApp) {
    for (DependencyStatus status : {DependencyStatus::UnavailableMissing, DependencyStatus::Available}) {
        CloudAnalytics::Configure({status, 0.01});
        std::atomic<bool> called{false};
        std::thread::id where;
        CloudAnalytics::CheckAndFixDependenciesAsync([&](DependencyStatus s) {
            EXPECT_EQ(s, status);
            where = std::this_thread::get_id();
            called = true;
        });
        // The completion captures this iteration's locals by reference, so the wait must end
        // before they go out of scope.
        CloudAnalytics::WaitForChecks();
        EXPECT_TRUE(called);
        EXPECT_NE(where, std::this_thread::get_id());
        EXPECT_EQ(CloudAnalytics::DefaultInstance() != nullptr, status == DependencyStatus::Available);
    }
    // The SDK's own events come with a passing check only, first_open once per device.
    CloudAnalytics::CheckAndFixDependenciesAsync({});
    CloudAnalytics::WaitForChecks();
    const auto lines = dir.EventLines();
    // The failing check adds nothing, the first passing one adds two events and the second adds
    // one: 0 + 2 + 1 = 3.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "first_open");
    EXPECT_EQ(lines[1]["event"], "session_start");
    EXPECT_EQ(lines[2]["event"], "session_start");
}

TEST_F(CloudAnalyticsTest, EventsKeepTheirParameterTypes) {
    // No check is started and the configured status is a failing one, yet all three events must be
    // logged.
    CloudAnalytics::Configure({DependencyStatus::UnavailableOther, 0.0});
    CloudAnalytics::LogEvent("tutorial_begin");
    CloudAnalytics::LogEvent("level_start", "level_name", "Poppop");
    CloudAnalytics::LogEvent("ad_impression", {{"ad_format", "INTER"}, {"value", 0.0042}, {"level", 3}});
    const auto lines = dir.EventLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["sdk"], "cloud");
    EXPECT_TRUE(lines[0]["params"].empty());
    EXPECT_EQ(lines[1]["params"]["level_name"], "Poppop");
    EXPECT_TRUE(lines[2]["params"]["value"].is_number_float());
    EXPECT_TRUE(lines[2]["params"]["level"].is_number_integer());
    EXPECT_EQ(lines[2]["params"]["ad_format"], "INTER");
}

TEST_F(CloudAnalyticsTest, CrashReportsAreWrittenOnlyOnceTheCheckHasPassed) {
    CloudAnalytics::Configure({DependencyStatus::Available, 0.01});
    EXPECT_FALSE(tb::sdk::CrashReporter::RecordException("std::runtime_error", "too early"));
    EXPECT_EQ(Reports(), 0u);
    CloudAnalytics::CheckAndFixDependenciesAsync({});
    CloudAnalytics::WaitForChecks();
    EXPECT_TRUE(tb::sdk::CrashReporter::RecordException("std::runtime_error", "force step"));
    EXPECT_EQ(Reports(), 1u);
}

// Registered between the making of the SDK's state and the event log's, so it runs at exit
// between their destructors: the waiting check comes due in it.
void OutwaitTheCheck() {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // glibc checks a free block's links when an allocation next walks past it, so an event
    // written into a freed record aborts here (AddressSanitizer reports the write itself).
    void* volatile block = std::malloc(64 * 1024);
    std::free(block);
}

// What a toy's test process met: the SDK's state made by a scene's check, the event log's made
// after it by a first event, and a check still waiting when the process ends.
[[noreturn]] void ExitWithACheckWaiting() {
    CloudAnalytics::Configure({DependencyStatus::Available, 0.02});
    std::atexit(OutwaitTheCheck);
    // The fill takes this thread's cache of freed blocks of the record's size, so the record's
    // block is freed onto a shared list, whose links are checked. The blocks kept on either side
    // stop it merging into a free neighbour or the top of the heap, where a write breaks no link.
    std::vector<void*> fill;
    for (int i = 0; i < 16; ++i) fill.push_back(std::malloc(512));
    [[maybe_unused]] static void* volatile before = std::malloc(40000);
    tb::sdk::EventLog::ClearRecord();
    [[maybe_unused]] static void* volatile after = std::malloc(40000);
    for (void* block : fill) std::free(block);
    CloudAnalytics::CheckAndFixDependenciesAsync({});
    std::exit(0);
}

TEST(CloudAnalyticsExit, ACheckThatComesDueAsTheProcessEndsFindsTheEventLogStillThere) {
    // A child of its own, started afresh, so that it makes the states in the order above.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExitWithACheckWaiting(), ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace
