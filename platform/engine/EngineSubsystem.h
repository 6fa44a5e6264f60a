#pragma once

namespace tb {

class Engine;
class Scene;

// A module plugged into the frame loop (window, physics, tweens, rendering, audio, UI). Each hook
// runs at its place in the frame; within a hook, subsystems run in ascending Order().
class EngineSubsystem {
public:
    virtual ~EngineSubsystem() = default;
    virtual int Order() const { return 0; }

    // Start of the frame, before input edges are computed: platform events.
    virtual void PumpEvents(Engine& /*engine*/) {}
    // After input edges: pointer events on colliders and UI event routing.
    virtual void ProcessInput(Engine& /*engine*/) {}
    // Once per fixed step, after FixedUpdate: physics step and its notifications.
    virtual void FixedStep(float /*dt*/) {}
    // After Update, routines and timed calls: tweens (scaled, then unscaled), particles, animators.
    virtual void Animate(float /*dt*/, float /*unscaledDt*/) {}
    // After LateUpdate and the deferred destroys: cameras by depth, then the UI.
    virtual void Render(Engine& /*engine*/) {}
    virtual void Present(Engine& /*engine*/) {}
    // A scene is about to be destroyed by a load (its objects still exist).
    virtual void SceneUnloading(Scene& /*scene*/) {}
    // The engine is shutting down, before the scenes are destroyed.
    virtual void Shutdown(Engine& /*engine*/) {}
};

}  // namespace tb
