/*
 * Runs the attribution calls against a test directory and checks the lines that reach the event
 * log. Each test first gets a successful start, which puts install at index 0 and session at index
 * 1, so the tracked event is expected at index 2. The text of the log is also searched to prove
 * that tokens do not appear in it.
 */
#include "platform/sdk/Attribution.h"

#include <gtest/gtest.h>

#include "platform/sdk/testing/SdkTestDir.h"

namespace {

using tb::sdk::Attribution;
using tb::sdk::AttributionEvent;

// The started state is process-wide and would leak into the next test, so the destructor stops it.
// Its body runs before the dir member is destroyed.
class AttributionTest : public ::testing::Test {
protected:
    tb::sdk::testing::SdkTestDir dir;
    ~AttributionTest() override { Attribution::Stop(); }
};

TEST_F(AttributionTest, AStartDeliversTheSessionAndTheInstallOnlyOnTheFirstStartOnTheDevice) {
    ASSERT_TRUE(Attribution::Start({"yjqwx4hh5344", "sandbox", {}}));
    // The mark from the first start exists by now, so this one adds just a session: two lines plus
    // one makes three.
    ASSERT_TRUE(Attribution::Start({"yjqwx4hh5344", "sandbox", {}}));
    const auto lines = dir.EventLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "install");
    EXPECT_EQ(lines[1]["event"], "session");
    EXPECT_EQ(lines[2]["event"], "session");
    EXPECT_EQ(dir.EventsText().find("yjqwx4hh5344"), std::string::npos);
}

TEST_F(AttributionTest, EventsAreWrittenUnderTheirNameWithBothParameterSetsAndNeverTheToken) {
    Attribution::Stop();
    Attribution::TrackEvent(AttributionEvent("1vfz3z"));  // before the start: refused
    // Five characters instead of twelve. The refusal leaves no mark either, so the next start
    // still counts as the first and writes the install.
    EXPECT_FALSE(Attribution::Start({"short", "sandbox", {}}));
    ASSERT_TRUE(Attribution::Start({"yjqwx4hh5344", "sandbox", {{"1vfz3z", "LevelStart"}}}));

    AttributionEvent event("1vfz3z");
    event.AddCallbackParameter("game_id", "Poppop");
    event.AddPartnerParameter("game_id", "Poppop");
    Attribution::TrackEvent(event);
    Attribution::TrackEvent(AttributionEvent(""));        // no token: refused
    // The length of six is right here; the capitals are what gets it refused.
    Attribution::TrackEvent(AttributionEvent("ABCDEF"));  // not the form of a token

    const auto lines = dir.EventLines();
    ASSERT_EQ(lines.size(), 3u) << dir.EventsText();  // install, session, the event
    EXPECT_EQ(lines[2]["sdk"], "attribution");
    EXPECT_EQ(lines[2]["event"], "LevelStart");
    EXPECT_EQ(lines[2]["callback_params"]["game_id"], "Poppop");
    EXPECT_EQ(lines[2]["partner_params"]["game_id"], "Poppop");
    EXPECT_EQ(dir.EventsText().find("1vfz3z"), std::string::npos);
}

TEST_F(AttributionTest, AdRevenueIsWrittenWithItsRecord) {
    ASSERT_TRUE(Attribution::Start({"yjqwx4hh5344", "sandbox", {}}));
    // Aggregate initialisation follows the field order: source, revenue, currency, network, unit,
    // placement.
    Attribution::TrackAdRevenue(
        {"mediation_sdk", 0.0042, "USD", "Tamblo Test Network", "f16947ccf25ec84d", "home"});
    const auto lines = dir.EventLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2]["event"], "ad_revenue");
    // Compared exactly, so the amount must survive being written to the log and read back without
    // rounding.
    EXPECT_EQ(lines[2]["params"]["revenue"], 0.0042);
    EXPECT_EQ(lines[2]["params"]["currency"], "USD");
    EXPECT_EQ(lines[2]["params"]["placement"], "home");
}

}  // namespace
