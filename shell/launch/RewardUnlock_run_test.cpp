// The reward lock on a toy, played through the built game: a rewarded ad watched to the end opens
// the toy for good (the next process launches it straight away), one closed early opens nothing.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/testing/GameProcess.h"

namespace {

using nlohmann::json;

// The array member `key` of `object`, empty when there is none (a dump cut short reads as empty).
const json& Items(const json& object, const char* key) {
    static const json none = json::array();
    if (!object.is_object()) return none;
    const auto found = object.find(key);
    return found != object.end() && found->is_array() ? *found : none;
}

// The fifth toy of the catalogue, the first one the lock rule locks.
constexpr const char* kTile = "BootMgr/ViewMgr/StartView/SafeArea/Scroll/Viewport/Content/Toy_Game_82";
constexpr const char* kToyScene = "Game_82";
constexpr const char* kLockName = "unlock_Game_82";

// The launch's ad network starts 3 s after boot and fills the home menu's rewarded load 2 s later;
// the first interstitial is not ready before 8 s, so a press at 6.5 s meets a rewarded ad only.
constexpr const char* kRewardReady = "wait 6.5\n";
// The 5 s countdown, the headless close 1 s after it, and time for the toy's scene to come up.
constexpr const char* kPastTheAd = "wait 7\n";

// Every run is seeded, so the same script meets the same frames and the same fills.
const std::vector<std::string> kSeed = {"--seed", "7"};

// One scene tree written by the script's `dump`.
class Dump {
public:
    explicit Dump(const std::string& text) : tree_(json::parse(text, nullptr, false)) {}

    bool Valid() const { return tree_.is_object() && tree_.contains("scenes"); }

    std::string ActiveScene() const {
        for (const json& scene : Items(tree_, "scenes"))
            if (scene.value("active", false)) return scene.value("name", "");
        return {};
    }

    // The object at `path` (names from a root, '/'-separated) in any loaded scene.
    const json* Find(std::string_view path) const {
        for (const json& scene : Items(tree_, "scenes")) {
            for (const json& root : Items(scene, "objects")) {
                if (const json* found = Walk(root, path)) return found;
            }
        }
        return nullptr;
    }

    bool ActiveInHierarchy(std::string_view path) const {
        const json* object = Find(path);
        return object && object->value("activeInHierarchy", false);
    }

    // The dumped fields of the component `type` on the object at `path` (null when missing).
    json Fields(std::string_view path, std::string_view type) const {
        if (const json* object = Find(path)) {
            for (const json& component : Items(*object, "components"))
                if (component.value("type", "") == type) return component.value("fields", json::object());
        }
        return nullptr;
    }

    // The tile's lock as the running game holds it.
    json TileLocked() const { return Fields(kTile, "ButtonRewardUnlock").value("islock", json()); }

    // The headline of the full-screen ad on screen, empty when none is.
    std::string AdOnScreen() const {
        if (!Find("AdOverlay")) return {};
        const json text = Fields("AdOverlay/AdContent/Headline", "Text");
        return text.is_object() ? text.value("text", "?") : "?";
    }

private:
    static const json* Walk(const json& object, std::string_view path) {
        const std::size_t slash = path.find('/');
        if (object.value("name", "") != path.substr(0, slash)) return nullptr;
        if (slash == std::string_view::npos) return &object;
        for (const json& child : Items(object, "children")) {
            if (const json* found = Walk(child, path.substr(slash + 1))) return found;
        }
        return nullptr;
    }

    json tree_;
};

class RewardUnlockRunTest : public ::testing::Test {
protected:
    GameProcess game{"rewardunlock"};

    std::string DumpLine(const std::string& name) const {
        return "dump " + (game.Dir() / name).string() + "\n";
    }
    Dump ReadDump(const std::string& name) const { return Dump(game.ReadFile(game.Dir() / name)); }

