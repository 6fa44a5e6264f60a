// The build settings file may be edited by hand: any text gives settings of the right form, and
// no secret it holds reaches the log.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/settings/BuildSettings.h"
#include "fuzz/FuzzSupport.h"
#include "platform/base/StringUtil.h"

namespace {

// The length must match exactly, so an empty or cut-off value fails as surely as one with a wrong
// character. The cast to unsigned char is needed because std::isalnum and std::isalpha are
// undefined for negative values, which a plain char above 127 can become.
bool AllOf(const std::string& text, size_t length, int (*allowed)(int)) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [&](char c) {
               return allowed(static_cast<unsigned char>(c)) != 0;
           });
}
int IsLowerHex(int c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}
int IsLowerAlnum(int c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}
int IsKeyChar(int c) {
    return std::isalnum(c) || c == '-' || c == '_';
}
int IsLetter(int c) {
    return std::isalpha(c);
}

// A function-local static gives the log sink, a lambda without captures, and the entry point the
// same list.
std::vector<std::string>& LoggedLines() {
    static std::vector<std::string> lines;
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The sink is set once per process. It keeps the lines instead of dropping them as
    // fuzz::QuietLog does, because the last check searches them.
    static const bool once = [] {
        tb::Log::SetEnabled(true);
        tb::Log::SetSink([](tb::LogLevel, std::string_view line) { LoggedLines().emplace_back(line); });
        return true;
    }();
    (void)once;
    // Lines left from the previous input would be searched for this input's secrets, and the list
    // would grow for the whole run.
    LoggedLines().clear();

    const BuildSettings settings = BuildSettings::FromJsonText(fuzz::Text(data, size), "fuzz.json");
    // Default-made settings show what each value is when no text supplies it, which is how the
    // code below tells a value read from the input from a placeholder.
    const BuildSettings placeholders;

    fuzz::Require(AllOf(settings.AdSdkKey(), 86, IsKeyChar), "the SDK key has its form");
    for (const std::string* id : {&settings.InterstitialAdUnitId(), &settings.RewardedAdUnitId(),
                                  &settings.BannerAdUnitId(), &settings.AppOpenAdUnitId()}) {
        fuzz::Require(AllOf(*id, 16, IsLowerHex), "an ad-unit id has its form");
    }
    fuzz::Require(AllOf(settings.AdAccount(), 6, IsLetter), "the account has its form");
    fuzz::Require(AllOf(settings.AttributionAppToken(), 12, IsLowerAlnum), "the app token has its form");
    for (const char* event : BuildSettings::kAttributionEvents) {
        // Each listed event is asked for whatever the text says, so an event the text leaves out
        // must still yield a token of six characters.
        fuzz::Require(AllOf(settings.AttributionToken(event), 6, IsLowerAlnum),
                      "an event token has its form");
    }
    fuzz::Require(tb::StartsWith(settings.RemoteHost(), "http"), "the remote host is a web address");

    // Only the values taken from the text are secrets of this input; the placeholders are not.
    std::vector<std::string> secrets;
    if (settings.AdSdkKey() != placeholders.AdSdkKey()) secrets.push_back(settings.AdSdkKey());
    if (settings.AttributionAppToken() != placeholders.AttributionAppToken())
        secrets.push_back(settings.AttributionAppToken());
    for (const std::string* id : {&settings.InterstitialAdUnitId(), &settings.RewardedAdUnitId(),
                                  &settings.BannerAdUnitId(), &settings.AppOpenAdUnitId()}) {
        // An id is held against all four placeholders, not just its own: an input that puts the
        // banner's placeholder in the interstitial slot has brought no secret.
        if (*id != placeholders.InterstitialAdUnitId() && *id != placeholders.RewardedAdUnitId() &&
            *id != placeholders.BannerAdUnitId() && *id != placeholders.AppOpenAdUnitId())
            secrets.push_back(*id);
    }
    for (const std::string& line : LoggedLines()) {
        for (const std::string& secret : secrets) {
            fuzz::Require(line.find(secret) == std::string::npos, "no secret is logged");
        }
    }
    return 0;
}
