/*
 * Drives the game frame by frame and moves components through their lifecycle. A new component
 * passes from the awake queue to the start queue and then into three hook lists, one per update
 * kind; destruction goes through a queue that is emptied late in the frame. The queues hold Refs,
 * because callbacks may destroy what is waiting in them, while the hook lists hold raw pointers
 * that are nulled when a component leaves. Subsystems are called at fixed points of the frame, and
 * recorded steps are stamped with the frame that will take them up.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "platform/automation/AutomationDriver.h"
#include "platform/automation/ScriptRecorder.h"
#include "platform/base/Log.h"
#include "platform/engine/AutomationHost.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

namespace tb {

namespace {
// Engines can nest: each one remembers the engine it replaced in previous_ and puts it back when
// destroyed.
Engine* current = nullptr;
constexpr int kBackgroundFrameRate = 10;
}  // namespace

Engine* Engine::Current() {
    return current;
}

Engine::Engine(EngineOptions options)
    : options_(options),
      input_(std::make_unique<InputSystem>()),
      scenes_(std::make_unique<SceneManager>(*this)),
      automationHost_(std::make_unique<AutomationHost>(*this)),
      previous_(current) {
    // Set only after the members are built, so during their construction Current() still returns
    // the previous engine.
    current = this;
    Input::SetCurrent(input_.get());
    Screen::SetSize(options_.screenWidth, options_.screenHeight);
    startWall_ = lastFrameWall_ = std::chrono::steady_clock::now();
}

Engine::~Engine() {
    if (!shutDown_) {
        // A plain teardown (tests): objects get OnDisable/OnDestroy but no quit notification.
        ForEachSubsystem([&](EngineSubsystem& s) { s.Shutdown(*this); });
        scenes_->UnloadAll();
        shutDown_ = true;
    }
    StopRecording();
    routines_.Clear();
    calls_.Clear();
    // The driver was given a reference to the host, so it goes first. Subsystems are then popped
    // from the back, the reverse of their order, while the scene manager still exists.
    automation_.reset();
    automationHost_.reset();
    pendingSubsystems_.clear();
    while (!subsystems_.empty()) subsystems_.pop_back();
    scenes_.reset();
    // An engine that is no longer the current one leaves the pointer alone. Input then follows
    // whichever engine is current, or none.
    if (current == this) current = previous_;
    Input::SetCurrent(current ? current->input_.get() : nullptr);
}

void Engine::InsertSubsystem(std::unique_ptr<EngineSubsystem> subsystem) {
    if (subsystemLoops_ > 0) {
        // A module installed from inside another module's hook joins after the loop.
        pendingSubsystems_.push_back(std::move(subsystem));
        return;
    }
    // upper_bound places the newcomer after those of equal order: a 10 added to 0, 10, 20 lands
    // between the existing 10 and the 20, so ties keep the order of installation.
    const int order = subsystem->Order();
    auto it =
        std::upper_bound(subsystems_.begin(), subsystems_.end(), order,
                         [](int o, const std::unique_ptr<EngineSubsystem>& s) { return o < s->Order(); });
    subsystems_.insert(it, std::move(subsystem));
}

void Engine::RunScript(Script script) {
    automation_ = std::make_unique<AutomationDriver>(std::move(script), *automationHost_);
}

void Engine::RecordInput(std::unique_ptr<ScriptRecorder> recorder) {
    // Finishes a recording in progress before its recorder is replaced. Passing null therefore
    // just stops recording.
    StopRecording();
    recorder_ = std::move(recorder);
    if (!recorder_) return;
    // Recorded frames count from here. If recording starts between frames at frameCount 100, input
    // fed before the next frame gets 100 + 1 - 100 = 1; input fed during frame 101 gets 1 before
    // BeginFrame and 2 after it.
    recordingFrameZero_ = time_.frameCount;
    recorder_->SetStartingTilt(input_->Acceleration());
    // A window makes the mouse finger 0 and a headless run does not; the replay, wherever it
    // runs, must do as this run did.
    recorder_->Add(1, ScriptStep{.command = ScriptCommand::MouseTouch, .on = input_->MouseAsTouch()});
    input_->SetFeedListener([this](const InputEvent& event) {
        // The input system takes up what was fed at its next BeginFrame.
        recorder_->AddInput(time_.frameCount + (inputTaken_ ? 1 : 0) - recordingFrameZero_, event);
    });
}

void Engine::StopRecording() {
    // The recorder is kept after it finishes, and this check lets RecordInput, Shutdown and the
    // destructor all call in without finishing it twice.
    if (!recorder_ || recorder_->Finished()) return;
    input_->SetFeedListener(nullptr);
    recorder_->Finish(time_.frameCount - recordingFrameZero_);
}

void Engine::RecordStep(const ScriptStep& step) {
    if (recorder_) recorder_->Add(time_.frameCount + (inputTaken_ ? 1 : 0) - recordingFrameZero_, step);
}

// ---- the frame ------------------------------------------------------------------------------

void Engine::ForEachSubsystem(const std::function<void(EngineSubsystem&)>& fn) {
    // A depth count, since a hook may start another loop. While it is above zero InsertSubsystem
    // must not touch the vector, as an insertion would invalidate the iteration below.
    ++subsystemLoops_;
    for (auto& s : subsystems_) fn(*s);
    // Only the outermost loop merges. A module installed during PumpEvents is thus in place for
    // ProcessInput of the same frame.
    if (--subsystemLoops_ == 0 && !pendingSubsystems_.empty()) MergePendingSubsystems();
}

void Engine::MergePendingSubsystems() {
    std::vector<std::unique_ptr<EngineSubsystem>> pending = std::move(pendingSubsystems_);
    pendingSubsystems_.clear();
    for (auto& s : pending) InsertSubsystem(std::move(s));
}

// The order of the steps is a contract with components and subsystems; moving one changes which
// frame sees an event, a new component or a destroyed object.
void Engine::Frame() {
    if (shutDown_) return;
    AdvanceClock();
    inputTaken_ = false;
    focusDelivered_ = false;
    // Runs ahead of BeginFrame, so input the script feeds here is taken up in this same frame.
    if (automation_) automation_->BeforeFrame();
    ForEachSubsystem([&](EngineSubsystem& s) { s.PumpEvents(*this); });
    input_->BeginFrame(time_.unscaledDeltaTime);
    inputTaken_ = true;
    ForEachSubsystem([&](EngineSubsystem& s) { s.ProcessInput(*this); });
    DeliverFocusAndPause();
    focusDelivered_ = true;
    RunFixedSteps();
    // Comes after the fixed steps, and hooks are registered only after Start. A new component
    // therefore gets its first Update this frame but its first FixedUpdate in a later one.
    RunStarts();
    RunHook(update_, &Component::updateSlot_, &Component::noUpdate_, &Component::Update);
    routines_.Tick(time_);
    calls_.Tick(time_.time);
    ForEachSubsystem([&](EngineSubsystem& s) { s.Animate(time_.deltaTime, time_.unscaledDeltaTime); });
    RunHook(lateUpdate_, &Component::lateUpdateSlot_, &Component::noLateUpdate_, &Component::LateUpdate);
    // Objects destroyed during the updates are gone before scenes load and before anything is
    // rendered. The second flush handles what the loads themselves destroyed.
    FlushDestroys();
    scenes_->ProcessLoads();
    FlushDestroys();
    // Compacting moves components to other slots, so it waits until no hook pass is running and
    // the flushes above have made their holes.
    Compact(update_, &Component::updateSlot_);
    Compact(lateUpdate_, &Component::lateUpdateSlot_);
    Compact(fixedUpdate_, &Component::fixedUpdateSlot_);
    ForEachSubsystem([&](EngineSubsystem& s) { s.Render(*this); });
    ForEachSubsystem([&](EngineSubsystem& s) { s.Present(*this); });
    routines_.TickEndOfFrame(time_);
    if (automation_) automation_->AfterFrame();
    screenWantedThisFrame_ = false;
}

bool Engine::ScreenWanted() const {
    // Without drawing on demand each frame is wanted. With it, the lines below pick out the frames
    // on which a run ends or the script reads the screen.
    if (!options_.drawScreenOnDemand || screenWantedThisFrame_ || quitRequested_) return true;
    if (runLastFrame_ > 0 && time_.frameCount >= runLastFrame_) return true;
    // Uses the same tolerance as the end test in Run, so the frame that ends the run by time is
    // also the one reported as wanted.
    if (runEndTime_ > 0 && time_.time + 1e-9 >= runEndTime_) return true;
    return automation_ && automation_->ReadsScreenAfterFrame();
}

void Engine::AdvanceClock() {
    ++time_.frameCount;
    double raw;
    if (options_.headless || options_.fixedFrames) {
        // A fixed delta makes the clock independent of how fast the machine runs, so the same
        // script meets the same times on each run.
        raw = options_.frameDelta;
        time_.realtime += raw;
    } else {
        const auto now = std::chrono::steady_clock::now();
        raw = std::chrono::duration<double>(now - lastFrameWall_).count();
        // Updated in the background as well, so the first frame after coming back measures one
        // frame's gap and not the whole absence.
        lastFrameWall_ = now;
        time_.realtime = std::chrono::duration<double>(now - startWall_).count();
        // The measured value would be the time since construction, including loading; the first
        // frame takes the nominal delta instead.
        if (time_.frameCount == 1) raw = options_.frameDelta;
    }
    // A game in the background is suspended as on a phone: nothing it times moves on.
    if (InBackground()) raw = 0;
    // A long stall is cut short: with a maximum of 0.1, a 2 s hitch moves the game clocks on by
    // 0.1 s, while realtime still counts it in full.
    const double capped = std::min(raw, static_cast<double>(time_.maximumDeltaTime));
    // RunFixedSteps reads this double rather than deltaTime, which has been rounded to float.
    cappedDelta_ = capped;
    time_.unscaledDeltaTime = static_cast<float>(capped);
    time_.deltaTime = static_cast<float>(capped * time_.timeScale);
    time_.unscaledTime += capped;
    time_.time += capped * time_.timeScale;
}

void Engine::DeliverFocusAndPause() {
    if (focusEvents_.empty()) return;
    // The list is moved out first, so a change notified from inside a handler waits for the next
    // frame and does not disturb this loop.
    const std::vector<int> events = std::move(focusEvents_);
    focusEvents_.clear();
    for (int e : events) {
        // Bit 0 is the new state and values from 2 up mean pause: 0 and 1 are focus lost and
        // gained, 2 and 3 are pause off and on. For example, 3 gives on = true and takes the pause
        // branch.
        const bool on = (e & 1) != 0;
        if (e < 2) {
            focused_ = on;
            ForEachLiveComponent([on](Component& c) { c.OnApplicationFocus(on); });
        } else {
            paused_ = on;
            ForEachLiveComponent([on](Component& c) { c.OnApplicationPause(on); });
        }
    }
}

void Engine::NotifyFocus(bool focused) {
    // Whatever was held is let go where the loss falls among the events, so a finger lifted
    // while the game was away never stays down.
    if (!focused) input_->FeedFocusLost();
    focusEvents_.push_back(focused ? 1 : 0);
    if (recorder_) {
        // Tests focusDelivered_ and not inputTaken_, because focus is delivered after BeginFrame:
        // a change arriving between the two still takes effect in this frame.
        recorder_->Add(time_.frameCount + (focusDelivered_ ? 1 : 0) - recordingFrameZero_,
                       ScriptStep{.command = ScriptCommand::Focus, .on = focused});
    }
}
void Engine::NotifyPause(bool paused) {
    focusEvents_.push_back(paused ? 3 : 2);
    if (recorder_) {
        recorder_->Add(time_.frameCount + (focusDelivered_ ? 1 : 0) - recordingFrameZero_,
                       ScriptStep{.command = ScriptCommand::Pause, .on = paused});
    }
}

void Engine::RunFixedSteps() {
    const double step = time_.fixedDeltaTime;
    if (step <= 0) return;
    // Scaled time drives the steps, so a time scale of 0 stops physics and FixedUpdate without a
    // special case.
    fixedAccumulator_ += cappedDelta_ * time_.timeScale;
    // Limits the steps in one frame, so that slow steps cannot pile up ever more work. A maximum
    // delta of 0.25 with a step of 0.0625 allows 4 + 1 = 5.
    const int maxSteps = static_cast<int>(std::ceil(time_.maximumDeltaTime / step)) + 1;
    int steps = 0;
    // The small tolerance keeps 1/60 s frames from drifting a step late through rounding.
    while (fixedAccumulator_ + 1e-7 >= step && steps < maxSteps) {
        time_.inFixedStep = true;
        time_.fixedTime += step;
        RunHook(fixedUpdate_, &Component::fixedUpdateSlot_, &Component::noFixedUpdate_,
                &Component::FixedUpdate);
        ForEachSubsystem([&](EngineSubsystem& s) { s.FixedStep(static_cast<float>(step)); });
        time_.inFixedStep = false;
        fixedAccumulator_ -= step;
        ++steps;
    }
    // The tolerance above can run a step slightly early and leave a tiny negative remainder.
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
    // Time that did not fit is dropped, down to one step. With the limit of 5 above and a time
    // scale of 4, a full 0.25 s frame adds 1.0; five steps leave 0.6875, which is cut to 0.0625.
    if (steps == maxSteps) fixedAccumulator_ = std::min(fixedAccumulator_, step);
    // How far the clock stands between the last step and the next, from 0 to 1: 0.005 left over
    // from a step of 0.02 gives 0.25.
    time_.fixedAlpha = static_cast<float>(std::clamp(fixedAccumulator_ / step, 0.0, 1.0));
}

void Engine::RunStarts() {
    // Components that appear during a Start get theirs in the same pass, before the first Update.
    while (!startQueue_.empty()) {
        std::vector<Ref<Component>> batch = std::move(startQueue_);
        startQueue_.clear();
        for (const Ref<Component>& ref : batch) {
            Component* c = ref.Get();
            if (!c) continue;
            // Cleared before the checks, so a component skipped because it is disabled can be
            // queued again when it is next enabled.
            c->startQueued_ = false;
            if (!c->live_ || c->started_ || c->IsDestroyPending()) continue;
            // Set before the call: if Start disables and re-enables the component,
            // ComponentBecameLive registers it directly instead of queueing a second Start.
            c->started_ = true;
            c->Start();
            // Start may have disabled or destroyed its own component, which must then stay out of
            // the hook lists.
            if (c->live_ && !c->IsDestroyPending()) {
                Register(update_, c, &Component::updateSlot_, &Component::noUpdate_);
                Register(lateUpdate_, c, &Component::lateUpdateSlot_, &Component::noLateUpdate_);
                Register(fixedUpdate_, c, &Component::fixedUpdateSlot_, &Component::noFixedUpdate_);
            }
        }
    }
}

void Engine::RunHook(HookList& list, int Component::*slot, bool Component::*noHook,
                     void (Component::*hook)()) {
    // Components registered during the pass wait for the next frame.
    const size_t n = list.items.size();
    // Goes by index because a hook may register components, which can reallocate the vector, or
    // unregister them, which leaves nulls to skip.
    for (size_t i = 0; i < n; ++i) {
        Component* c = list.items[i];
        if (!c) continue;
        (c->*hook)();
        // The base version of a hook marks the component as having none, so it is dropped after
        // one call. The slot check covers a hook that already took the component out of the list.
        if (c->*noHook && c->*slot == static_cast<int>(i)) Unregister(list, c, slot);
    }
}

void Engine::Register(HookList& list, Component* c, int Component::*slot, bool Component::*noHook) {
    // A slot of 0 or more means already listed, so registering twice is harmless.
    if (c->*noHook || c->*slot >= 0) return;
    c->*slot = static_cast<int>(list.items.size());
    list.items.push_back(c);
}

void Engine::Unregister(HookList& list, Component* c, int Component::*slot) {
    const int s = c->*slot;
    if (s < 0) return;
    // Leaves a hole instead of erasing, which keeps the other components' slots and the index of a
    // running pass valid.
    list.items[static_cast<size_t>(s)] = nullptr;
    c->*slot = -1;
    ++list.holes;
}

// Closes the holes in place and keeps the order: [A, null, C] becomes [A, C], and C's slot goes
// from 2 to 1. The write index cannot overtake the read index.
void Engine::Compact(HookList& list, int Component::*slot) {
    if (list.holes == 0) return;
    size_t w = 0;
    for (size_t r = 0; r < list.items.size(); ++r) {
        Component* c = list.items[r];
        if (!c) continue;
        c->*slot = static_cast<int>(w);
        list.items[w++] = c;
    }
    list.items.resize(w);
    list.holes = 0;
}

size_t Engine::UpdateListSize() const {
    return update_.items.size() - update_.holes;
}

// ---- lifecycle --------------------------------------------------------------------------------

void Engine::ComponentBecameLive(Component* c) {
    // A component that has not started waits for RunStarts, which registers its hooks after Start.
    // The flag keeps it from being queued twice if it is toggled in the meantime.
    if (!c->started_) {
        if (!c->startQueued_) {
            c->startQueued_ = true;
            startQueue_.emplace_back(c);
        }
        return;
    }
    // A component enabled again skips Start and joins at the end of each list, so its place in the
    // update order can change.
    Register(update_, c, &Component::updateSlot_, &Component::noUpdate_);
    Register(lateUpdate_, c, &Component::lateUpdateSlot_, &Component::noLateUpdate_);
    Register(fixedUpdate_, c, &Component::fixedUpdateSlot_, &Component::noFixedUpdate_);
}

void Engine::ComponentLeftLive(Component* c) {
    // The start queue is left as it is; RunStarts passes over entries that are no longer live.
    Unregister(update_, c, &Component::updateSlot_);
    Unregister(lateUpdate_, c, &Component::lateUpdateSlot_);
    Unregister(fixedUpdate_, c, &Component::fixedUpdateSlot_);
}

void Engine::QueueAwake(Component* c) {
    // Inside a build the component waits until the outermost EndBuild, when its whole group is in
    // place. Otherwise it wakes at once.
    if (buildDepth_ > 0) {
        awakeQueue_.emplace_back(c);
        return;
    }
    ActivateNow(c);
}

void Engine::ActivateNow(Component* c) {
    SceneObject& owner = c->Owner();
    if (!owner.ActiveInHierarchy() || c->IsDestroyPending() || owner.IsDestroyPending()) return;
    if (!c->awoken_) {
        // Set before the call, so that activation triggered from within Awake does not run Awake
        // again.
        c->awoken_ = true;
        c->Awake();
    }
    // Everything is tested afresh because Awake may have disabled the component, deactivated its
    // object or destroyed either.
    if (c->enabled_ && !c->live_ && owner.ActiveInHierarchy() && !c->IsDestroyPending()) {
        c->live_ = true;
        c->OnEnable();
        // OnEnable may have disabled the component again; only one that is still live goes on to
        // Start or the hook lists.
        if (c->live_) ComponentBecameLive(c);
    }
}

void Engine::BeginBuild() {
    ++buildDepth_;
}

void Engine::EndBuild() {
    // An EndBuild without a matching begin is ignored, and of nested builds only the outermost
    // flushes.
    if (buildDepth_ <= 0 || --buildDepth_ > 0) return;
    FlushAwakes();
}

void Engine::FlushAwakes() {
    // First every Awake, then every OnEnable, as when a whole scene comes in: an OnEnable may look
    // at another object of the same build, which must be awake by then.
    while (!awakeQueue_.empty()) {
        std::vector<Ref<Component>> batch = std::move(awakeQueue_);
        awakeQueue_.clear();
        ++buildDepth_;  // objects made by these Awakes join the next batch
        for (const Ref<Component>& ref : batch) {
            Component* c = ref.Get();
            if (!c || c->awoken_ || !c->Owner().ActiveInHierarchy() || c->IsDestroyPending()) continue;
            c->awoken_ = true;
            c->Awake();
        }
        // Lowered before the OnEnable pass, so outside any enclosing build a component added by an
        // OnEnable wakes immediately and does not wait for another batch.
        --buildDepth_;
        for (const Ref<Component>& ref : batch) {
            if (Component* c = ref.Get()) ActivateNow(c);
        }
    }
}

void Engine::ForEachLiveComponent(const std::function<void(Component&)>& fn) {
    // Works on a snapshot, since the callback may create, destroy or load objects. Each entry is
    // checked again just before its call, because an earlier callback may have disabled or
    // destroyed it.
    std::vector<Ref<Component>> live;
    for (Scene* s : scenes_->LoadedScenes()) {
        for (SceneObject* o : s->AllObjects()) {
            if (!o->ActiveInHierarchy()) continue;
            for (const auto& c : o->Components()) {
                if (c->live_) live.emplace_back(c.get());
            }
        }
    }
    for (const Ref<Component>& ref : live) {
        if (Component* c = ref.Get(); c && c->live_) fn(*c);
    }
}

// ---- destruction ------------------------------------------------------------------------------

void Engine::Destroy(Object* object, float delay) {
    if (!object) return;
    if (delay > 0) {
        // The due time is on the game clock, so it stands still in the background and follows the
        // time scale. The object is not marked as pending until the delay has passed.
        delayedDestroys_.push_back({Ref<Object>(object), time_.time + delay});
        return;
    }
    if (object->destroyPending_) return;
    if (auto* t = dynamic_cast<Transform*>(object)) {
        LogError("Destroying a Transform is not allowed; destroy its object ('" + t->Owner().Name() + "')");
        return;
    }
    object->destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

void Engine::FlushDestroys() {
    if (!delayedDestroys_.empty()) {
        for (auto& d : delayedDestroys_) {
            if (d.target && time_.time + 1e-9 >= d.due) {
                Object* o = d.target.Get();
                // An emptied target marks the entry for the erase below. Destroy with no delay
                // only adds to destroyQueue_, so the list being walked here does not change.
                d.target.Reset();
                Destroy(o, 0);
            }
        }
        std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.target; });
    }
    // OnDestroy may destroy more; keep going until the queue is dry.
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const Ref<Object>& ref : batch) {
            if (Object* o = ref.Get()) DestroyImmediate(o);
        }
    }
}

void Engine::DestroyImmediate(Object* object) {
    if (auto* obj = dynamic_cast<SceneObject*>(object)) {
        DestroyObjectTree(obj);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) return;
        DestroyComponentNow(c);
    }
}

void Engine::DestroyComponentNow(Component* c) {
    // Marked first, so a Destroy call from OnDisable or OnDestroy does not queue the component
    // again.
    c->destroyPending_ = true;
    if (c->live_) {
        c->live_ = false;
        c->OnDisable();
    }
    // Must happen before the component is removed, as the hook lists keep raw pointers to it.
    ComponentLeftLive(c);
    if (c->awoken_) c->OnDestroy();
    // Stopped after OnDestroy, so routines and timed calls that OnDestroy itself starts are
    // dropped too.
    routines_.StopAll(c);
    calls_.Cancel(c);
    c->Owner().RemoveComponent(c);
}

void Engine::DestroyObjectTree(SceneObject* root) {
    // Collect parent-first so notifications run top-down; delete children-first.
    std::vector<Ref<SceneObject>> order;
    std::vector<SceneObject*> stack{root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->destroyPending_ = true;
        order.emplace_back(o);
        const auto& kids = o->GetTransform().Children();
        // Children are pushed in reverse so that they pop in their own order: for children A and
        // B, B is pushed first, and A with its whole subtree is visited before B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->Owner());
    }
    // The whole tree gets OnDisable before any of it gets OnDestroy. Refs are checked in each pass
    // because a callback may have removed an object.
    for (const Ref<SceneObject>& ref : order) {
        SceneObject* o = ref.Get();
        if (!o) continue;
        // The size is read again on each turn, as a callback may add components to the object.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->live_ && c != &o->GetTransform()) {
                c->live_ = false;
                c->OnDisable();
            }
            ComponentLeftLive(c);
            routines_.StopAll(c);
        }
    }
    for (const Ref<SceneObject>& ref : order) {
        SceneObject* o = ref.Get();
        if (!o) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c == &o->GetTransform()) continue;
            c->destroyPending_ = true;
            if (c->awoken_) c->OnDestroy();
            // Repeated from the first pass to catch routines started since then by OnDisable or
            // OnDestroy.
            routines_.StopAll(c);
            calls_.Cancel(c);
        }
        o->activeInHierarchy_ = false;
    }
    // Unlink from the surviving parent, then free leaves first.
    if (Transform* parent = root->GetTransform().Parent()) {
        parent->RemoveChild(&root->GetTransform());
        root->GetTransform().parent_ = nullptr;
    }
    // In a parent-first list walked backwards, each child comes before its parent.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        SceneObject* o = it->Get();
        if (!o) continue;
        // The children were released earlier in this loop, so these pointers must not be followed
        // any more.
        o->GetTransform().children_.clear();
        if (Scene* s = o->GetScene()) s->Release(o);  // the returned owner frees it here
    }
}

void Engine::NotifySceneUnloading(Scene& scene) {
    ForEachSubsystem([&](EngineSubsystem& s) { s.SceneUnloading(scene); });
}

// ---- running ----------------------------------------------------------------------------------

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Frame();
}

void Engine::RunSeconds(float seconds) {
    const double end = time_.time + seconds;
    // Game time stands still in the background, so the wait is bounded by frames there: 1 s at a
    // frame delta of 0.25 allows 4 background frames before giving up.
    const auto spanFrames = static_cast<int64_t>(std::ceil(seconds / std::max(options_.frameDelta, 1e-6)));
    int64_t backgroundFrames = 0;
    int guard = 0;
    // The guard ends the loop when time does not advance for another reason, such as a time scale
    // of 0.
    while (time_.time + 1e-9 < end && !quitRequested_ && ++guard < 10'000'000) {
        if (InBackground() && ++backgroundFrames > spanFrames) break;
        Frame();
    }
}

int Engine::Run(int maxFrames, double maxSeconds) {
    int frames = 0;
    runLastFrame_ = maxFrames > 0 ? time_.frameCount + maxFrames : 0;
    // Compared with the game clock itself, not with time since this call: on an engine already at
    // 5 s, a limit of 8 leaves 3 s to run.
    runEndTime_ = maxSeconds;
    while (!quitRequested_) {
        const auto frameStart = std::chrono::steady_clock::now();
        Frame();
        ++frames;
        if (maxFrames > 0 && frames >= maxFrames) break;
        if (maxSeconds > 0 && time_.time + 1e-9 >= maxSeconds) break;
        if (automation_ && (automation_->Done() || automation_->Failed())) break;
        if (!options_.headless && targetFrameRate_ > 0) {
            // The window's vsync normally paces us; this keeps the target when it does not. In the
            // background a few frames a second keep the window answering without using the CPU.
            const int fps =
                InBackground() ? std::min(targetFrameRate_, kBackgroundFrameRate) : targetFrameRate_;
            const auto budget = std::chrono::duration<double>(1.0 / fps);
            const auto spent = std::chrono::steady_clock::now() - frameStart;
            // Sleeps only for what the frame left of its budget: at 50 frames a second the budget
            // is 20 ms, so a 5 ms frame sleeps 15 ms.
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }
    Shutdown();
    // The exit code is 3 when the script failed and 0 for the other ways a run can end.
    return automation_ && automation_->Failed() ? 3 : 0;
}

void Engine::Shutdown() {
    if (shutDown_) return;
    // Sent first, while scenes and subsystems are still up for the handlers to use.
    ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
    // The run is over: what the quit and the teardown feed is not the player's.
    StopRecording();
    for (auto& handler : quitHandlers_) handler();
    ForEachSubsystem([&](EngineSubsystem& s) { s.Shutdown(*this); });
    scenes_->UnloadAll();
    routines_.Clear();
    calls_.Clear();
    // From here on Frame does nothing, and the destructor skips its own teardown of subsystems and
    // scenes.
    shutDown_ = true;
}

// ---- free functions ---------------------------------------------------------------------------

void Destroy(Object* object, float delay) {
    if (Engine* e = Engine::Current()) e->Destroy(object, delay);
}

BuildScope::BuildScope() {
    // Scopes may nest, and components added inside wake when the outermost one closes. With no
    // current engine the scope does nothing.
    if (Engine* e = Engine::Current()) e->BeginBuild();
}

BuildScope::~BuildScope() {
    if (Engine* e = Engine::Current()) e->EndBuild();
}

SceneObject* FindObject(std::string_view nameOrPath) {
    Engine* e = Engine::Current();
    if (!e || nameOrPath.empty()) return nullptr;
    // A plain name is looked up among all of a scene's objects, but a path must start at a root:
    // "Canvas/Panel/Ok" needs a root "Canvas", which is then searched for "Panel/Ok".
    const size_t slash = nameOrPath.find('/');
    const std::string_view head = nameOrPath.substr(0, slash);
    for (Scene* s : e->Scenes().LoadedScenes()) {
        if (slash == std::string_view::npos) {
            for (SceneObject* o : s->AllObjects()) {
                if (o->Name() == head && o->ActiveInHierarchy() && !o->IsDestroyPending()) return o;
            }
        } else {
            for (SceneObject* root : s->RootObjects()) {
                if (root->Name() != head || !root->ActiveInHierarchy()) continue;
                if (Transform* t = root->GetTransform().Find(nameOrPath.substr(slash + 1))) {
                    if (t->Owner().ActiveInHierarchy()) return &t->Owner();
                }
            }
        }
    }
    return nullptr;
}

}  // namespace tb