    // Runs `script` to its end; false (with the game's output) when the game did not finish it.
    ::testing::AssertionResult Play(const std::string& name, const std::string& script) {
        std::vector<std::string> args = kSeed;
        args.push_back("--script");
        args.push_back(game.WriteFile(name, script));
        const int code = game.Run(args);
        if (code == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << name << " exited with " << code << ":\n" << game.Output();
    }

    // A string preference as the game stored it, read from the SQLite file itself.
    std::optional<std::string> StoredPref(const std::string& key) const {
        sqlite3* db = nullptr;
        const std::string file = (game.Data() / "prefs.sqlite3").string();
        std::optional<std::string> value;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT CAST(value AS TEXT) FROM prefs WHERE key = ?1", -1, &statement,
                                   nullptr) == SQLITE_OK &&
                sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW) {
                value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return value;
    }

    // The names of the events logged from line `from` of events.jsonl on.
    std::vector<std::string> EventNames(std::size_t from = 0) const {
        const std::vector<nlohmann::ordered_json> lines = game.EventLines();
        std::vector<std::string> names;
        for (std::size_t i = from; i < lines.size(); ++i) {
            std::string name = lines[i].value("event", "");
            // The cloud SDK sends these only once its worker thread has made it ready, which a
            // fast headless run may or may not reach first; the attribution SDK sends each always.
            if (lines[i].value("sdk", "") == "cloud" && name.rfind("ad_impression", 0) != 0) continue;
            if (lines[i].contains("params") && lines[i]["params"].contains("ad_format"))
                name += ":" + lines[i]["params"]["ad_format"].get<std::string>();
            names.push_back(std::move(name));
        }
        return names;
    }
};

std::vector<std::string> Only(const std::vector<std::string>& names, const std::vector<std::string>& wanted) {
    std::vector<std::string> kept;
    for (const std::string& name : names)
        for (const std::string& w : wanted)
            if (name == w) kept.push_back(name);
    return kept;
}

const std::vector<std::string> kRewardEvents = {"click_rv_option", "watch_rv_begin", "watch_rv_finish",
                                                "ad_impression:REWARDED"};

TEST_F(RewardUnlockRunTest, ARewardWatchedToTheEndOpensTheToyForTheNextLaunchToo) {
    // First launch: the locked tile offers the rewarded ad, which plays to its end and opens the toy.
    ASSERT_TRUE(Play("watch.script", std::string(kRewardReady) + DumpLine("home.json") + "click " + kTile +
                                         "\nwait 1\n" + DumpLine("ad.json") + kPastTheAd +
                                         DumpLine("played.json") + "quit\n"));
    const Dump home = ReadDump("home.json");
    ASSERT_TRUE(home.Valid()) << game.Output();
    EXPECT_EQ(home.TileLocked(), true);
    EXPECT_EQ(home.Fields(kTile, "ButtonRewardUnlock").value("nameLock", ""), kLockName);

    const Dump ad = ReadDump("ad.json");
    EXPECT_EQ(ad.AdOnScreen(), "Rewarded ad");
    EXPECT_EQ(ad.ActiveScene(), "Home") << "the toy waits for the reward";
    EXPECT_EQ(ad.TileLocked(), true);

    const Dump played = ReadDump("played.json");
    EXPECT_EQ(played.ActiveScene(), kToyScene);
    EXPECT_TRUE(played.ActiveInHierarchy("BootMgr/ViewMgr/PlayView"));
    EXPECT_EQ(played.AdOnScreen(), "");
    EXPECT_FALSE(played.ActiveInHierarchy("BootMgr/DialogManager/DialogTextPopUp"));
    EXPECT_EQ(played.TileLocked(), false);
    EXPECT_EQ(StoredPref(kLockName).value_or("<none>"), kLockName);
    EXPECT_EQ(Only(EventNames(), kRewardEvents),
              (std::vector<std::string>{"click_rv_option", "watch_rv_begin", "ad_impression:REWARDED",
                                        "watch_rv_finish"}));

    // Second launch, a fresh process on the same data: the same press launches the toy at once,
    // though a rewarded ad is loaded and waiting.
    const std::size_t firstRunEvents = game.EventLines().size();
    ASSERT_TRUE(Play("again.script", std::string(kRewardReady) + DumpLine("again-home.json") + "click " +
                                         kTile + "\nframes 1\n" + DumpLine("pressed.json") + "wait 1.5\n" +
                                         DumpLine("again.json") + "quit\n"));
    EXPECT_EQ(ReadDump("again-home.json").TileLocked(), false) << "the lock is read from the stored unlock";

    const Dump pressed = ReadDump("pressed.json");
    ASSERT_TRUE(pressed.Valid()) << game.Output();
    EXPECT_TRUE(pressed.ActiveInHierarchy("BootMgr/LoadingSceneMgr/Overlay"))
        << "the toy's load is under way";
    EXPECT_EQ(pressed.AdOnScreen(), "");
    EXPECT_FALSE(pressed.ActiveInHierarchy("BootMgr/DialogManager/DialogTextPopUp"))
        << "no \"Rewarded video is not ready!\"";

    const Dump again = ReadDump("again.json");
    EXPECT_EQ(again.ActiveScene(), kToyScene);
    EXPECT_TRUE(again.ActiveInHierarchy("BootMgr/ViewMgr/PlayView"));
    EXPECT_EQ(again.AdOnScreen(), "");
    EXPECT_FALSE(again.ActiveInHierarchy("BootMgr/DialogManager/DialogTextPopUp"));
    EXPECT_EQ(Only(EventNames(firstRunEvents), kRewardEvents), std::vector<std::string>{});
    EXPECT_EQ(StoredPref(kLockName).value_or("<none>"), kLockName);
}

TEST_F(RewardUnlockRunTest, ARewardedAdClosedEarlyLeavesTheToyLockedAndTheNextOneStillOpensIt) {
    ASSERT_TRUE(Play("close.script", std::string(kRewardReady) + "click " + kTile + "\nwait 2\n" +
                                         DumpLine("early.json") + "click AdOverlay/Close\nwait 1\n" +
                                         DumpLine("closed.json") +
                                         // A new rewarded ad has loaded 2 s after the close.
                                         "wait 2\nclick " + kTile + "\nwait 1\n" + DumpLine("second.json") +
                                         kPastTheAd + DumpLine("played.json") + "quit\n"));
    const Dump early = ReadDump("early.json");
    ASSERT_TRUE(early.Valid()) << game.Output();
    EXPECT_EQ(early.AdOnScreen(), "Rewarded ad");
    EXPECT_TRUE(early.ActiveInHierarchy("AdOverlay/Close"))
        << "a rewarded ad can be closed before the countdown ends";

    const Dump closed = ReadDump("closed.json");
    EXPECT_EQ(closed.AdOnScreen(), "");
    EXPECT_EQ(closed.ActiveScene(), "Home");
    EXPECT_TRUE(closed.ActiveInHierarchy("BootMgr/ViewMgr/StartView"));
    EXPECT_EQ(closed.TileLocked(), true);
    EXPECT_FALSE(closed.ActiveInHierarchy("BootMgr/DialogManager/DialogTextPopUp"));

    const Dump second = ReadDump("second.json");
    EXPECT_EQ(second.AdOnScreen(), "Rewarded ad") << "the tile is still locked: it offers a new ad";
    EXPECT_EQ(second.ActiveScene(), "Home");

    const Dump played = ReadDump("played.json");
    EXPECT_EQ(played.ActiveScene(), kToyScene);
    EXPECT_EQ(played.TileLocked(), false);
    EXPECT_EQ(StoredPref(kLockName).value_or("<none>"), kLockName);
    // The forfeited first ad paid no reward: the one finish follows the second ad.
    EXPECT_EQ(Only(EventNames(), kRewardEvents),
              (std::vector<std::string>{"click_rv_option", "watch_rv_begin", "ad_impression:REWARDED",
                                        "click_rv_option", "watch_rv_begin", "ad_impression:REWARDED",
                                        "watch_rv_finish"}));
}

}  // namespace
