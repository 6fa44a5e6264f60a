/*
 * Maintains the parent-child links and turns local position, rotation and scale into world values
 * on demand. Setters write local values and mark the subtree dirty; world readers go through
 * UpdateWorld, which refreshes dirty ancestors first and then caches the result. World setters
 * convert their input into the parent's space, so only local values are ever the source of truth.
 * Any new code that changes a local value or a parent link must call MarkDirty afterwards, or
 * cached matrices and version readers go stale.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Scene.h"

namespace tb {

Transform::~Transform() = default;

void Transform::MarkDirty() {
    ++version_;
    if (dirty_) {
        // Descendants are already dirty, but their versions must still move for readers that
        // synced in between.
        for (Transform* c : children_) c->MarkDirty();
        return;
    }
    dirty_ = true;
    for (Transform* c : children_) c->MarkDirty();
}

// The parent's accessors refresh the parent before its values are used, so one read at a leaf
// cleans the whole chain above it. A clean transform therefore has clean ancestors.
void Transform::UpdateWorld() const {
    if (!dirty_) return;
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        localToWorld_ = parent_->LocalToWorldMatrix() * local;
        worldRotation_ = parent_->Rotation() * localRotation_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Setting the same parent again changes nothing, not even the sibling order.
    if (parent == parent_) return;
    // A cycle would make the upward walks in Root and IsChildOf endless.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        LogError("Transform::SetParent: '" + Owner().Name() + "' cannot be parented under its own descendant");
        return;
    }
    // The world pose has to be read before the links change, because afterwards it would be
    // computed against the new parent.
    const Vector3 worldPos = Position();
    const Quaternion worldRot = Rotation();
    const Vector3 worldScale = LossyScale();

    if (parent_) parent_->RemoveChild(this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);

    // Detaching to no parent leaves the object in its present scene.
    Scene* target = parent ? parent->Owner().GetScene() : Owner().GetScene();
    if (target != Owner().GetScene()) {
        // The subtree moves with its new parent's scene, so it lives and dies with it.
        std::vector<SceneObject*> subtree;
        std::vector<const Transform*> stack{this};
        while (!stack.empty()) {
            const Transform* t = stack.back();
            stack.pop_back();
            subtree.push_back(&t->Owner());
            for (const Transform* c : t->children_) stack.push_back(c);
        }
        for (SceneObject* o : subtree) {
            Scene* from = o->GetScene();
            target->Adopt(from->Release(o));
        }
    }

    // Without this flag the local values stay as they are, so the object moves to the same offset
    // under its new parent.
    if (worldPositionStays) {
        if (parent_) {
            localPosition_ = parent_->InverseTransformPoint(worldPos);
            localRotation_ = Quaternion::Inverse(parent_->Rotation()) * worldRot;
            const Vector3 ps = parent_->LossyScale();
            // A world scale of 2 under a parent scale of 4 gives a local scale of 0.5. A parent
            // axis of zero scale cannot be undone and gives 0.
            auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
            localScale_ = Vector3(div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z));
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    // Comes after the local values are final, and before the activation update and hierarchy hook,
    // so code run by those reads fresh world values.
    MarkDirty();
    // A root has no parent to switch it off, so it counts as having an active one.
    Owner().UpdateActiveInHierarchy(parent_ ? parent_->Owner().ActiveInHierarchy() : true);
    OnHierarchyChanged();
}

void Transform::RemoveChild(Transform* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Walks one level per name and takes the first live child that matches, without trying later
// siblings of the same name if the rest of the path fails. An empty path returns this transform,
// and "Panel/" gives the same result as "Panel".
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* c : current->children_) {
            if (c->Owner().Name() == part && !c->Owner().IsDestroyPending()) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        // Without this exit, npos + 1 would wrap to 0 and the last name would be searched for
        // again one level down.
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// A transform counts as its own child here, which SetParent's cycle check can rely on. A null
// ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        // Roots have no sibling list of their own, so their index comes from the scene's root
        // order, or 0 if the object is not listed there.
        const auto roots = Owner().GetScene()->RootObjects();
        for (size_t i = 0; i < roots.size(); ++i) {
            if (roots[i] == &Owner()) return static_cast<int>(i);
        }
        return 0;
    }
    const auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    // The order of roots is not changed from here.
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    // Clamped after the removal, so the index means the final place. With three siblings,
    // SetAsLastSibling passes 3, which becomes 2, the last slot.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
    parent_->OnHierarchyChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::DetachChildren() {
    // A copy is needed because each SetParent call removes the child from children_.
    const std::vector<Transform*> kids = children_;
    for (Transform* c : kids) c->SetParent(nullptr, true);
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q.Normalized();
    MarkDirty();
}

Vector3 Transform::LocalEulerAngles() const { return localRotation_.EulerAngles(); }

void Transform::SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(Vector3 p, Quaternion q) {
    localPosition_ = p;
    localRotation_ = q.Normalized();
    MarkDirty();
}

Vector3 Transform::Position() const { return LocalToWorldMatrix().GetPosition(); }

void Transform::SetPosition(Vector3 p) {
    // Uses only the parent's chain, so this transform's own rotation and scale do not affect the
    // result.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    MarkDirty();
}

Quaternion Transform::Rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent times local, so the parent's inverse goes on the left. With a
    // parent turned 90 degrees about Y, a wanted 120 about Y is stored as 30.
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->Rotation()) * q : q).Normalized();
    MarkDirty();
}

Vector3 Transform::EulerAngles() const { return Rotation().EulerAngles(); }

void Transform::SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

// The two steps do not disturb each other, since rotating a transform leaves its own origin in
// place. The version rises once for each step.
void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::LossyScale() const {
    // Exact for any hierarchy without skew, which is the only kind the game builds.
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = Vector3::Scale(s, t->localScale_);
    return s;
}

Vector3 Transform::Forward() const { return Rotation() * Vector3::forward(); }
Vector3 Transform::Right() const { return Rotation() * Vector3::right(); }
Vector3 Transform::Up() const { return Rotation() * Vector3::up(); }

void Transform::SetForward(Vector3 forward) { SetRotation(Quaternion::LookRotation(forward, Vector3::up())); }
void Transform::SetUp(Vector3 up) { SetRotation(Quaternion::FromToRotation(Vector3::up(), up)); }
void Transform::SetRight(Vector3 right) { SetRotation(Quaternion::FromToRotation(Vector3::right(), right)); }

// The returned reference is to the cache, so its contents change when a later read refreshes a
// dirty transform. Copy the matrix to keep an old pose.
const Matrix4x4& Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

Matrix4x4 Transform::WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

Vector3 Transform::TransformPoint(Vector3 p) const { return LocalToWorldMatrix().MultiplyPoint3x4(p); }

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    // Undo each level's TRS instead of inverting the matrix: cheaper and exact for zero-free scales.
    Vector3 local = parent_ ? parent_->InverseTransformPoint(p) : p;
    local = Quaternion::Inverse(localRotation_) * (local - localPosition_);
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return Vector3(div(local.x, localScale_.x), div(local.y, localScale_.y), div(local.z, localScale_.z));
}

// Directions are only rotated and keep their length, while TransformVector also applies scale.
Vector3 Transform::TransformDirection(Vector3 d) const { return Rotation() * d; }

Vector3 Transform::InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(Rotation()) * d; }

Vector3 Transform::TransformVector(Vector3 v) const { return LocalToWorldMatrix().MultiplyVector(v); }

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    // Same steps as for a point, but no position is subtracted because a vector has no origin.
    Vector3 local = parent_ ? parent_->InverseTransformVector(v) : v;
    local = Quaternion::Inverse(localRotation_) * local;
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return Vector3(div(local.x, localScale_.x), div(local.y, localScale_.y), div(local.z, localScale_.z));
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
    if (relativeTo == Space::World) {
        SetPosition(Position() + delta);
    } else {
        // The delta follows this transform's axes but is measured in world units, so parent scale
        // does not stretch it.
        SetPosition(Position() + TransformDirection(delta));
    }
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; the world case multiplies
        // on the left to turn about world axes.
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * Rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(degrees, axis) * Rotation());
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // Swings the offset from the pivot, then turns the object by the same amount. Around the
    // origin, (1, 0, 0) turned 180 degrees about Y lands at (-1, 0, 0).
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 forward = worldPosition - Position();
    // A target closer than about 1e-6 units gives no usable direction, so the present rotation is
    // kept.
    if (forward.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::LookAt(const Transform& target, Vector3 worldUp) { LookAt(target.Position(), worldUp); }

void Transform::DumpFields(nlohmann::json& out) const {
    out["localPosition"] = {localPosition_.x, localPosition_.y, localPosition_.z};
    const Vector3 e = LocalEulerAngles();
    out["localEuler"] = {e.x, e.y, e.z};
    out["localScale"] = {localScale_.x, localScale_.y, localScale_.z};
    // World position is written next to the local values, and reading it may refresh the cached
    // matrix.
    const Vector3 p = Position();
    out["position"] = {p.x, p.y, p.z};
}

}  // namespace tb
