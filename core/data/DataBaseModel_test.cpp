/*
 * Checks the save store from stored text to live objects and back: what a first launch writes, how
 * damaged or partial text loads, how paths read and update fields, and when listeners and saves
 * happen. The tests usually make the managers, create the record, act through `model` or `api`,
 * then look at the stored JSON and at the number of writes to "DataPlayer". Listener order is
 * checked through one shared log, to which the listeners and some callbacks add lines. Since
 * CreateData itself writes once for a new record, the expected counts in most tests start from 1,
 * and from 0 where a stored record was loaded.
 */
#include "core/data/DataBaseModel.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/DataTrigger.h"
#include "core/settings/BuildSettings.h"
#include "core/testing/CoreTest.h"
#include "platform/base/ScopedLogCapture.h"

namespace {

// Notes what each listener sees; `onInfo` lets a test act from inside a listener.
class InfoListener : public tb::Component {
public:
    // Points at the fixture's log, so lines from different listeners land in one list in the order
    // they ran. It must be set before any handler is called, as the handlers use it unchecked.
    std::vector<std::string>* log = nullptr;
    std::string tag;
    std::function<void()> onInfo;
    // Logs ".info" only for a non-null PlayerInfo pointer, so a wrong payload type shows up as
    // ".other". The line is added before `onInfo` runs, which puts an outer call ahead of whatever
    // it sets off.
    void OnInfo(const std::any& value) {
        const auto* info = std::any_cast<std::shared_ptr<PlayerInfo>>(&value);
        log->push_back(tag + (info && *info ? ".info" : ".other"));
        if (onInfo) onInfo();
    }
    // The pointer form of any_cast gives null for another type, so a payload that is not exactly a
    // bool is logged as ".other" and does not throw.
    void OnSound(const std::any& value) {
        const bool* sound = std::any_cast<bool>(&value);
        log->push_back(tag + (sound ? (*sound ? ".sound=true" : ".sound=false") : ".other"));
    }
    void Throw(const std::any&) { throw std::runtime_error("listener broke"); }
};

class DataBaseModelTest : public CoreTest {
protected:
    std::vector<std::string> log;

