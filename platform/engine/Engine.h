#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineSubsystem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/engine/TimedCalls.h"
#include "platform/engine/Transform.h"

namespace tb {

class InputSystem;
class AutomationDriver;
class AutomationHost;
class ScriptRecorder;
struct Script;
struct ScriptStep;

struct EngineOptions {
    // Headless runs advance every frame by exactly `frameDelta`, so they are deterministic.
    bool headless = true;
    double frameDelta = 1.0 / 60.0;
    // A windowed run on the headless clock (every frame `frameDelta`, the loop still paced to the
    // target frame rate), so that a recording of it replays exactly.
    bool fixedFrames = false;
    int screenWidth = 540;
    int screenHeight = 960;
    // Headless runs that nobody watches: cameras that draw to the screen draw only on frames
    // whose pixels are read (a screenshot, the last frame of a run); logic, physics and drawing
    // into render textures run every frame as always, so the pictures taken are the same.
    bool drawScreenOnDemand = false;
};

// One running game: scenes, clocks, deferred work and the modules plugged into the frame loop.
// There is one current engine per process (tests make their own, one at a time).
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    const EngineOptions& Options() const { return options_; }
    TimeState& Clock() { return time_; }
    const TimeState& Clock() const { return time_; }
    InputSystem& Input() { return *input_; }
    SceneManager& Scenes() { return *scenes_; }
    RoutineScheduler& Routines() { return routines_; }
    TimedCalls& Calls() { return calls_; }
    TemplateRegistry& Templates() { return templates_; }

    template <class T>
    T& AddSubsystem(std::unique_ptr<T> subsystem) {
        T& ref = *subsystem;
        InsertSubsystem(std::move(subsystem));
        return ref;
    }
    template <class T>
    T* GetSubsystem() const {
        for (const auto& s : subsystems_) {
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        }
        for (const auto& s : pendingSubsystems_) {
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        }
        return nullptr;
    }

    // One whole frame, in the order of the frame loop.
    void Frame();
    // Runs frames until quit, or until the limits (0 = none) are reached. Returns the exit code.
    int Run(int maxFrames = 0, double maxSeconds = 0);
    void RunFrames(int frames);
    // Runs frames until this much game time has passed. In the background, where game time stands
    // still, it runs as many frames as the span would take and returns.
    void RunSeconds(float seconds);

    // Whether this frame's screen pixels may be read: always, unless drawScreenOnDemand is set;
    // then only when a script step reads them after the frame, the frame is the run's last (its
    // limits, a quit asked for), or someone asked with WantScreenThisFrame. Valid from the frame's
    // start to its end.
    bool ScreenWanted() const;
    void WantScreenThisFrame() { screenWantedThisFrame_ = true; }

    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // Quit notifications, then the registered quit handlers (saving), then the scenes go.
    void Shutdown();
    // Runs after OnApplicationQuit, in registration order (the save store saves here).
    void AddQuitHandler(std::function<void()> handler) { quitHandlers_.push_back(std::move(handler)); }

    // Focus and pause changes, delivered at the start of the next frame. A focus loss also lets go
    // of all input at once (InputSystem::FeedFocusLost).
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    bool Focused() const { return focused_; }
    bool Paused() const { return paused_; }
    // Without focus or paused (minimised, sent to the background), as delivered so far. From the
    // next frame on the game clocks stand still (scaled and unscaled time, fixed steps; the wall
    // clock goes on) and the mixer holds every voice; both go on where they stood on return.
    bool InBackground() const { return !focused_ || paused_; }

    // Runs a script alongside the frames (the driver is stepped before and after each frame).
    void RunScript(Script script);
    AutomationDriver* Automation() const { return automation_.get(); }
    AutomationHost& Automator() { return *automationHost_; }

    // Writes from the next frame on what drives the run (every input event as it is fed, focus
    // and pause changes, the automation host's clicks, launches, ad switches and mouse settings), each at the
    // frame that takes it up, as a script that replays it. It ends at Shutdown (or StopRecording)
    // with the frames up to the last one, so the replay runs as long.
    void RecordInput(std::unique_ptr<ScriptRecorder> recorder);
    void StopRecording();
    // The recorder, kept after it stopped (Finished) so that its Ok() can be read; null if none.
    ScriptRecorder* Recording() const { return recorder_.get(); }
    // A step that acts at once (the host's clicks): recorded before the frame that sees it.
    void RecordStep(const ScriptStep& step);

    // Deferred destruction; a delay counts game time.
    void Destroy(Object* object, float delay = 0);
    // Objects created inside a build scope get Awake/OnEnable when the outermost scope closes.
    void BeginBuild();
    void EndBuild();
    bool Building() const { return buildDepth_ > 0; }

    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Components currently called every frame (for tests and benchmarks).
    size_t UpdateListSize() const;

