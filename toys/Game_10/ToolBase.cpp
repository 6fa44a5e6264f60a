/*
 * Flies one tool at a time in to a case, lets the pointer drag it there and sends it back to rest.
 * OnSetup picks the tool from the children that Start gathered, so Start has to run first.
 * BecomeInteractive opens the tool to play when its flight ends, and OnComplete closes it again.
 * The isInteractive flag gates the dragging in Update and both contact handlers, so a tool in
 * flight neither follows the pointer nor touches dirt.
 */
#include "toys/Game_10/ToolBase.h"

#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "toys/kit/Weak.h"

namespace Game_10 {

namespace {

constexpr const char* kItemTag = "Item";

tb::ParticleSystem* ParticlesOf(const tb::Transform& tool) {
    return tool.Owner().GetComponentInChildren<tb::ParticleSystem>(true);
}

}  // namespace

void ToolBase::Start() {
    toolsTran.clear();
    for (tb::Transform* child : GetTransform().Children()) toolsTran.emplace_back(child);
}

void ToolBase::OnSetup(ToolType toolType, tb::Vector3 posTools, tb::Quaternion euler) {
    const auto index = static_cast<size_t>(toolType);
    // The enum's value is the child index, so the children's order in the scene has to match
    // ToolType. A value beyond the last child, or an entry whose tool is gone, gives null and ends
    // in the error below.
    tb::Transform* tool = index < toolsTran.size() ? toolsTran[index].Get() : nullptr;
    if (!tool) {
        tb::LogError("ToolBase: no tool ", static_cast<int>(toolType), " among ", toolsTran.size(),
                     " tools; the case goes on without one");
        return;
    }
    _currentTool = toolType;
    _currentTransTool = tool;
    // A tool still on its way back to rest turns round without going out.
    tb::Tweens::Kill(tool);
    tool->Owner().SetActive(true);
    tb::Tweens::Move(*tool, posTools, kMoveSeconds);
    // The move and the turn last equally long, so the turn's end alone serves as the arrival of
    // both.
    tb::Tweens::RotateQuaternion(*tool, euler, kMoveSeconds)
        .OnComplete(toykit::Weak(this, &ToolBase::BecomeInteractive));
}

void ToolBase::BecomeInteractive() {
    tb::Transform* tool = _currentTransTool.Get();
    if (!tool) return;
    isInteractive = true;
    // A finger already down when the tool arrives drags it from where it is now, not from where
    // it pressed.
    posMouse = press_.Position();
    if (auto* source = tool->Owner().GetComponent<tb::AudioSource>()) source->Play();
    if (tb::ParticleSystem* particles = ParticlesOf(*tool)) particles->Play();
}

void ToolBase::OnComplete() {
    isInteractive = false;
    tb::Transform* tool = _currentTransTool.Get();
    if (!tool) return;
    if (auto* source = tool->Owner().GetComponent<tb::AudioSource>()) source->Pause();
    if (tb::ParticleSystem* particles = ParticlesOf(*tool)) particles->Stop();
    // A case can end while the tool is still flying in; those tweens would pull against the way
    // back.
    tb::Tweens::Kill(tool);
    tb::Tweens::Rotate(*tool, _defaultEuler, kMoveSeconds).OnComplete(toykit::Weak(this, [](ToolBase& b) {
        if (tb::Transform* t = b._currentTransTool.Get()) t->Owner().SetActive(false);
        b._currentTransTool.Reset();
    }));
    tb::Tweens::Move(*tool, _defaultPos, kMoveSeconds);
}

void ToolBase::Update() {
    press_.Update();
    if (!isInteractive) return;
    tb::Transform* tool = _currentTransTool.Get();
    if (!tool) return;
    if (press_.Down()) {
        posMouse = press_.Position();
    } else if (press_.Held()) {
        // Pixels times the frame's length, tuned at 60 frames a second.
        const tb::Vector3 pointer = press_.Position();
        // With _speedMove at 1 and a frame of 1/60 s, a 30-pixel step of the pointer moves the
        // tool 0.5 units.
        const float k = _speedMove * tb::Time::deltaTime();
        tool->Translate(tb::Vector3((pointer.x - posMouse.x) * k, (pointer.y - posMouse.y) * k, 0.0f),
                        tb::Space::World);
        // Keeping the latest position makes the next frame add only the new movement.
        posMouse = pointer;
    }
}

void ToolBase::OnToolStay(tb::Collider& other) {
    if (!isInteractive || _currentTool == ToolType::Tool_Xi || !other.CompareTag(kItemTag)) return;
    tb::Transform& item = other.GetTransform();
    const tb::Vector3 s = item.LocalScale() - tb::Vector3(kWearPerStep, kWearPerStep, kWearPerStep);
    // An item at scale 1 is worn to nothing in about 100 steps. The clamp at zero keeps the last
    // step from turning the scale negative, which would mirror the item.
    item.SetLocalScale(tb::Vector3::Max(s, tb::Vector3::zero()));
}

void ToolBase::OnToolEnter(tb::Collider& other) {
    if (!isInteractive || _currentTool != ToolType::Tool_Xi || !other.CompareTag(kItemTag)) return;
    // Once it is no longer kinematic the piece is moved by the physics, so one touch is enough and
    // nothing needs repeating while contact lasts.
    if (tb::Rigidbody* body = other.AttachedRigidbody()) body->SetIsKinematic(false);
}

void ToolBase::DumpFields(nlohmann::json& out) const {
    out["currentTool"] = static_cast<int>(_currentTool);
    out["isInteractive"] = isInteractive;
    out["tools"] = toolsTran.size();
}

}  // namespace Game_10