    // Each listener gets its own scene object, so a test can destroy one without touching the
    // others. Registration comes last, once `log` and `tag` are in place. Listeners on the same
    // path are expected to be told in the order of these calls.
    InfoListener* Listen(std::string tag, void (InfoListener::*method)(const std::any&),
                         const char* path = "info") {
        auto* l = tb::SceneObject::Create(tag)->AddComponent<InfoListener>();
        l->log = &log;
        l->tag = std::move(tag);
        DataTrigger::RegisterValueChange(path, l, method);
        return l;
    }
};

// Returns the names as a list and not a set, so comparing it checks the order of the members as
// well as their presence.
std::vector<std::string> MemberNames(const tb::OrderedJson& object) {
    std::vector<std::string> names;
    for (auto it = object.begin(); it != object.end(); ++it) names.push_back(it.key());
    return names;
}

TEST_F(DataBaseModelTest, FirstLaunchSavesTheNewRecordWithMembersInTableOrder) {
    MakeManagers();
    bool called = false;
    model->CreateData([&] { called = true; });
    EXPECT_TRUE(called);
    // One write proves that the new record is saved by CreateData itself, with no later save
    // needed.
    EXPECT_EQ(prefs.Count("set DataPlayer"), 1u);

    // Parsed into the ordered form because the checks below compare the sequence of members.
    const auto stored = tb::ParseOrderedJson(StoredText());
    ASSERT_TRUE(stored.has_value()) << StoredText();
    EXPECT_EQ(MemberNames(*stored), (std::vector<std::string>{"info", "appinfor"}));
    EXPECT_EQ(MemberNames((*stored)["info"]),
              (std::vector<std::string>{"isfirstplay", "vibrate", "sound", "israte", "musicnumber",
                                        "seasonumber"}));
    EXPECT_EQ(MemberNames((*stored)["appinfor"]),
              (std::vector<std::string>{
                  "version_name", "version_code", "admob_show_banner", "admob_show_inter",
                  "admob_show_native", "admob_show_reward", "inter_start", "inter_delay", "admob_banner",
                  "admob_inter", "admob_native", "admob_reward", "admob_account", "product", "update_mode",
                  "update_tile", "update_message", "update_action", "update_link"}));

    const tb::OrderedJson& info = (*stored)["info"];
    EXPECT_EQ(info["isfirstplay"], true);
    EXPECT_EQ(info["vibrate"], true);
    EXPECT_EQ(info["sound"], true);
    EXPECT_EQ(info["israte"], false);
    // The kind of number is checked as well as its value: 1.0 has to be stored as a floating-point
    // number and the 0 below as an integer, although comparing values alone would not tell them
    // apart.
    EXPECT_TRUE(info["musicnumber"].is_number_float());
    EXPECT_EQ(info["musicnumber"], 1.0);
    EXPECT_TRUE(info["seasonumber"].is_number_integer());
    EXPECT_EQ(info["seasonumber"], 0);

    const tb::OrderedJson& app = (*stored)["appinfor"];
    const BuildSettings& build = BuildSettings::Current();
    EXPECT_EQ(app["version_name"], "1.0.0");
    EXPECT_EQ(app["version_code"], "1");
    EXPECT_EQ(app["admob_show_banner"], "1");
    EXPECT_EQ(app["admob_show_inter"], "1");
    EXPECT_EQ(app["admob_show_native"], "0");
    EXPECT_EQ(app["admob_show_reward"], "0");
    EXPECT_EQ(app["inter_start"], "0");
    EXPECT_EQ(app["inter_delay"], "30");
    EXPECT_EQ(app["admob_banner"], build.BannerAdUnitId());
    EXPECT_EQ(app["admob_inter"], build.InterstitialAdUnitId());
    EXPECT_EQ(app["admob_native"], "not-have");
    EXPECT_EQ(app["admob_reward"], build.RewardedAdUnitId());
    EXPECT_EQ(app["admob_account"], build.AdAccount());
    EXPECT_EQ(app["product"], "android_tamblo");
    EXPECT_EQ(app["update_mode"], "0");
    EXPECT_EQ(app["update_tile"], "New Version Available");
    EXPECT_EQ(app["update_message"], "not-have");
    EXPECT_EQ(app["update_action"], "Update Now!");
    EXPECT_EQ(app["update_link"], "not-have");
}

// What each kind of stored text gives at start-up.
struct BadRecordCase {
    const char* name;
    std::optional<std::string> stored;  // nullopt: no "DataPlayer" entry at all
    // Sets the expected writes during CreateData: 1 when a new record is made, which includes the
    // case with nothing stored, and 0 when the stored one is loaded.
    bool replacedByNewRecord;
    bool sound, vibrate;
    int seasonumber;
    double musicnumber;
    // Stands for the remote configuration as a whole: "30" where the new save's value was taken,
    // another number where the stored text was kept.
    std::string interDelay;
    std::vector<std::string> warnings;  // fragments that must each be logged
};

class BadRecordTest : public DataBaseModelTest, public ::testing::WithParamInterface<BadRecordCase> {};

TEST_P(BadRecordTest, LoadsOrFallsBackWithoutACrash) {
    const BadRecordCase& c = GetParam();
    // Written to the underlying values directly, so this preparation does not add to the count of
    // "set DataPlayer" that is checked below.
    if (c.stored) prefs.values.SetString(DataPath::DataKey, *c.stored);
    MakeManagers();
    // Capturing starts just before CreateData, so the exact number of warnings compared below
    // leaves out anything logged while the managers were made.
    tb::ScopedLogCapture logs;
    bool called = false;
    model->CreateData([&] { called = true; });
    EXPECT_TRUE(called);

    EXPECT_EQ(prefs.Count("set DataPlayer"), c.replacedByNewRecord ? 1u : 0u);
    const std::shared_ptr<PlayerInfo> info = api->GetPlayerInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->sound, c.sound);
    EXPECT_EQ(info->vibrate, c.vibrate);
    EXPECT_EQ(info->seasonumber, c.seasonumber);
    EXPECT_DOUBLE_EQ(info->musicnumber, c.musicnumber);
    EXPECT_EQ(api->GetAppInfo()->inter_delay, c.interDelay);
    for (const std::string& w : c.warnings) EXPECT_TRUE(logs.Contains(w)) << "missing log line: " << w;
    // Together with the loop above this makes the list exact: each fragment must appear, and a
    // warning beyond the listed ones fails the case.
    EXPECT_EQ(logs.Count(tb::LogLevel::Warning), c.warnings.size());

    // Whatever was read is what the next save writes, in the full form.
    model->SaveData();
    // The save writes the filled-in members too, so all 19 are present even when the stored text
    // had one or none, and the unknown top-level member "future" is gone.
    const tb::Json saved = StoredRecord();
    EXPECT_EQ(saved["info"]["sound"], c.sound);
    EXPECT_EQ(saved["appinfor"].size(), 19u);
    EXPECT_FALSE(saved.contains("future"));
}