    // Engine internals used by SceneObject and Component.
    void ComponentBecameLive(Component* c);
    void ComponentLeftLive(Component* c);
    void QueueAwake(Component* c);
    void ForEachLiveComponent(const std::function<void(Component&)>& fn);
    // Destroys at once, with OnDisable/OnDestroy; only for scene switches and shutdown.
    void DestroyImmediate(Object* object);
    void NotifySceneUnloading(Scene& scene);

private:
    struct DelayedDestroy {
        Ref<Object> target;
        double due;
    };
    struct HookList {
        std::vector<Component*> items;
        size_t holes = 0;
    };

    void InsertSubsystem(std::unique_ptr<EngineSubsystem> subsystem);
    void ForEachSubsystem(const std::function<void(EngineSubsystem&)>& fn);
    void MergePendingSubsystems();
    void AdvanceClock();
    void DeliverFocusAndPause();
    void RunFixedSteps();
    void RunStarts();
    void RunHook(HookList& list, int Component::*slot, bool Component::*noHook, void (Component::*hook)());
    void Register(HookList& list, Component* c, int Component::*slot, bool Component::*noHook);
    void Unregister(HookList& list, Component* c, int Component::*slot);
    void Compact(HookList& list, int Component::*slot);
    void FlushDestroys();
    void ActivateNow(Component* c);
    void DestroyObjectTree(SceneObject* root);
    void DestroyComponentNow(Component* c);
    void FlushAwakes();

    EngineOptions options_;
    TimeState time_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<SceneManager> scenes_;
    RoutineScheduler routines_;
    TimedCalls calls_;
    TemplateRegistry templates_;
    std::vector<std::unique_ptr<EngineSubsystem>> subsystems_;
    std::vector<std::unique_ptr<EngineSubsystem>> pendingSubsystems_;
    int subsystemLoops_ = 0;
    std::unique_ptr<AutomationHost> automationHost_;
    std::unique_ptr<AutomationDriver> automation_;
    std::unique_ptr<ScriptRecorder> recorder_;
    int recordingFrameZero_ = 0;
    // Where the frame stands, for stamping what is recorded: fed before the input is taken up (or
    // a focus change before it is delivered) belongs to this frame, later to the next.
    bool inputTaken_ = true;
    bool focusDelivered_ = true;
    std::vector<std::function<void()>> quitHandlers_;

    HookList update_, lateUpdate_, fixedUpdate_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Component>> awakeQueue_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<int> focusEvents_;  // 0/1 focus, 2/3 pause
    int buildDepth_ = 0;
    int targetFrameRate_ = 60;
    double fixedAccumulator_ = 0;
    double cappedDelta_ = 0;
    bool focused_ = true;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    bool screenWantedThisFrame_ = false;
    // The limits of the Run now going (0: none), in frame counts and game time.
    int64_t runLastFrame_ = 0;
    double runEndTime_ = 0;
    std::chrono::steady_clock::time_point lastFrameWall_;
    std::chrono::steady_clock::time_point startWall_;
    Engine* previous_ = nullptr;
};

// Destroys an object or component at the end of the frame (or after `delay` seconds of game time).
void Destroy(Object* object, float delay = 0);
template <class T>
void Destroy(const Ref<T>& ref, float delay = 0) {
    if (T* p = ref.Get()) Destroy(static_cast<Object*>(p), delay);
}

// Every object created while one is alive is built as a unit: its components' Awake and OnEnable
// run when the scope closes, after the builder has set their fields.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

// Active components of the loaded scenes.
template <class T>
T* FindObjectOfType() {
    T* found = nullptr;
    if (Engine* e = Engine::Current()) {
        for (Scene* s : e->Scenes().LoadedScenes()) {
            for (SceneObject* o : s->AllObjects()) {
                if (!o->ActiveInHierarchy() || o->IsDestroyPending()) continue;
                if ((found = o->GetComponent<T>())) return found;
            }
        }
    }
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    if (Engine* e = Engine::Current()) {
        for (Scene* s : e->Scenes().LoadedScenes()) {
            for (SceneObject* o : s->AllObjects()) {
                if (!o->ActiveInHierarchy() || o->IsDestroyPending()) continue;
                for (T* c : o->GetComponents<T>()) out.push_back(c);
            }
        }
    }
    return out;
}

// Finds an active object by name in the loaded scenes, or by a path of names from a root.
SceneObject* FindObject(std::string_view nameOrPath);

}  // namespace tb
