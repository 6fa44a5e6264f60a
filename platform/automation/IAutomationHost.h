#pragma once

#include <string>
#include <string_view>

namespace tb {

class InputSystem;

// What the automation driver needs from the engine. The engine implements it; tests use a fake.
// A call that fails returns false and says why in `error`; the driver then stops the script.
struct IAutomationHost {
    virtual ~IAutomationHost() = default;
    virtual InputSystem& Input() = 0;
    // Scaled game time since start, in seconds.
    virtual double GameTime() const = 0;
    // Clicks the UI button found by its path of object names ("Canvas/StartView/ButtonPlay").
    virtual bool Click(std::string_view path, std::string& error) = 0;
    virtual bool Launch(std::string_view toyScene, std::string& error) = 0;
    // Of the last presented frame.
    virtual bool Screenshot(std::string_view file, std::string& error) = 0;
    virtual bool Dump(std::string_view file, std::string& error) = 0;
    // A focus loss also lets go of all input (InputSystem::FeedFocusLost), as the window's does.
    virtual void SetFocus(bool on) = 0;
    virtual void SetPause(bool on) = 0;
    // `ads off`: the ad network fills nothing from then on (as `--ads off`); `ads on` undoes it.
    virtual bool SetAds(bool on, std::string& error) = 0;
    virtual void Quit() = 0;
    // `mousetouch`: whether the left mouse button is also finger 0 (InputSystem::SetMouseAsTouch).
    virtual void SetMouseAsTouch(bool on);
};

}  // namespace tb