// Text that is not a JSON object gives a new record, with sound and vibrate on and musicnumber
// 1.0. Any object, even {}, is loaded, and absent "info" members then read as false or 0, not as a
// new record's values. Only "appinfor" is filled: with two of its members stored, one of them
// mistyped, 19 - 2 = 17 are reported as lacking, and the mistyped one gets its own warning.
// Unknown members such as "colour" do not lower the count, so one known member gives 18.
INSTANTIATE_TEST_SUITE_P(
    Stored, BadRecordTest,
    ::testing::Values(
        BadRecordCase{"Missing", std::nullopt, true, true, true, 0, 1.0, "30", {}},
        BadRecordCase{
            "NotJson", "{\"info\": {\"sound\": fal", true, true, true, 0, 1.0, "30", {"not valid JSON"}},
        BadRecordCase{"NotAnObject", "[1, 2]", true, true, true, 0, 1.0, "30", {"not a JSON object"}},
        BadRecordCase{"Null", "null", true, true, true, 0, 1.0, "30", {"not a JSON object"}},
        BadRecordCase{
            "EmptyObject", "{}", false, false, false, 0, 0.0, "30", {"'appinfor' lacks 19 members"}},
        BadRecordCase{"WrongTypedMembers",
                      R"({"info":{"sound":"yes","vibrate":true,"seasonumber":2.5,"musicnumber":"loud"},)"
                      R"("appinfor":{"inter_delay":45,"inter_start":"1"}})",
                      false,
                      false,
                      true,
                      0,
                      0.0,
                      "30",
                      {"'info/sound'", "'info/seasonumber'", "'info/musicnumber'", "'appinfor/inter_delay'",
                       "'appinfor' lacks 17 members"}},
        BadRecordCase{"PartIsNotAnObject",
                      R"({"info":5,"appinfor":{"inter_delay":"45"}})",
                      false,
                      false,
                      false,
                      0,
                      0.0,
                      "45",
                      {"'info'", "'appinfor' lacks 18 members"}},
        BadRecordCase{
            "UnknownMembers",
            R"({"info":{"sound":true,"vibrate":false,"seasonumber":4,"musicnumber":0.5,"volume":3},)"
            R"("appinfor":{"inter_delay":"20","colour":"red"},"future":{"x":1}})",
            false,
            true,
            false,
            4,
            0.5,
            "20",
            {"'appinfor' lacks 18 members"}}),
    [](const ::testing::TestParamInfo<BadRecordCase>& param) { return std::string(param.param.name); });

TEST_F(DataBaseModelTest, MissingOrWronglyTypedRemoteConfigurationMembersTakeANewSavesValues) {
    struct Case {
        const char* what;
        const char* stored;
        std::map<std::string, std::string> kept;  // members that stay as stored
    };
    // In the last case version_code is a number and inter_start is null, so both are replaced,
    // while the empty admob_inter is still text and stays empty. The unknown "x" has no effect.
    const Case cases[] = {
        {"no part", R"({"info":{"sound":true}})", {}},
        {"an empty part", R"({"info":{},"appinfor":{}})", {}},
        {"a part that is text", R"({"info":{},"appinfor":"1"})", {}},
        {"a part that is null", R"({"info":{},"appinfor":null})", {}},
        {"a few members",
         R"({"appinfor":{"version_code":7,"admob_show_banner":"0","inter_start":null,"admob_inter":"","x":1}})",
         {{"admob_show_banner", "0"}, {"admob_inter", ""}}},
    };
    // The expected values come from the function that makes a new save's configuration, so the
    // test follows changes to those values and needs no second table.
    const tb::OrderedJson fresh = data_record::ToJson(*DataBaseModel::CreateAppInfor());
    for (const Case& c : cases) {
        prefs.values.SetString(DataPath::DataKey, c.stored);
        MakeManagers();
        model->CreateData();
        const tb::OrderedJson app = data_record::ToJson(*api->GetAppInfo());
        // Going through the fresh record and not the stored one checks every member, including
        // those the stored text never mentions.
        for (const auto& [name, value] : fresh.items()) {
            auto kept = c.kept.find(name);
            EXPECT_EQ(app[name], kept != c.kept.end() ? tb::OrderedJson(kept->second) : value)
                << c.what << ": " << name;
        }
        EXPECT_EQ(prefs.Count("set DataPlayer"), 0u) << c.what << ": the store is not rewritten at start";
    }
}

