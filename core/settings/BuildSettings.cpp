/*
 * Builds a complete set of settings by starting from built-in values and overwriting them one by
 * one with those from a JSON file that pass a form check. FromFile reads the text and hands it to
 * FromJsonText, which walks the sections and passes each setting to Take with its validator. A
 * failure at any level costs only what lies below it: a bad file leaves everything built in, a bad
 * section its own settings, a bad value just itself. The settings of the run sit in one static
 * slot, which SetCurrent overwrites and Current reads.
 */
#include "core/settings/BuildSettings.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>

#include "platform/base/DataDir.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/StringUtil.h"

namespace {

// The placeholders match config/build-settings.json, so a run without the file behaves the same.
constexpr std::pair<const char*, const char*> kDefaultTokens[] = {
    {"LevelStart", "1vfz3z"},      {"Level_End", "3j4wj9"},       {"Type_Play", "4k7bn7"},
    {"event_play_5", "5wbbr4"},    {"event_play_10", "80idw3"},   {"event_play_15", "9ibag7"},
    {"event_play_20", "fhym4l"},   {"event_play_25", "fkkibj"},   {"event_play_30", "fogo4m"},
    {"event_play_35", "fq7xkw"},   {"event_play_40", "i1mnbq"},   {"event_play_45", "mpzom7"},
    {"event_play_50", "ns6puq"},   {"event_play_55", "o886vo"},   {"event_play_60", "qmw2wx"},
    {"click_rv_option", "tfjgvq"}, {"watch_rv_begin", "vn4a4w"},  {"watch_rv_finish", "xj8b7t"},
};

// Both the exact length and every character must fit, so a value with a stray space or a missing
// character is refused. The length is compared first, and a wrong one ends the check without
// looking at the characters.
bool AllOf(std::string_view text, size_t length, const std::function<bool(char)>& allowed) {
    return text.size() == length && std::all_of(text.begin(), text.end(), allowed);
}
bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
bool IsLowerAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); }
// The cast is needed because std::isalnum is undefined for negative values, which a plain char can
// hold for non-ASCII bytes.
bool IsKeyChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

bool IsAdUnitId(std::string_view v) { return AllOf(v, 16, IsLowerHex); }
bool IsSdkKey(std::string_view v) { return AllOf(v, 86, IsKeyChar); }
bool IsAccount(std::string_view v) { return AllOf(v, 6, IsLetter); }
bool IsEventToken(std::string_view v) { return AllOf(v, 6, IsLowerAlnum); }
bool IsAppToken(std::string_view v) { return AllOf(v, 12, IsLowerAlnum); }
bool IsWebLink(std::string_view v) {
    for (std::string_view scheme : {"https://", "http://"}) {
        if (tb::StartsWith(v, scheme) && v.size() > scheme.size()) return true;
    }
    return false;
}
bool IsHost(std::string_view v) {
    if (!IsWebLink(v)) return false;
    const std::string_view rest = v.substr(v.find("//") + 2);
    return rest.find('/') == std::string_view::npos && rest.find_first_of(" \t") == std::string_view::npos;
}
bool IsLink(std::string_view v) { return !v.empty() && v.find("://") != std::string_view::npos; }

// Takes the string member `key` of `object` when it has the right form; otherwise keeps `out`
// and says which setting was wrong, never what it held.
void Take(const tb::Json& object, const char* key, const std::string& where, bool (*valid)(std::string_view),
          std::string& out, std::string_view source) {
    // Read into a local first, so `out` keeps its built-in value on both early returns.
    std::string value;
    if (!tb::ReadJsonField(object, key, value)) {
        tb::LogWarning("Build settings ", source, ": '", where, key, "' is missing or not text; using the built-in value");
        return;
    }
    if (!valid(value)) {
        tb::LogWarning("Build settings ", source, ": '", where, key, "' does not have the expected form; using the built-in value");
        return;
    }
    out = std::move(value);
}

// A function-local static is built on first use, so the slot holds the built-in values even when
// it is read before anything was installed.
BuildSettings& CurrentSlot() {
    static BuildSettings current;
    return current;
}

}  // namespace

