#include "platform/sdk/CloudAnalytics.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "platform/sdk/CrashReporter.h"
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

}  // namespace
