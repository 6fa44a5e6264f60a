#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

// What a build is made with: the ad SDK key and ad-unit ids, the ad account label, the
// attribution app and event tokens, the remote configuration host, and the store and feedback
// links. They are read at start from build-settings.json next to the executable (or the file
// given with --build-settings). These are secrets: never log or show a value. A missing or
// unreadable file, or a value of the wrong form, gives the built-in placeholder for what is
// wrong, with a log line that names the setting and never its value.
class BuildSettings {
public:
    // The events that have an attribution token of their own.
    static constexpr std::array<const char*, 18> kAttributionEvents = {
        "LevelStart",      "Level_End",      "Type_Play",      "event_play_5",   "event_play_10",
        "event_play_15",   "event_play_20",  "event_play_25",  "event_play_30",  "event_play_35",
        "event_play_40",   "event_play_45",  "event_play_50",  "event_play_55",  "event_play_60",
        "click_rv_option", "watch_rv_begin", "watch_rv_finish"};

    // The built-in placeholders.
    BuildSettings();

    // Never throw.
    static BuildSettings FromFile(const std::filesystem::path& file);
    static BuildSettings FromJsonText(std::string_view text, std::string_view source);
    // build-settings.json in the executable's folder.
    static std::filesystem::path DefaultFile();

    // The settings of this run; the placeholders until the app installs the ones it read.
    static const BuildSettings& Current();
    static void SetCurrent(BuildSettings settings);

    // 86 characters of letters, digits, "-" and "_".
    const std::string& AdSdkKey() const { return adSdkKey_; }
    // 16 lowercase hexadecimal digits each.
    const std::string& InterstitialAdUnitId() const { return interstitialId_; }
    const std::string& RewardedAdUnitId() const { return rewardedId_; }
    const std::string& BannerAdUnitId() const { return bannerId_; }
    const std::string& AppOpenAdUnitId() const { return appOpenId_; }
    // Six letters.
    const std::string& AdAccount() const { return adAccount_; }
    // 12 lowercase letters and digits.
    const std::string& AttributionAppToken() const { return attributionAppToken_; }
    // 6 lowercase letters and digits; empty for an event without a token of its own.
    const std::string& AttributionToken(std::string_view eventName) const;
    // Scheme and host (and port), e.g. "https://config.invalid"; the path is the caller's.
    const std::string& RemoteHost() const { return remoteHost_; }
    const std::string& StoreLink() const { return storeLink_; }
    const std::string& FeedbackLink() const { return feedbackLink_; }

private:
    std::string adSdkKey_;
    std::string interstitialId_;
    std::string rewardedId_;
    std::string bannerId_;
    std::string appOpenId_;
    std::string adAccount_;
    std::string attributionAppToken_;
    std::map<std::string, std::string, std::less<>> attributionTokens_;
    std::string remoteHost_;
    std::string storeLink_;
    std::string feedbackLink_;
};