TEST_F(DataBaseModelTest, ReadsHandOutTheLiveRecordAndPathsReachItsFields) {
    MakeManagers();
    model->CreateData();
    std::shared_ptr<PlayerInfo> a = api->GetPlayerInfo();
    std::shared_ptr<PlayerInfo> b = model->ReadData<std::shared_ptr<PlayerInfo>>("info");
    // Compares the pointers, not the contents: both ways of reading must give the same object,
    // which is why the change to `a` below is visible through the path.
    EXPECT_EQ(a, b);
    a->israte = true;
    EXPECT_TRUE(model->ReadData<bool>("info/israte"));
    EXPECT_EQ(model->ReadData<std::string>("appinfor/inter_delay"), "30");
    // The single write is the one CreateData made.
    EXPECT_EQ(prefs.Count("set DataPlayer"), 1u) << "a change on the live object alone is not saved";
}

TEST_F(DataBaseModelTest, UpdateTellsEachPrefixOfThePathThenSaves) {
    MakeManagers();
    model->CreateData();
    Listen("info", &InfoListener::OnInfo, "info");
    Listen("sound", &InfoListener::OnSound, "info/sound");
    bool called = false;
    // The callback logs to the same list, which fixes the whole order: the field is set, the
    // callback runs, then "info" is told with the PlayerInfo object and "info/sound" with the
    // bool.
    model->UpdateData("info/sound", false, [&] {
        called = true;
        log.push_back("callback");
    });
    EXPECT_TRUE(called);
    EXPECT_EQ(log, (std::vector<std::string>{"callback", "info.info", "sound.sound=false"}));
    EXPECT_EQ(StoredRecord()["info"]["sound"], false);
}

// The store does not compare old and new values, and callers depend on that: they edit the live
// object and hand the same pointer back, so skipping equal values would lose both the notice and
// the save. The two writes are CreateData's and this update's.
TEST_F(DataBaseModelTest, UpdatingWithTheSameObjectStillTellsAndSaves) {
    MakeManagers();
    model->CreateData();
    Listen("a", &InfoListener::OnInfo);
    api->UpdateInfo(api->GetPlayerInfo());
    EXPECT_EQ(log, (std::vector<std::string>{"a.info"}));
    EXPECT_EQ(prefs.Count("set DataPlayer"), 2u);
}

TEST_F(DataBaseModelTest, NestedUpdateFromAListenerCompletesBeforeTheOuterGoesOn) {
    MakeManagers();
    model->CreateData();
    InfoListener* first = Listen("first", &InfoListener::OnInfo);
    Listen("second", &InfoListener::OnInfo);
    int depth = 0;
    first->onInfo = [&] {
        // Lets only the first call start a nested update; without it the listener would set itself
        // off again endlessly.
        if (depth++ > 0) return;
        std::shared_ptr<PlayerInfo> info = api->GetPlayerInfo();
        info->seasonumber = 9;
        api->UpdateInfo(info);
        log.push_back("nested saved=" + std::to_string(prefs.Count("set DataPlayer")));
    };
    api->UpdateInfo(api->GetPlayerInfo());
    // The outer update tells "first", whose nested update tells "first" and "second" and makes
    // write 2; only then does the outer one reach "second" and make write 3. Write 1 was
    // CreateData's.
    EXPECT_EQ(log, (std::vector<std::string>{"first.info", "first.info", "second.info", "nested saved=2",
                                             "second.info"}));
    EXPECT_EQ(prefs.Count("set DataPlayer"), 3u);
    EXPECT_EQ(StoredRecord()["info"]["seasonumber"], 9);
}

TEST_F(DataBaseModelTest, ThrowingListenerStopsNeitherTheOthersNorTheSave) {
    MakeManagers();
    model->CreateData();
    // Registered ahead of "good", so the exception comes while another listener is still waiting
    // to be told.
    Listen("bad", &InfoListener::Throw);
    Listen("good", &InfoListener::OnInfo);
    tb::ScopedLogCapture logs;
    std::shared_ptr<PlayerInfo> info = api->GetPlayerInfo();
    info->sound = false;
    api->UpdateInfo(info);
    EXPECT_EQ(log, (std::vector<std::string>{"good.info"}));
    // The live object was already changed before UpdateInfo, so the stored text is what shows that
    // the save still took place after the exception.
    EXPECT_EQ(StoredRecord()["info"]["sound"], false);
    EXPECT_EQ(logs.Count(tb::LogLevel::Error, "listener broke"), 1u);
}

