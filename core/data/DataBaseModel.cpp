/*
 * Keeps the save record in memory as shared objects and moves it between that form and one JSON
 * text in the preferences. A path such as "info/sound" is split into segments and walked from the
 * root record, each step holding the current object as a std::any and asking it for a field by
 * name. A read stops at the value reached; an update sets the last field, then runs the callback,
 * tells the listeners and saves, in that order. Access by path first makes sure a record exists,
 * and loading fills gaps in the remote configuration from the same values a new save gets.
 */
#include "core/data/DataBaseModel.h"

#include <optional>

#include "core/data/DataPath.h"
#include "core/data/DataTrigger.h"
#include "core/pattern/InvokeGuarded.h"
#include "core/settings/BuildSettings.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/StringUtil.h"
#include "platform/prefs/Prefs.h"

namespace {

// Runs `fn` on the record held by `owner` (a shared pointer to one of the store's record types);
// false when `owner` holds none of them or an empty one.
template <class Fn>
bool WithRecord(const std::any& owner, Fn&& fn) {
    // The cast succeeds only for a std::shared_ptr to exactly R, so at most one of the tries below
    // runs `fn`. A null pointer of the right type counts as no record. A new record type has to
    // join this chain before paths can pass through it.
    auto visit = [&]<class R>(std::type_identity<R>) -> bool {
        const auto* shared = std::any_cast<std::shared_ptr<R>>(&owner);
        if (!shared || !*shared) return false;
        fn(**shared);
        return true;
    };
    return visit(std::type_identity<PlayerData>{}) || visit(std::type_identity<PlayerInfo>{}) ||
           visit(std::type_identity<AppInfor>{});
}

// The result stays empty when `owner` is a plain value, such as the bool at "info/sound", or a
// null record, so a path that goes too deep fails like one with an unknown name.
std::optional<std::any> FieldOf(const std::any& owner, std::string_view name, bool fillAbsent) {
    std::optional<std::any> out;
    WithRecord(owner, [&](auto& record) { out = data_record::GetField(record, name, fillAbsent); });
    return out;
}

std::vector<std::string> Segments(std::string_view path) {
    return tb::Split(path, '/');
}

// The added slash keeps a longer name that merely begins with "appinfor" from matching.
bool UnderAppInfor(const std::string& path) {
    return path == DataPath::AppInfor || tb::StartsWith(path, std::string(DataPath::AppInfor) + "/");
}

// Members of the stored remote configuration that are missing or not text take a new save's
// values; present ones stay as stored. An empty version_code would refuse every remote document
// and empty switches and ids would keep the ads off, with no way back. Returns how many members
// were missing (those of the wrong type are already reported).
int FillAppInforGaps(const tb::Json& root, AppInfor& app) {
    // `stored` refers either to the parsed part or to this empty object, so a part that is absent
    // or of the wrong type sends every member through the fill below.
    const tb::Json none = tb::Json::object();
    auto part = root.find(DataPath::AppInfor);
    const bool present = part != root.end();
    const tb::Json& stored = present && part->is_object() ? *part : none;
    const tb::OrderedJson fresh = data_record::ToJson(*DataBaseModel::CreateAppInfor());
    int missing = 0;
    // With {"inter_delay":45,"inter_start":"1"} stored, inter_start is kept, inter_delay is filled
    // but not counted, and the other 17 members are filled and counted.
    AppInfor::ForEachField(app, [&](const char* name, std::string& value) {
        auto member = stored.find(name);
        if (member != stored.end() && member->is_string()) return;
        // A part of the wrong type is reported as a whole.
        if (member == stored.end() && (!present || part->is_object())) ++missing;
        tb::ReadJsonField(fresh, name, value);
    });
    return missing;
}

}  // namespace

void DataBaseModel::CreateData(std::function<void()> callBack) {
    // Covers both absent and unreadable text. Only this branch writes to the preferences; a record
    // that loads is not saved again here.
    if (!LoadData()) {
        auto record = std::make_shared<PlayerData>();
        record->info = std::make_shared<PlayerInfo>(PlayerInfo::NewRecord());
        record->appinfor = CreateAppInfor();
        playerData = std::move(record);
        SaveData();
    }
    if (callBack) InvokeGuarded(callBack, "The save store's CreateData callback");
}

// These values also fill the gaps of older saves, so changing one changes what a save lacking that
// member reads. Numbers and switches are text too, as the fields are strings.
std::shared_ptr<AppInfor> DataBaseModel::CreateAppInfor() {
    const BuildSettings& build = BuildSettings::Current();
    auto app = std::make_shared<AppInfor>();
    app->version_name = "1.0.0";
    app->version_code = "1";
    app->admob_show_banner = "1";
    app->admob_show_inter = "1";
    app->admob_show_native = "0";
    app->admob_show_reward = "0";
    app->inter_start = "0";
    app->inter_delay = "30";
    app->admob_banner = build.BannerAdUnitId();
    app->admob_inter = build.InterstitialAdUnitId();
    app->admob_native = "not-have";
    app->admob_reward = build.RewardedAdUnitId();
    app->admob_account = build.AdAccount();
    app->product = "android_tamblo";
    app->update_mode = "0";
    app->update_tile = "New Version Available";
    app->update_message = "not-have";
    app->update_action = "Update Now!";
    app->update_link = "not-have";
    return app;
}

