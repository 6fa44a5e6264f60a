/*
 * Implements the component's side of the lifecycle and hands routines and timed calls to the
 * current engine, with the component as their owner. The `live_` flag is shared with the engine:
 * it is set just before OnEnable and cleared just before OnDisable. Without a current engine the
 * scheduling calls do nothing.
 */
#include "platform/engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/Engine.h"

namespace tb {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

const std::string& Component::Name() const { return owner_->Name(); }

bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

bool Component::IsActiveAndEnabled() const { return live_; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake only the wish is stored; Engine::ActivateNow reads enabled_ once Awake has run.
    if (!owner_ || !awoken_) return;
    Engine* engine = Engine::Current();
    if (enabled && owner_->ActiveInHierarchy() && !IsDestroyPending()) {
        if (!live_) {
            // Set before the hook so that an OnEnable which disables its own component takes the
            // other branch and clears it. The second test of live_ then keeps that component out
            // of the engine's lists.
            live_ = true;
            OnEnable();
            if (engine && live_) engine->ComponentBecameLive(this);
        }
    } else if (!enabled && live_) {
        live_ = false;
        OnDisable();
        if (engine) engine->ComponentLeftLive(this);
    }
}

// Reached when a class has no override. RunHook sees the flag after this first call and drops the
// component from that list, which saves an empty virtual call per frame.
void Component::Update() { noUpdate_ = true; }
void Component::LateUpdate() { noLateUpdate_ = true; }
void Component::FixedUpdate() { noFixedUpdate_ = true; }

RoutineHandle Component::StartRoutine(Routine routine) {
    Engine* engine = Engine::Current();
    // An inactive or dying owner gets an empty handle. The component's own enabled flag is not
    // part of the test.
    if (!engine || !owner_ || !owner_->ActiveInHierarchy() || IsDestroyPending()) return {};
    return engine->Routines().Start(this, std::move(routine), engine->Clock());
}

void Component::StopRoutine(RoutineHandle handle) {
    if (Engine* engine = Engine::Current()) engine->Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (Engine* engine = Engine::Current()) engine->Routines().StopAll(this);
}

void Component::CallLater(std::string name, float seconds, std::function<void()> fn) {
    if (Engine* engine = Engine::Current()) {
        // The due time is absolute on the scaled game clock: 2.5 seconds asked for at time 10
        // falls due at 12.5, and a timeScale of 0 holds it back.
        engine->Calls().Add(this, std::move(name), engine->Clock().time + seconds, 0.0f, std::move(fn));
    }
}

void Component::CallRepeating(std::string name, float delay, float interval, std::function<void()> fn) {
    if (Engine* engine = Engine::Current()) {
        // A zero interval would fire every frame forever; the repeating form needs a real period.
        const float period = interval > 0.0f ? interval : engine->Clock().fixedDeltaTime;
        engine->Calls().Add(this, std::move(name), engine->Clock().time + delay, period, std::move(fn));
    }
}

void Component::CancelTimedCalls() {
    if (Engine* engine = Engine::Current()) engine->Calls().Cancel(this);
}

void Component::CancelTimedCalls(std::string_view name) {
    if (Engine* engine = Engine::Current()) engine->Calls().Cancel(this, name);
}

bool Component::IsTimedCallPending(std::string_view name) const {
    Engine* engine = Engine::Current();
    return engine && engine->Calls().IsPending(this, name);
}

void Component::RegisterMessage(std::string name, MessageHandler handler) {
    // Names may repeat; handlers of the same name all run, in the order they were registered.
    messages_.emplace_back(std::move(name), std::move(handler));
}

bool Component::DispatchMessage(std::string_view name, const std::any& arg) {
    bool answered = false;
    // Index loop: a handler may register further handlers.
    for (size_t i = 0; i < messages_.size(); ++i) {
        if (messages_[i].first != name) continue;
        // Copied because registering from inside the handler can reallocate messages_ and destroy
        // the function while it runs. The loop rereads the size, so a new handler of the same name
        // also answers this message.
        auto handler = messages_[i].second;
        handler(arg);
        answered = true;
    }
    return answered;
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler returns a buffer from malloc, hence std::free. If it fails, the raw name is
    // used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Only a leading namespace goes: "tb::Transform" becomes "Transform".
    if (name.rfind("tb::", 0) == 0) name.erase(0, 4);
    return name;
}

}  // namespace tb
