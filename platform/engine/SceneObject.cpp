/*
 * Creates scene nodes, owns their components and carries activation down the hierarchy. A new
 * object is adopted by a scene and linked to its parent, and it takes its active state from there;
 * Attach and UpdateActiveInHierarchy then hand components to the engine's awake queue once the
 * object is active. Hooks and message handlers may call back into the same object, so the loops
 * that run them use indices or copies and state is updated before the calls.
 */
#include "platform/engine/SceneObject.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace tb {

SceneObject::SceneObject(PrivateTag, std::string name, std::unique_ptr<Transform> transform)
    : name_(std::move(name)) {
    // The raw pointer is taken before the move. The Transform is owned as the first entry of
    // components_, which the destructor's reverse order relies on.
    transform_ = transform.get();
    transform->owner_ = this;
    components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
    // Components go in reverse order so the Transform, which others may read, goes last.
    while (!components_.empty()) components_.pop_back();
}

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
    return CreateWithTransform(std::move(name), parent, std::make_unique<Transform>());
}

SceneObject* SceneObject::CreateWithTransform(std::string name, Transform* parent, std::unique_ptr<Transform> t) {
    Engine* engine = Engine::Current();
    if (!engine) {
        LogError("SceneObject::Create called with no engine running");
        return nullptr;
    }
    auto owned = std::make_unique<SceneObject>(PrivateTag{}, std::move(name), std::move(t));
    SceneObject* obj = owned.get();
    Scene& scene = parent ? *parent->Owner().GetScene() : engine->Scenes().TargetScene();
    scene.Adopt(std::move(owned));
    if (parent) {
        obj->transform_->parent_ = parent;
        parent->children_.push_back(obj->transform_);
        // The layer is copied once, at creation; a later SetLayer on the parent does not reach
        // this object.
        obj->layer_ = parent->Owner().layer_;
        obj->transform_->MarkDirty();
    }
    obj->activeInHierarchy_ = parent ? parent->Owner().activeInHierarchy_ : true;
    // The Transform is "awake" from the start: it has no hooks worth deferring.
    obj->transform_->awoken_ = true;
    obj->transform_->live_ = obj->activeInHierarchy_;
    return obj;
}

// Out-of-range values are pulled to the nearest end: 40 becomes 31 and -1 becomes 0.
void SceneObject::SetLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

void SceneObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* child : transform_->Children()) child->Owner().SetLayerRecursively(layer);
}

namespace {

void StopDeferredWork(Engine* engine, Component* c) {
    if (!engine) return;
    engine->Routines().StopAll(c);
}

}  // namespace

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Only the object's own flag has changed so far. Under an inactive parent, SetActive(true) has
    // no further effect until the parent becomes active.
    const Transform* parent = transform_->Parent();
    UpdateActiveInHierarchy(parent ? parent->Owner().activeInHierarchy_ : true);
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_ && !IsDestroyPending();
    // Descendants depend on this object only through this flag, so an unchanged value ends the
    // walk for the whole subtree.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Engine* engine = Engine::Current();
    transform_->live_ = now;
    // Index loops throughout: a hook may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c == transform_ || c->IsDestroyPending()) continue;
        if (now) {
            if (engine) engine->QueueAwake(c);
        } else {
            if (c->live_) {
                // Cleared before the hook, so a nested deactivation from OnDisable does not call
                // it a second time.
                c->live_ = false;
                c->OnDisable();
                if (engine) engine->ComponentLeftLive(c);
            }
            // Runs for components that were not live as well, since they may still host routines.
            StopDeferredWork(engine, c);
        }
        if (activeInHierarchy_ != now) return;  // a hook flipped us back; that call finished the job
    }
    // Copied because hooks may change the child list. The member is read again for each child, so
    // a flip made by a child's hook is passed on instead of the outdated value.
    const std::vector<Transform*> children = transform_->Children();
    for (Transform* child : children) child->Owner().UpdateActiveInHierarchy(activeInHierarchy_);
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    // On an inactive object the component just waits; UpdateActiveInHierarchy queues it when the
    // object becomes active.
    if (activeInHierarchy_) {
        if (Engine* engine = Engine::Current()) engine->QueueAwake(c);
    }
    return c;
}

void SceneObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
    // Erasing destroys the component at once, without calling OnDisable here. A pointer that is
    // not in the list is ignored.
    if (it != components_.end()) components_.erase(it);
}

bool SceneObject::SendMessage(std::string_view name, const std::any& arg, SendMessageOptions options) {
    bool answered = false;
    if (activeInHierarchy_) {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->IsDestroyPending()) continue;
            // The compound assignment does not short-circuit, so later components get the message
            // even after one has answered. Components added by a handler are reached too.
            answered |= c->DispatchMessage(name, arg);
        }
    }
    // An inactive object asks no component, so a required message sent to it is logged as
    // unanswered.
    if (!answered && options == SendMessageOptions::RequireReceiver) {
        LogError(std::string("SendMessage ") + std::string(name) + " has no receiver on '" + name_ + "'");
    }
    return answered;
}

std::string SceneObject::Path() const {
    std::string path = name_;
    for (const Transform* t = transform_->Parent(); t; t = t->Parent()) path = t->Owner().name_ + "/" + path;
    return path;
}

SceneObject* SceneObject::ParentObject() const {
    Transform* p = transform_->Parent();
    return p ? &p->Owner() : nullptr;
}

void SceneObject::VisitComponentsInChildren(bool includeInactive,
                                            const std::function<bool(Component*)>& visit) const {
    // Ends the branch here, as descendants of an inactive object are inactive too.
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (c->IsDestroyPending()) continue;
        if (!visit(c.get())) return;
    }
    // Stop as soon as a visitor declines; the flag threads the answer back up.
    bool keepGoing = true;
    // Iterates the actual child list, so a visitor must not add, remove or reparent children or
    // components during the walk.
    for (Transform* child : transform_->Children()) {
        child->Owner().VisitComponentsInChildren(includeInactive, [&](Component* c) {
            keepGoing = visit(c);
            return keepGoing;
        });
        if (!keepGoing) return;
    }
}

}  // namespace tb