bool DataBaseModel::LoadData() {
    if (!tb::Prefs::HasKey(DataPath::DataKey)) return false;
    const std::string text = tb::Prefs::GetString(DataPath::DataKey);
    const std::optional<tb::Json> parsed = tb::ParseJson(text);
    if (!parsed || !parsed->is_object()) {
        tb::LogWarning("The saved record under \"", DataPath::DataKey, "\" is ",
                       parsed ? "not a JSON object" : "not valid JSON", "; a new record replaces it");
        return false;
    }
    // Built aside and moved into `playerData` at the end, so the early returns above leave the
    // record in memory untouched.
    auto record = std::make_shared<PlayerData>();
    std::vector<std::string> problems;
    data_record::FromJson(*parsed, *record, "", problems);
    // Must follow FromJson, since it replaces what that left in missing or wrongly typed members,
    // and it needs `appinfor` to be non-null by now. The filled values reach the preferences with
    // the next save.
    const int missing = FillAppInforGaps(*parsed, *record->appinfor);
    for (const std::string& member : problems) {
        tb::LogWarning("The saved record's '", member, "' has the wrong type; it reads as ",
                       UnderAppInfor(member) ? "a new save's value" : "empty");
    }
    if (missing > 0) {
        tb::LogWarning("The saved record's '", DataPath::AppInfor, "' lacks ", missing,
                       " members; they read as a new save's values");
    }
    playerData = std::move(record);
    return true;
}

void DataBaseModel::SaveData() {
    // Quitting before a record was loaded or made thus leaves the stored text as it was.
    if (!playerData) return;
    tb::Prefs::SetString(DataPath::DataKey, tb::DumpJson(data_record::ToJson(*playerData)));
}

void DataBaseModel::OnApplicationQuit() {
    SaveData();
}

void DataBaseModel::EnsureRecord() {
    // A read or write before the record exists would otherwise save an empty record over the
    // player's; loading it first keeps what was stored.
    if (!playerData) CreateData();
}

std::any DataBaseModel::ReadDataAny(std::string_view path) {
    EnsureRecord();
    std::any out;
    if (!ReadDataByPath(Segments(path), std::any(playerData), out)) return {};
    return out;
}

bool DataBaseModel::ReadDataByPath(const std::vector<std::string>& segments, const std::any& start,
                                   std::any& out) const {
    std::any current = start;
    for (size_t i = 0; i < segments.size(); ++i) {
        const bool last = i + 1 == segments.size();
        // Only the last segment asks for an absent sub-record to be filled in; the steps before it
        // do not.
        std::optional<std::any> next = FieldOf(current, segments[i], last);
        if (!next) {
            tb::LogError("The save store has no field '", segments[i], "' on the path being read");
            return false;
        }
        current = std::move(*next);
    }
    out = std::move(current);
    return true;
}

void DataBaseModel::UpdateData(std::string_view path, std::any dataNew, std::function<void()> callBack) {
    EnsureRecord();
    const std::vector<std::string> segments = Segments(path);
    std::vector<std::any> changed;
    // A failed update ends here with no listener told and nothing saved. On success `changed` has
    // one entry per segment, which the loop's index relies on: for "info/sound" the PlayerInfo
    // pointer, then the new bool.
    if (!UpdateDataByPath(segments, std::any(playerData), dataNew, changed, callBack)) return;
    std::string key;
    for (size_t i = 0; i < segments.size(); ++i) {
        if (i > 0) key += '/';
        key += segments[i];
        DataTrigger::TriggerEventData(changed[i], key);
    }
    // Saving after the listeners puts their own changes to the live objects into the same write.
    SaveData();
}

bool DataBaseModel::UpdateDataByPath(const std::vector<std::string>& segments, const std::any& start,
                                     const std::any& dataNew, std::vector<std::any>& changed,
                                     const std::function<void()>& callBack) {
    std::any current = start;
    for (size_t i = 0; i + 1 < segments.size(); ++i) {
        std::optional<std::any> next = FieldOf(current, segments[i], false);
        // The empty lambda makes WithRecord a plain test for a non-null record. For
        // "info/sound/deeper" the bool at "sound" fails it before anything is set.
        if (!next || !WithRecord(*next, [](auto&) {})) {
            tb::LogError("The save store cannot reach '", segments[i], "' on the path being updated");
            return false;
        }
        changed.push_back(*next);
        current = std::move(*next);
    }
    data_record::SetOutcome outcome = data_record::SetOutcome::NoField;
    // A one-segment path skips the loop, so `current` is still the root and the whole sub-record
    // pointer is replaced.
    WithRecord(current,
               [&](auto& record) { outcome = data_record::SetField(record, segments.back(), dataNew); });
    if (outcome != data_record::SetOutcome::Done) {
        tb::LogError(
            "The save store cannot set '", segments.back(), "': ",
            outcome == data_record::SetOutcome::NoField ? "no such field" : "the value has another type");
        return false;
    }
    changed.push_back(dataNew);
    // The field already holds the new value here, but no listener has been told and nothing is
    // saved yet.
    if (callBack) InvokeGuarded(callBack, "The save store's UpdateData callback");
    return true;
}

void DataBaseModel::LogReadTypeMismatch(std::string_view path) {
    tb::LogError("The save store's '", path, "' holds another type than the one asked for");
}