TEST_F(DataBaseModelTest, ListenersGoWithTheirTargetOrWhenRemoved) {
    MakeManagers();
    model->CreateData();
    InfoListener* gone = Listen("gone", &InfoListener::OnInfo);
    InfoListener* removed = Listen("removed", &InfoListener::OnInfo);
    Listen("stays", &InfoListener::OnInfo);
    // Registering the same target and method twice must leave one entry, so that the single
    // removal below is enough to silence it.
    DataTrigger::RegisterValueChange("info", removed, &InfoListener::OnInfo);  // already there: once only
    tb::Destroy(&gone->Owner());
    // Runs a frame after the destroy, so the update below happens when the object is gone. The
    // listener on it was never unregistered by hand.
    engine->Frame();
    DataTrigger::UnRegisterValueChange("info", removed, &InfoListener::OnInfo);
    api->UpdateInfo(api->GetPlayerInfo());
    EXPECT_EQ(log, (std::vector<std::string>{"stays.info"}));
    // The count shows that the entries of the destroyed and the removed listener have left the
    // list, and are not merely passed over when it is told.
    EXPECT_EQ(DataTrigger::ListenerCount("info"), 1u);
}

TEST_F(DataBaseModelTest, BadPathsAndWrongTypesAreLoggedAndChangeNothing) {
    MakeManagers();
    model->CreateData();
    tb::ScopedLogCapture logs;
    model->UpdateData("info/loudness", 3);
    model->UpdateData("info/sound", std::string("off"));
    model->UpdateData("info/sound/deeper", false);
    EXPECT_FALSE(model->ReadDataAny("nowhere").has_value());
    EXPECT_EQ(model->ReadData<int>("info/sound"), 0);
    // One error for each call above: an unknown field, a value of the wrong type, a path that goes
    // on past a bool, an unknown first segment, and a read asking for int where a bool is held,
    // which gives 0.
    EXPECT_EQ(logs.Count(tb::LogLevel::Error), 5u);
    // Still only CreateData's write, so none of the three refused updates reached the save.
    EXPECT_EQ(prefs.Count("set DataPlayer"), 1u);
    EXPECT_TRUE(api->GetPlayerInfo()->sound);
}

TEST_F(DataBaseModelTest, AReadBeforeTheRecordExistsLoadsItRatherThanOverwritingIt) {
    prefs.values.SetString(DataPath::DataKey, R"({"info":{"sound":false,"seasonumber":3},"appinfor":{}})");
    MakeManagers();
    // No CreateData call comes first, so this read has to load the stored record itself. A
    // seasonumber of 3 proves it did, as a new record would give 0.
    std::shared_ptr<PlayerInfo> info = api->GetPlayerInfo();
    EXPECT_EQ(info->seasonumber, 3);
    info->seasonumber = 4;
    api->UpdateInfo(info);
    EXPECT_EQ(StoredRecord()["info"]["seasonumber"], 4);
    // This member was not touched by the test; a new record would have stored true here.
    EXPECT_EQ(StoredRecord()["info"]["sound"], false);
}

TEST_F(DataBaseModelTest, QuitSavesTheLiveRecord) {
    MakeManagers();
    model->CreateData();
    // The first frame loads the stored text again and replaces the record, so the change below has
    // to come after it or it would be lost.
    engine->Frame();
    api->GetPlayerInfo()->musicnumber = 0.25;
    engine->Shutdown();
    // The change was made on the live object without an update, so only the save on shutdown can
    // have stored it. 0.25 is exact in binary, which makes the plain comparison reliable.
    EXPECT_EQ(StoredRecord()["info"]["musicnumber"], 0.25);
}

TEST_F(DataBaseModelTest, StartLoadsAgainAndEarlierHoldersKeepTheirObject) {
    MakeManagers();
    model->CreateData();
    std::shared_ptr<PlayerInfo> early = api->GetPlayerInfo();
    engine->Frame();  // DataAPIController's first frame loads the saved text again
    std::shared_ptr<PlayerInfo> now = api->GetPlayerInfo();
    // Loading builds a new record and does not refill the old one. The earlier object lives on
    // through its holder's shared pointer, but is no longer part of the record.
    EXPECT_NE(early, now);
    EXPECT_EQ(early->sound, now->sound);
    // The update stores the pointer itself, not a copy of the contents, so the record and the
    // earlier holder share one object again.
    api->UpdateInfo(early);
    EXPECT_EQ(api->GetPlayerInfo(), early) << "writing an older object puts it back into the record";
}

}  // namespace
