/*
 * Runs the mirror room by turning pointer input into viewer movement, toy taps and ripple changes.
 * Update follows one press from start to release: past the slop it becomes a drag that goes
 * through Drag to PlaceViewer, otherwise the release goes to TapAt. The turn and distance members
 * are the source of the camera's pose, so code that changes them must call PlaceViewer afterwards.
 * CycleRipple works apart from the press state and passes its choice to ApplyRipple, which Start
 * also calls to bring label and effects into line.
 */
#include "toys/MirrorGlass/MirrorRoom.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "toys/MirrorGlass/MirrorCameraHorizontalSinEffect.h"
#include "toys/MirrorGlass/MirrorCameraVerticalSinEffect.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/PressTween.h"
#include "toys/kit/ToyFeedback.h"

namespace MirrorGlass {

using tb::Vector2;
using tb::Vector3;

// The button label and DumpFields both use these words, so a new wording changes the dump too.
std::string MirrorRoom::RippleName(Ripple r) {
    switch (r) {
        case Ripple::Horizontal:
            return "Waves";
        case Ripple::Vertical:
            return "Ripples";
        default:
            return "Plain";
    }
}

void MirrorRoom::Start() {
    PlaceViewer();
    ApplyRipple();
}

void MirrorRoom::PlaceViewer() {
    tb::Camera* camera = viewer.Get();
    const tb::Transform* g = glass.Get();
    if (!camera || !g) return;
    // The limits are written back to the members, so dragging past one stores nothing up: at 35,
    // another 15 leaves 35, and 3 back gives 32 at once.
    turn = std::clamp(turn, -kMaxTurn, kMaxTurn);
    distance = std::clamp(distance, kNearest, kFarthest);
    // On the floor below the glass's centre, out along its forward, at eye height.
    Vector3 forward = g->Forward();
    // Flattened so that distance is measured along the floor even if the glass leans; the forward
    // must keep some horizontal part to be normalised.
    forward.y = 0.0f;
    forward = forward.Normalized();
    Vector3 at = g->Position() + forward * distance;
    at.y = eyeHeight;
    const tb::Quaternion facing = tb::Quaternion::LookRotation(-forward, Vector3::up());
    // Read from right to left: pitch about the viewer's own right axis, then facing the glass,
    // then turn about the world's up. This order keeps the horizon level while turning.
    camera->GetTransform().SetPositionAndRotation(at, tb::Quaternion::AngleAxis(turn, Vector3::up()) *
                                                          facing *
                                                          tb::Quaternion::AngleAxis(pitch, Vector3::right()));
}

void MirrorRoom::Drag(Vector2 delta) {
    // At the default rate, 100 pixels across turn the viewer by 15 degrees.
    turn += delta.x * degreesPerPixel;
    // Up the screen walks toward the glass.
    distance -= delta.y * metresPerPixel;
    PlaceViewer();
}

bool MirrorRoom::TapAt(Vector2 screenPoint) {
    tb::RaycastHit hit;
    if (!toykit::PointerPick::At(viewer.Get(), {screenPoint.x, screenPoint.y, 0.0f}, 40.0f, 1 << toyLayer,
                                 hit))
        return false;
    tb::Transform* t = hit.transform.Get();
    // Searches upward from what was hit, so a toy's child part can take the tap for it.
    auto* hop = t ? t->Owner().GetComponentInParent<toykit::PressTween>() : nullptr;
    if (!hop) return false;
    hop->Tap();
    const auto* toy = hop->GetComponent<RoomToy>();
    if (!hopClips.empty()) {
        // A toy without RoomToy, or with a negative note, plays the first clip; with six clips,
        // note 7 wraps to index 1.
        const size_t note = static_cast<size_t>(toy ? std::max(toy->note, 0) : 0) % hopClips.size();
        toykit::ToyFeedback::PlayOneShot(audioSource.Get(), hopClips[note]);
    }
    toykit::ToyFeedback::HapticTap();
    return true;
}

void MirrorRoom::Update() {
    const Vector3 p3 = tb::Input::PointerPosition();
    const Vector2 p(p3.x, p3.y);
    if (tb::Input::PointerDown()) {
        // A press on the ripple button or the overlay is theirs alone.
        pressing_ = !tb::Input::IsPointerOverUI();
        dragged_ = false;
        pressAt_ = last_ = p;
        return;
    }
    if (!pressing_) return;
    if (tb::Input::PointerHeld()) {
        // Stays set until the next press, so coming back to the starting point doesn't turn a drag
        // into a tap.
        if (!dragged_ && Vector2::Distance(p, pressAt_) > kTapSlop) dragged_ = true;
        // last_ follows the pointer even below the slop, so the view doesn't jump: with samples at
        // 0, 10 and 16 pixels, the first drag moves by 6.
        if (dragged_) Drag(p - last_);
        last_ = p;
        return;
    }
    // Reached once the pointer is neither newly down nor held, which ends the press.
    pressing_ = false;
    if (!dragged_) TapAt(p);
}

void MirrorRoom::CycleRipple() {
    // The 3 is the number of Ripple values and must grow with the enum.
    ripple = static_cast<Ripple>((static_cast<int>(ripple) + 1) % 3);
    if (clickClip) toykit::ToyFeedback::PlayOneShot(audioSource.Get(), clickClip);
    toykit::ToyFeedback::HapticTap();
    ApplyRipple();
}

void MirrorRoom::ApplyRipple() {
    // Comes before the mirror check, so the label is right even with no mirror set.
    if (tb::Text* label = rippleLabel.Get()) label->SetText(RippleName(ripple));
    const tb::Transform* root = rippleMirror.Get();
    if (!root) return;
    // The mirror's pooled copies of its camera carry copies of the effects: all of them follow.
    for (auto* e : root->Owner().GetComponentsInChildren<MirrorCameraHorizontalSinEffect>(true))
        e->SetEnabled(ripple == Ripple::Horizontal);
    for (auto* e : root->Owner().GetComponentsInChildren<MirrorCameraVerticalSinEffect>(true))
        e->SetEnabled(ripple == Ripple::Vertical);
}

void MirrorRoom::DumpFields(nlohmann::json& out) const {
    out["turn"] = turn;
    out["distance"] = distance;
    out["ripple"] = RippleName(ripple);
}

}  // namespace MirrorGlass
