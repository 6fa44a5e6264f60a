/*
 * Checks that settings read from JSON override the built-in values one by one, and that a refused
 * value never shows up in the log. Most cases start from one good text, kOwnFile, and the
 * parameterised test damages one value in it at a time through Replace. Log captures serve two
 * ends: counting warnings shows that nothing else was refused, and searching their text shows that
 * no value leaked.
 */
#include "core/settings/BuildSettings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "platform/base/ScopedLogCapture.h"

namespace {

// Changes the first match only, and returns the text unchanged when there is none. Callers that
// need an edit must check that one took place.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The key is spliced in between two raw strings so that its length of 86 is plain to see. Only one
// event token is given on purpose, which leaves the others to fall back.
const std::string kOwnFile = R"({
  "ads": {"sdk_key": ")" + std::string(86, 'K') + R"(", "account": "Walnut",
          "interstitial_id": "00112233445566aa", "rewarded_id": "00112233445566bb",
          "banner_id": "00112233445566cc", "app_open_id": "00112233445566dd"},
  "attribution": {"app_token": "abcdefghij12", "event_tokens": {"LevelStart": "zz11zz"}},
  "remote_host": "http://127.0.0.1:8123",
  "store_link": "market://details?id=com.velqora.tamblo",
  "feedback_link": "https://feedback.example/form"
})";

TEST(BuildSettingsTest, TheShippedFileHoldsTheBuiltInValues) {
    tb::ScopedLogCapture logs;
    const BuildSettings shipped = BuildSettings::FromFile(TAMBLO_SHIPPED_BUILD_SETTINGS);
    const BuildSettings builtIn;
    // This check carries the test: a missing or refused setting would fall back to the built-in
    // value and pass every comparison below, but it would also log a warning.
    EXPECT_EQ(logs.Count(tb::LogLevel::Warning), 0u);
    EXPECT_EQ(shipped.AdSdkKey(), builtIn.AdSdkKey());
    EXPECT_EQ(shipped.InterstitialAdUnitId(), builtIn.InterstitialAdUnitId());
    EXPECT_EQ(shipped.RewardedAdUnitId(), builtIn.RewardedAdUnitId());
    EXPECT_EQ(shipped.BannerAdUnitId(), builtIn.BannerAdUnitId());
    EXPECT_EQ(shipped.AppOpenAdUnitId(), builtIn.AppOpenAdUnitId());
    EXPECT_EQ(shipped.AdAccount(), builtIn.AdAccount());
    EXPECT_EQ(shipped.AttributionAppToken(), builtIn.AttributionAppToken());
    for (const char* event : BuildSettings::kAttributionEvents) {
        EXPECT_EQ(shipped.AttributionToken(event), builtIn.AttributionToken(event)) << event;
        // Comparing the two tokens is not enough, since an event missing from both would give two
        // equal empty strings. The length rules that out.
        EXPECT_EQ(builtIn.AttributionToken(event).size(), 6u) << event;
    }
    EXPECT_EQ(shipped.RemoteHost(), "https://config.invalid");
    EXPECT_EQ(shipped.StoreLink(), "market://details?id=com.velqora.tamblo");
    EXPECT_EQ(shipped.FeedbackLink(), builtIn.FeedbackLink());
    EXPECT_EQ(builtIn.AttributionToken("NoSuchEvent"), "");
}

TEST(BuildSettingsTest, AFileReplacesWhatItGivesAndKeepsTheRest) {
    tb::ScopedLogCapture logs;
    const BuildSettings own = BuildSettings::FromJsonText(kOwnFile, "own.json");
    EXPECT_EQ(own.AdSdkKey(), std::string(86, 'K'));
    EXPECT_EQ(own.AdAccount(), "Walnut");
    EXPECT_EQ(own.InterstitialAdUnitId(), "00112233445566aa");
    EXPECT_EQ(own.AppOpenAdUnitId(), "00112233445566dd");
    EXPECT_EQ(own.AttributionAppToken(), "abcdefghij12");
    EXPECT_EQ(own.AttributionToken("LevelStart"), "zz11zz");
    // The file has no token for this event, so the one from the constructor must survive.
    EXPECT_EQ(own.AttributionToken("Level_End"), BuildSettings().AttributionToken("Level_End"));
    EXPECT_EQ(own.RemoteHost(), "http://127.0.0.1:8123");
    EXPECT_EQ(own.FeedbackLink(), "https://feedback.example/form");
    // Each event token the file lacks is one warning; nothing else is wrong.
    EXPECT_EQ(logs.Count(tb::LogLevel::Warning), BuildSettings::kAttributionEvents.size() - 1);
}