BuildSettings::BuildSettings()
    : adSdkKey_("placeholder_sdk_key_575yx8xm5MslfY5ubiheyEd7P4zDL_ak6J0kGODKdinZnLXicaBAg8WY1jzIRlNQb0"),
      interstitialId_("f16947ccf25ec84d"),
      rewardedId_("8dbc74254770f589"),
      bannerId_("04dba41ecccc3fc1"),
      appOpenId_("626e53a13043b026"),
      adAccount_("pebble"),
      attributionAppToken_("yjqwx4hh5344"),
      remoteHost_("https://config.invalid"),
      storeLink_("market://details?id=com.velqora.tamblo"),
      feedbackLink_("https://feedback.invalid/tamblo") {
    // Every name in kAttributionEvents needs an entry here: FromJsonText passes the mapped string
    // to Take, which leaves it as it is when the file gives nothing usable.
    for (const auto& [event, token] : kDefaultTokens) attributionTokens_.emplace(event, token);
}

BuildSettings BuildSettings::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        tb::LogWarning("Build settings file ", file.string(), " cannot be read; using the built-in values");
        return BuildSettings();
    }
    // The whole file is read as raw bytes. An empty file gives empty text, which then fails as
    // invalid JSON and ends in the built-in values.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromJsonText(text, file.string());
}

BuildSettings BuildSettings::FromJsonText(std::string_view text, std::string_view source) {
    // Starts fully filled, so returning at any point below gives a usable object.
    BuildSettings settings;
    // The parser's own reason quotes the text it choked on, which may be a key: it is not logged.
    const std::optional<tb::Json> parsed = tb::ParseJson(text);
    // Valid JSON may still be an array or a plain number, and members can be looked up by name
    // only in an object.
    if (!parsed || !parsed->is_object()) {
        tb::LogWarning("Build settings ", source, (parsed ? " is not a JSON object" : " is not valid JSON"),
                       "; using the built-in values");
        return settings;
    }
    const tb::Json& root = *parsed;
    // A missing section is one warning, not one per setting in it.
    auto section = [&](const tb::Json& parent, const char* name, const char* where) -> const tb::Json* {
        // The returned pointer refers into the parsed document, so it is good only while `parsed`
        // lives. Null tells the caller to skip the whole section.
        auto it = parent.find(name);
        if (it != parent.end() && it->is_object()) return &*it;
        tb::LogWarning("Build settings ", source, ": '", where, name,
                       "' is missing or not an object; using the built-in values");
        return nullptr;
    };

    if (const tb::Json* ads = section(root, "ads", "")) {
        Take(*ads, "sdk_key", "ads/", IsSdkKey, settings.adSdkKey_, source);
        Take(*ads, "account", "ads/", IsAccount, settings.adAccount_, source);
        Take(*ads, "interstitial_id", "ads/", IsAdUnitId, settings.interstitialId_, source);
        Take(*ads, "rewarded_id", "ads/", IsAdUnitId, settings.rewardedId_, source);
        Take(*ads, "banner_id", "ads/", IsAdUnitId, settings.bannerId_, source);
        Take(*ads, "app_open_id", "ads/", IsAdUnitId, settings.appOpenId_, source);
    }
    if (const tb::Json* attribution = section(root, "attribution", "")) {
        Take(*attribution, "app_token", "attribution/", IsAppToken, settings.attributionAppToken_, source);
        if (const tb::Json* tokens = section(*attribution, "event_tokens", "attribution/")) {
            // Walks the known events and not the file's keys, so an unknown name in the file is
            // ignored, while a known one that is absent gets its own warning.
            for (const char* event : kAttributionEvents) {
                // The index operator would add an empty string for a missing key, but the
                // constructor has already put each of these events in the map, so it yields the
                // built-in token.
                Take(*tokens, event, "attribution/event_tokens/", IsEventToken, settings.attributionTokens_[event],
                     source);
            }
        }
    }

    Take(root, "remote_host", "", IsHost, settings.remoteHost_, source);
    Take(root, "store_link", "", IsLink, settings.storeLink_, source);
    Take(root, "feedback_link", "", IsWebLink, settings.feedbackLink_, source);
    return settings;
}

std::filesystem::path BuildSettings::DefaultFile() {
    const std::filesystem::path dir = tb::DataDir::ExecutableDir();
    // With no known executable folder the bare file name is used, which resolves against the
    // working directory.
    return dir.empty() ? std::filesystem::path("build-settings.json") : dir / "build-settings.json";
}

const BuildSettings& BuildSettings::Current() { return CurrentSlot(); }

// Assigns into the same object, so references obtained from Current() earlier stay valid and read
// the new values.
void BuildSettings::SetCurrent(BuildSettings settings) { CurrentSlot() = std::move(settings); }

const std::string& BuildSettings::AttributionToken(std::string_view eventName) const {
    // A reference is returned, so the empty result needs storage that outlives the call.
    static const std::string none;
    auto it = attributionTokens_.find(eventName);
    return it == attributionTokens_.end() ? none : it->second;
}
