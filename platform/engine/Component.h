#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace tb {

class SceneObject;
class Transform;
class Collider;
class Collider2D;
struct Collision;
struct Collision2D;

using MessageHandler = std::function<void(const std::any&)>;

// Base of everything attached to a scene object. The engine calls the hooks below in the order
// Awake → OnEnable → Start → (FixedUpdate, Update, LateUpdate every frame) → OnDisable → OnDestroy.
// Overrides must not call the base Update/LateUpdate/FixedUpdate: the base versions tell the engine
// that a component has no such hook, so it stops calling it.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;
    const std::string& Name() const;
    bool CompareTag(std::string_view tag) const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Routines run on this component and stop when it is destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Timed calls by name on the game clock. They are cancelled when the component is destroyed.
    void CallLater(std::string name, float seconds, std::function<void()> fn);
    void CallRepeating(std::string name, float delay, float interval, std::function<void()> fn);
    void CancelTimedCalls();
    void CancelTimedCalls(std::string_view name);
    bool IsTimedCallPending(std::string_view name) const;

    // Handlers answered when a message of this name is sent to the owner (SceneObject::SendMessage).
    void RegisterMessage(std::string name, MessageHandler handler);

    // Lifecycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Application notifications, delivered to every active component of the loaded scenes.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Physics notifications, delivered after the step to components of the objects involved.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

    // Pointer events on this object's colliders (the primary pointer, picked through the main camera).
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    virtual void OnMouseOver() {}

    // Called for each camera about to draw one of this object's renderers.
    virtual void OnWillRenderObject() {}

    // Key fields for the automation driver's scene dump.
    virtual void DumpFields(nlohmann::json& /*out*/) const {}
    // Readable class name (demangled), used in dumps and log lines.
    std::string TypeName() const;

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class Engine;
    friend class ComponentLists;

    bool DispatchMessage(std::string_view name, const std::any& arg);

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool startQueued_ = false;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    bool noFixedUpdate_ = false;
    int updateSlot_ = -1;
    int lateUpdateSlot_ = -1;
    int fixedUpdateSlot_ = -1;
    std::vector<std::pair<std::string, MessageHandler>> messages_;
};

}  // namespace tb

// The template members above are defined next to SceneObject, which they need complete.
#include "platform/engine/SceneObject.h"
