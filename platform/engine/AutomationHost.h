#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/automation/IAutomationHost.h"

namespace tb {

class Engine;

// The engine's side of the automation driver. The layers above plug in what only they can do:
// the UI clicks buttons, the shell launches toys, the renderer takes screenshots.
class AutomationHost : public IAutomationHost {
public:
    using PathAction = std::function<bool(std::string_view, std::string&)>;

    explicit AutomationHost(Engine& engine) : engine_(engine) {}

    void SetClickHandler(PathAction handler) { click_ = std::move(handler); }
    void SetLaunchHandler(PathAction handler) { launch_ = std::move(handler); }
    void SetScreenshotHandler(PathAction handler) { screenshot_ = std::move(handler); }
    // The ad network's switch; without one, `ads off` holds already and `ads on` fails.
    void SetAdsHandler(std::function<void(bool)> handler) { ads_ = std::move(handler); }
    // Relative screenshot and dump paths are resolved against this folder (the tour's output).
    void SetOutputDir(std::string dir) { outputDir_ = std::move(dir); }
    std::string ResolveOutput(std::string_view file) const;

    InputSystem& Input() override;
    double GameTime() const override;
    bool Click(std::string_view path, std::string& error) override;
    // Without a shell, a launch loads the toy's scene directly.
    bool Launch(std::string_view toyScene, std::string& error) override;
    bool Screenshot(std::string_view file, std::string& error) override;
    bool Dump(std::string_view file, std::string& error) override;
    void SetFocus(bool on) override;
    void SetPause(bool on) override;
    bool SetAds(bool on, std::string& error) override;
    void Quit() override;
    // Recorded, so that a recording of a replay keeps the setting the replay was given.
    void SetMouseAsTouch(bool on) override;

private:
    Engine& engine_;
    PathAction click_;
    PathAction launch_;
    PathAction screenshot_;
    std::function<void(bool)> ads_;
    std::string outputDir_;
};

}  // namespace tb
