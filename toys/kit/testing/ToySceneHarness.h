#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Json.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/KeyCode.h"
#include "platform/input/TouchPhase.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "toys/kit/play/ToyHand.h"

class AdsControl;
class AnalyticsMgr;
class GameSettingMgr;

namespace tb {
class Engine;
class IPrefsStore;
class SceneObject;
struct ScriptStep;
}  // namespace tb

namespace toykit {

struct ToySceneOptions {
    int width = 540;
    int height = 960;
    // The managers the shell would have made at boot (settings with a fresh save, one-shot sounds,
    // ads, analytics, crash reports), on a persistent object. Off: the toy runs alone, as with
    // --scene.
    bool managers = true;
    // With the managers: the ad network stand-in behind AdsControl, started as boot starts it
    // (formats load a few seconds later), so the banner a toy asks for can be seen.
    bool ads = false;
    uint32_t seed = 1;
};

// One toy scene, headless and deterministic (1/60 s frames), with the platform modules a toy
// uses (tweens, rendering on the null device, offline audio, physics, UI) and the managers of
// ToySceneOptions. All input goes through the automation driver, one script step per call, exactly
// as a script (`--script`) would drive the game, so a test and a script see the same input:
//     ToySceneHarness toy;
//     toy.Load("Game_63", Game_63::BuildScene);
//     toy.PressAt(toy.ScreenPointOf(*bubble));   // one frame: the pointer goes down
//     toy.StepSeconds(0.3f);
//     toy.Touch({{0, tb::TouchPhase::Began, a}, {1, tb::TouchPhase::Began, b}});  // two fingers, one frame
//     toy.Swipe(a, b, 0.25f);                     // finger 0 along a line, then lifted
//     toy.Play("tilt 0.5 -0.8 0\nshake 0.5");    // script lines, as in a file
// Each call returns when its step is done (false, with the driver's error logged, when a step
// failed; a failed driver runs nothing more).
// Load gives the settings the toy's name, as the shell does when it starts a toy. Audio, haptics
// and analytics records are cleared when a scene loads.
class ToySceneHarness : public ToyHand {
public:
    explicit ToySceneHarness(ToySceneOptions options = {});
    ~ToySceneHarness() override;
    ToySceneHarness(const ToySceneHarness&) = delete;
    ToySceneHarness& operator=(const ToySceneHarness&) = delete;

    // Registers `build` under `name`, loads it as the active scene and runs until its components
    // have had their first frame.
    void Load(const std::string& name, tb::SceneBuilder build);

    void Step(int frames = 1) override;
    // Frames until this much game time has passed.
    void StepSeconds(float seconds) override;

    // The primary pointer (mouse button 0), one frame each: press at a point, move while held,
    // let go where it is. Tap is a press and a release (two frames).
    void PressAt(tb::Vector2 screenPoint) override;
    void DragTo(tb::Vector2 screenPoint) override;
    void Release() override;
    void Tap(tb::Vector2 screenPoint) override;
    // A press, a drag through `steps` points evenly spaced up to `to`, and a release.
    void Drag(tb::Vector2 from, tb::Vector2 to, int steps) override;
    // Clicks a UI button by its path of object names (one frame); false when it cannot be clicked.
    bool Click(const std::string& path) override;

    // Fingers (`touch`): one in a frame, or several in the same frame.
    bool Touch(int fingerId, tb::TouchPhase phase, tb::Vector2 screenPoint) override;
    bool Touch(const std::vector<Finger>& fingers) override;
    // A finger down at `from`, along the line to `to` over `seconds` of game time, lifted there.
    bool Swipe(tb::Vector2 from, tb::Vector2 to, float seconds, int fingerId = 0) override;
    // A key goes down or up (one frame).
    bool Key(tb::KeyCode key, bool down) override;
    // The device's acceleration in g (gravity included; upright is (0, -1, 0)), from now on.
    bool Tilt(tb::Vector3 acceleration) override;
    // The device shaken side to side for `seconds`, then back to its reading before.
    bool Shake(float seconds) override;
    // Script text, every step of it, as `--script` would run it; false on a line that does not
    // parse (nothing runs then) or a step that fails.
    bool Play(std::string_view scriptText);

    // Where a world point appears through the main camera (pixels from the bottom-left).
    tb::Vector2 ScreenPointOf(tb::Vector3 worldPoint) const override;
    // The middle of a UI element's rectangle on screen; any other object's position through the
    // main camera.
    tb::Vector2 ScreenPointOf(const tb::SceneObject& object) const override;
    // The same for the active object at a path of names ("Canvas/Tray/ButtonSound"); (0, 0) with
    // a logged error when there is none.
    tb::Vector2 ScreenPointOf(const std::string& path) const;
    tb::Vector2 LastPointer() const { return pointer_; }
    tb::Vector2 ScreenSize() const override;
    bool Stopped() const override;
    std::string StopReason() const override;

    // One-shots played, medium-impact taps and analytics events delivered since the scene loaded
    // or ClearRecords. Events read "<sdk> <event> <params as JSON>".
    size_t OneShotCount() const;
    size_t HapticTapCount() const;
    std::vector<std::string> AnalyticsEvents() const;
    // The latest event one SDK delivered ("" for none). The cloud SDK delivers from its own thread
    // once its start-up check is done, so its events and the engine's interleave differently from
    // run to run: a test of one SDK's last event asks for that SDK's.
    std::string LastAnalyticsEvent(std::string_view sdk) const;
    // The in-game banner is on screen (with ToySceneOptions::ads).
    bool BannerVisible() const;
    void ClearRecords();

    tb::Engine& Engine() { return *engine_; }
    // The managers, or null when the options left them out.
    GameSettingMgr* Settings() const;
    AdsControl* Ads() const;
    AnalyticsMgr* Analytics() const;

private:
    bool Run(const tb::ScriptStep& step);
    bool RunAppended();
    void MakeManagers();

    ToySceneOptions options_;
    std::unique_ptr<tb::IPrefsStore> prefs_;
    std::unique_ptr<tb::Engine> engine_;
    tb::Vector2 pointer_{};
};

// A toy's tour block (or any script) without its screenshot lines, for tests that play it through
// the harness, which draws nothing to take pictures of.
std::string WithoutScreenshots(std::string_view script);

}  // namespace toykit
