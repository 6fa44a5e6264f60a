#pragma once

#include <exception>
#include <functional>
#include <string>

#include "core/pattern/BoundCallback.h"

class AdsControl;
class AnalyticsMgr;
class CrashReportInit;
class GameSettingMgr;

namespace toykit {

// The shell's managers as a toy sees them. A toy started alone (tests, --scene) has none, so every
// call here works without them: the switches then read on, the banner, analytics and crash
// reports do nothing, and a missing manager is looked up quietly instead of logging on every press.
class ToyServices {
public:
    ToyServices() = delete;

    // The managers, or null when the toy runs without the shell.
    static GameSettingMgr* Settings();
    static AdsControl* Ads();
    static AnalyticsMgr* Analytics();
    static CrashReportInit* CrashReports();

    // The sound and vibration switches; on when there are no settings.
    static bool IsSoundOn();
    static bool IsVibration();
    // The name the shell gave the toy being played; empty without settings.
    static std::string LevelName();

    // Puts `callback` into the settings' one sound-change slot, replacing any earlier one.
    static void SetSoundChange(const BoundCallback<>& callback);
    // Clears the slot if it still holds `callback`: another toy may have taken it since, and the
    // settings outlive the toy, so a callback left there would call into a dead scene.
    static void ReleaseSoundChange(const BoundCallback<>& callback);

    // Asks the ads policy for the in-game banner, as every toy does on its first frame.
    static void ShowBanner();
    // Offers an interstitial, then runs `then` exactly once: when the ad is done, at once when
    // the policy shows none or there is no ads manager (a toy run alone), never not at all.
    static void ShowInterstitial(std::function<void()> then);
    // Reports a switch of model, shape or texture inside the toy, named `type`.
    static void SendTypePlay(const std::string& type);
    // Passes an exception the toy caught (and goes on from) to the crash reporter.
    static void ReportException(const std::exception& e);
};

}  // namespace toykit