struct BadValueCase {
    const char* name;
    std::string from, to;  // an edit of the good file
    // Also the key into the table of values in the test body, so a case for a new setting needs an
    // entry there too.
    std::string setting;   // as the warning names it
};

class BuildSettingsBadValueTest : public ::testing::TestWithParam<BadValueCase> {};

TEST_P(BuildSettingsBadValueTest, KeepsTheBuiltInValueAndNeverLogsTheBadOne) {
    const BadValueCase& c = GetParam();
    const std::string text = Replace(kOwnFile, c.from, c.to);
    // Guards against an edit that matched nothing: the text would then still be good and the case
    // would test nothing.
    ASSERT_NE(text, kOwnFile);
    tb::ScopedLogCapture logs;
    const BuildSettings settings = BuildSettings::FromJsonText(text, "bad.json");
    // The quotes are part of the search, so the full path of the setting must appear and not just
    // a part of it.
    EXPECT_TRUE(logs.Contains("'" + c.setting + "'")) << c.setting;
    // The bad value is searched for in every captured line and not only in the warning about this
    // setting.
    for (const tb::LogLine& line : logs.Lines()) {
        EXPECT_EQ(line.text.find(c.to), std::string::npos) << "a bad value reached the log: " << line.text;
    }
    const BuildSettings builtIn;
    const std::map<std::string, std::pair<std::string, std::string>> values = {
        {"ads/sdk_key", {settings.AdSdkKey(), builtIn.AdSdkKey()}},
        {"ads/interstitial_id", {settings.InterstitialAdUnitId(), builtIn.InterstitialAdUnitId()}},
        {"ads/account", {settings.AdAccount(), builtIn.AdAccount()}},
        {"remote_host", {settings.RemoteHost(), builtIn.RemoteHost()}},
    };
    // at() throws for a setting the table lacks, so a forgotten entry fails the test instead of
    // passing unnoticed.
    const auto& [got, expected] = values.at(c.setting);
    EXPECT_EQ(got, expected);
}

// Each case breaks one rule. "ShortKey" has 6 + 70 = 76 characters instead of 86, "KeyWithSpace"
// has the right length but a forbidden character, and "LongId" has 17 digits instead of 16.
// "NumberForText" replaces the quotes as well, so the JSON stays valid but the member is no longer
// text.
INSTANTIATE_TEST_SUITE_P(
    Values, BuildSettingsBadValueTest,
    ::testing::Values(
        BadValueCase{"ShortKey", std::string(86, 'K'), "secret" + std::string(70, 'K'), "ads/sdk_key"},
        BadValueCase{"KeyWithSpace", std::string(86, 'K'), std::string(85, 'K') + " ", "ads/sdk_key"},
        BadValueCase{"UpperCaseHex", "00112233445566aa", "00112233445566AA", "ads/interstitial_id"},
        BadValueCase{"LongId", "00112233445566aa", "00112233445566aa0", "ads/interstitial_id"},
        BadValueCase{"NumberForText", "\"00112233445566aa\"", "11223344", "ads/interstitial_id"},
        BadValueCase{"AccountWithDigit", "Walnut", "Waln7t", "ads/account"},
        BadValueCase{"HostWithPath", "http://127.0.0.1:8123", "http://127.0.0.1:8123/Adc", "remote_host"},
        BadValueCase{"HostWithoutScheme", "http://127.0.0.1:8123", "127.0.0.1:8123", "remote_host"}),
    [](const ::testing::TestParamInfo<BadValueCase>& param) { return std::string(param.param.name); });

TEST(BuildSettingsTest, UnreadableFilesGiveTheBuiltInValuesWithoutQuotingThem) {
    const BuildSettings builtIn;
    {
        // Each block has its own capture, so a message from one failure cannot satisfy the check
        // for the other.
        tb::ScopedLogCapture logs;
        const BuildSettings missing = BuildSettings::FromFile("/nonexistent/build-settings.json");
        EXPECT_EQ(missing.AdSdkKey(), builtIn.AdSdkKey());
        EXPECT_TRUE(logs.Contains("cannot be read"));
    }
    {
        tb::ScopedLogCapture logs;
        // Cut off in the middle of the key's text, where a parser's error message would be likely
        // to quote what it had read. The last check looks for just that fragment.
        const std::string broken = "{\"ads\": {\"sdk_key\": \"hunter2-secret";
        const BuildSettings bad = BuildSettings::FromJsonText(broken, "broken.json");
        EXPECT_EQ(bad.AdSdkKey(), builtIn.AdSdkKey());
        EXPECT_TRUE(logs.Contains("not valid JSON"));
        EXPECT_FALSE(logs.Contains("hunter2"));
    }
}

}  // namespace
