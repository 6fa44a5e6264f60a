// Two launches over one data directory: the first fetches the remote configuration from a
// loopback server, the second runs its ads by what was stored.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "platform/web/testing/LoopbackServer.h"
#include "platform/web/testing/SilentServer.h"
#include "services/testing/GameProcess.h"

namespace {

// Shaped like the server's file, with every value a string. The gap of 45 and the title differ
// from what a fresh record holds, so a test can tell a copied member from one left alone.
nlohmann::json Document() {
    return {{"version_name", "3.1.0"},
            {"version_code", "1"},
            {"admob_show_banner", "1"},
            {"admob_show_inter", "1"},
            {"admob_show_native", "0"},
            {"admob_show_reward", "1"},
            {"inter_start", "0"},
            {"inter_delay", "45"},
            {"admob_banner", "bbbbbbbbbbbbbbbb"},
            {"admob_inter", "aaaaaaaaaaaaaaaa"},
            {"admob_native", "not-have"},
            {"admob_reward", "cccccccccccccccc"},
            {"admob_account", "Remote"},
            {"product", "android_tamblo"},
            {"update_mode", "0"},
            {"update_tile", "A new title"},
            {"update_message", "not-have"},
            {"update_action", "Update Now!"},
            {"update_link", "not-have"}};
}

// Runs the real game as separate launches that share nothing but the data directory, so whatever
// the second launch knows of the document went through the stored record. The handler reads
// `document` without a lock; tests therefore assign it only between launches, when no game is
// asking.
class RemoteConfigRunTest : public ::testing::Test {
protected:
    // Before the server, whose handler reads it, so the server stops serving first.
    std::string document;
    tb::testing::LoopbackServer server;
    GameProcess game{"remote"};

    RemoteConfigRunTest() {
        server.Http().Get("/Adc/tamblo_android.json",
                          [this](const httplib::Request&, httplib::Response& res) {
                              res.set_content(document, "application/json");
                          });
        server.Start();
    }
    // The shipped build settings with the remote host replaced.
    std::string SettingsFor(const std::string& host) {
        std::ifstream shipped(TAMBLO_SHIPPED_BUILD_SETTINGS);
        nlohmann::json settings = nlohmann::json::parse(shipped);
        settings["remote_host"] = host;
        // The hash of the host goes into the file name so that the loopback and the dead settings
        // of one test do not overwrite each other.
        return game.WriteFile("settings-" + std::to_string(std::hash<std::string>()(host)) + ".json",
                              settings.dump());
    }
    std::string LoopbackSettings() {
        return SettingsFor("http://127.0.0.1:" + std::to_string(server.Port()));
    }
    // Nothing listens on this port, so the launch cannot fetch again and has to run on what an
    // earlier one stored.
    std::string DeadSettings() {
        return SettingsFor("http://127.0.0.1:" + std::to_string(tb::testing::SilentServer::ClosedPort()));
    }
    // A launch that waits for the first interstitial, launches a toy and dumps the scene tree.
    nlohmann::json SecondLaunch() {
        const std::string script =
            game.WriteFile("second.script", "wait 9\nlaunch Game_63\nframes 2\ndump " +
                                                (game.Dir() / "dump.json").string() + "\nquit\n");
        EXPECT_EQ(game.Run({"--build-settings", DeadSettings(), "--script", script}), 0) << game.Output();
        // With exceptions turned off, a dump that does not parse gives a discarded value instead
        // of throwing out of the test.
        return nlohmann::json::parse(game.ReadFile(game.Dir() / "dump.json"), nullptr, false);
    }
    static nlohmann::json AdsControlFields(const nlohmann::json& dump) {
        return GameProcess::ComponentFields(dump, "AdsControl");
    }
    // The ad-unit id of the interstitial shown at the toy launch; empty when none was shown.
    std::string InterstitialShown() const {
        // The first matching impression decides the result; later ones are not looked at.
        for (const auto& line : game.EventLines()) {
            if (line["event"] == "ad_impression" && line["params"]["ad_format"] == "INTER") {
                return line["params"]["ad_unit_name"];
            }
        }
        return {};
    }
};

// With version_code "1" the stored gap is followed but the stored ad-unit ids are not: the
// interstitial shown carries the shipped id, although the document offered "aaaaaaaaaaaaaaaa".
TEST_F(RemoteConfigRunTest, AFetchedGapOf45AndVersionOneGovernTheNextLaunchWithTheBuiltInIds) {
    document = Document().dump();
    // The launch has to last until the answer is handled, since quitting aborts a fetch in flight.
    ASSERT_EQ(game.Run({"--frames", "6000", "--build-settings", LoopbackSettings()}), 0) << game.Output();
    const nlohmann::json stored = game.StoredRecord()["appinfor"];
    EXPECT_EQ(stored["inter_delay"], "45");
    EXPECT_EQ(stored["update_tile"], "New Version Available") << "not one of the copied members";

    const nlohmann::json ads = AdsControlFields(SecondLaunch());
    // The stored text "45" has become the number the ads count with.
    EXPECT_EQ(ads["DefaultTimeShow"], 45.0);
    EXPECT_EQ(ads["isShowInter"], true);
    std::ifstream shipped(TAMBLO_SHIPPED_BUILD_SETTINGS);
    EXPECT_EQ(InterstitialShown(), nlohmann::json::parse(shipped)["ads"]["interstitial_id"]);
}

// Differs from the test above in version_code alone, which is enough to switch the interstitial to
// the fetched id.
TEST_F(RemoteConfigRunTest, VersionSevenMakesTheNextLaunchUseTheFetchedIds) {
    nlohmann::json doc = Document();
    doc["version_code"] = "7";
    document = doc.dump();
    ASSERT_EQ(game.Run({"--frames", "6000", "--build-settings", LoopbackSettings()}), 0) << game.Output();
    EXPECT_EQ(game.StoredRecord()["appinfor"]["version_code"], "7");
    // The dump is not needed here; the launch is made for the ad impression it records.
    SecondLaunch();
    EXPECT_EQ(InterstitialShown(), "aaaaaaaaaaaaaaaa");
}

// Takes three launches: the first stores "0" for interstitials, the second is offered "1" in a
// document that is refused, and the third must still show none.
TEST_F(RemoteConfigRunTest, InterstitialsSwitchedOffStayOffAndARefusedDocumentChangesNothing) {
    nlohmann::json doc = Document();
    doc["admob_show_inter"] = "0";
    document = doc.dump();
    ASSERT_EQ(game.Run({"--frames", "6000", "--build-settings", LoopbackSettings()}), 0) << game.Output();
    doc["admob_show_inter"] = "1";
    // "2b" is not an integer, so the whole document is refused, including the switch set to "1"
    // beside it.
    doc["version_code"] = "2b";
    document = doc.dump();
    ASSERT_EQ(game.Run({"--frames", "6000", "--build-settings", LoopbackSettings()}), 0) << game.Output();
    EXPECT_EQ(game.StoredRecord()["appinfor"]["admob_show_inter"], "0");

    const nlohmann::json ads = AdsControlFields(SecondLaunch());
    EXPECT_EQ(ads["isShowInter"], false);
    EXPECT_EQ(InterstitialShown(), "");
}

}  // namespace
