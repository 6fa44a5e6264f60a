/*
 * Carries out automation commands against the running engine. Clicks, launches, screenshots and
 * the ad switch go to handlers plugged in by other layers; focus, pause, quit and input go
 * straight to the engine. Commands that belong in a recording are recorded before their handler
 * runs, so a failed one is kept too. Failures come back as false with a reason in the error
 * string.
 */
#include "platform/engine/AutomationHost.h"

#include <filesystem>

#include "platform/automation/ScriptStep.h"
#include "platform/base/AtomicWrite.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneDump.h"
#include "platform/input/InputSystem.h"

namespace tb {

std::string AutomationHost::ResolveOutput(std::string_view file) const {
    std::filesystem::path p{std::string(file)};
    // With the folder "out", "a.png" becomes "out/a.png"; an absolute path is left alone. With no
    // folder set, a relative path stays relative to the working directory.
    if (p.is_relative() && !outputDir_.empty()) p = std::filesystem::path(outputDir_) / p;
    return p.string();
}

InputSystem& AutomationHost::Input() {
    return engine_.Input();
}

double AutomationHost::GameTime() const {
    return engine_.Clock().time;
}

bool AutomationHost::Click(std::string_view path, std::string& error) {
    // Recorded whether or not it works, so that a replay fails where the run did.
    engine_.RecordStep(ScriptStep{.command = ScriptCommand::Click, .text = std::string(path)});
    if (!click_) {
        error = "no UI layer to click '" + std::string(path) + "'";
        return false;
    }
    return click_(path, error);
}

bool AutomationHost::Launch(std::string_view toyScene, std::string& error) {
    engine_.RecordStep(ScriptStep{.command = ScriptCommand::Launch, .text = std::string(toyScene)});
    if (launch_) return launch_(toyScene, error);
    if (!engine_.Scenes().Find(toyScene)) {
        error = "no scene named '" + std::string(toyScene) + "'";
        return false;
    }
    engine_.Scenes().LoadSceneAsync(toyScene);
    return true;
}

bool AutomationHost::Screenshot(std::string_view file, std::string& error) {
    if (!screenshot_) {
        error = "no renderer to take a screenshot";
        return false;
    }
    return screenshot_(ResolveOutput(file), error);
}

bool AutomationHost::Dump(std::string_view file, std::string& error) {
    const std::string path = ResolveOutput(file);
    // The replace handler puts a substitute character where text is not valid UTF-8; the default
    // handler would throw and lose the whole dump.
    const std::string text =
        DumpScenes(engine_).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    return WriteFileAtomically(path, text, &error);
}

void AutomationHost::SetFocus(bool on) {
    // No RecordStep here: NotifyFocus records the change itself, and so does NotifyPause, so a
    // step added here would appear twice in the recording.
    engine_.NotifyFocus(on);
}

void AutomationHost::SetPause(bool on) {
    engine_.NotifyPause(on);
}

bool AutomationHost::SetAds(bool on, std::string& error) {
    engine_.RecordStep(ScriptStep{.command = ScriptCommand::Ads, .on = on});
    if (ads_) {
        ads_(on);
        return true;
    }
    if (on) error = "no ad network in this run";
    return !on;
}

void AutomationHost::SetMouseAsTouch(bool on) {
    engine_.Input().SetMouseAsTouch(on);
    engine_.RecordStep(ScriptStep{.command = ScriptCommand::MouseTouch, .on = on});
}

void AutomationHost::Quit() {
    engine_.RequestQuit();
}

}  // namespace tb
