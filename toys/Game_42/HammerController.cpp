/*
 * Runs the hammer from tap to blow, and the change of boards once the nails are in. Update polls
 * the pointer; a hit starts the swing tweens, whose last callback is Strike, which plays the
 * effects and passes the blow on to Rusty::HammerTap. The last nail driven calls back into
 * CheckComplete, which starts OnReset; SwapDone then exchanges the boards and has PlaceNails put
 * the nails out again. Two flags keep the order: isTab drops taps from the start of a swing until
 * its Strike, and swapping_ stops a second swap from starting before SwapDone.
 */
#include "toys/Game_42/HammerController.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Str.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "toys/Game_42/Rusty.h"
#include "toys/kit/ObjectPool.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/Weak.h"

namespace Game_42 {

namespace {

// Where the board in play stands and where the other one waits to the right. Scene.cpp builds the
// two boards at these same x values, so the first swap starts without a jump.
constexpr float kCurrentX = 1.659044f;
constexpr float kWaitingX = 40.192f;
// The 180 about y is the arm's turn at rest in the scene, so winding up changes only the tilt
// about x.
const tb::Vector3 kWindUp(45.0f, 180.0f, 0.0f);
constexpr float kStrikeSeconds = 0.05f;

void SetX(tb::Transform* t, float x) {
    if (!t) return;
    const tb::Vector3 p = t->Position();
    t->SetPosition({x, p.y, p.z});
}

}  // namespace

void HammerController::SetNumber(int value) {
    number = value;
    if (tb::Text* text = numberText.Get()) text->SetText(tb::Str(number));
}

// The swap at the start brings in the first board. The nails are still inactive then, so they
// leave no tops behind, and they first appear when SwapDone places them.
void HammerController::Start() {
    SetNumber(number);
    OnReset();
}

void HammerController::Update() {
    UserInput();
}

void HammerController::UserInput() {
    if (!tb::Input::PointerDown() || isTab || tb::Input::IsPointerOverUI()) return;
    tb::RaycastHit hit;
    if (!toykit::PointerPick::UnderPointer(mainCamera.Get(), rangeCheck, layerCheck, hit)) return;
    tb::Transform* hitTransform = hit.transform.Get();
    if (!hitTransform) return;
    // Set only once something was hit, so a tap that misses everything does not block the next
    // one.
    isTab = true;
    if (hitTransform->Owner().CompareTag("Item")) {
        Rusty* nail = hitTransform->Owner().GetComponent<Rusty>();
        tb::Transform* body = nail ? nail->Body() : nullptr;
        const tb::Vector3 at = hitTransform->Position();
        // Aims one drive depth in front of the nail's body as it stands now, so the target follows
        // the nail inward. A new nail's body is at z 13.32, which gives 11.82; after one blow the
        // target is 13.32.
        const tb::Vector3 target(at.x, at.y + yAxis, (body ? body->Position().z : at.z) - Rusty::kDrive);
        if (tb::Transform* head = _hammer.Get()) head->SetPosition(target);
        Effect_Hammer_Rotate(target, true, hitTransform);
        return;
    }
    Effect_Hammer_Rotate({hit.point.x, hit.point.y + yAxis, kBoardZ}, false, nullptr);
}

// Moves the rig under the target while the arm winds up, then swings the arm back to rest, 0.05 s
// each way, and ends in Strike. Without an arm the blow lands at once.
void HammerController::Effect_Hammer_Rotate(tb::Vector3 posTab, bool isRusty, tb::Transform* _rusty) {
    tb::Transform& rig = GetTransform();
    tb::Transform* arm = rig.ChildCount() > 0 ? rig.GetChild(0) : nullptr;
    tb::Ref<Rusty> nail(_rusty ? _rusty->Owner().GetComponent<Rusty>() : nullptr);
    tb::Tweens::Move(rig, posTab - tb::Vector3(0.0f, kRigBelow, 0.0f), kStrikeSeconds);
    if (!arm) {
        Strike(isRusty, nail);
        return;
    }
    // Read before the wind-up starts. As isTab lets no swing begin during another, this is the
    // true rest pose and not one caught halfway.
    const tb::Quaternion rest = arm->LocalRotation();
    tb::Ref<tb::Transform> armRef(arm);
    tb::Tweens::LocalRotate(*arm, kWindUp, kStrikeSeconds)
        .SetEase(tb::Ease::OutSine)
        .OnComplete(toykit::Weak(this, [armRef, rest, isRusty, nail](HammerController& c) {
            tb::Transform* a = armRef.Get();
            if (!a) return;
            tb::Tweens::LocalRotateQuaternion(*a, rest, kStrikeSeconds)
                .SetEase(tb::Ease::InSine)
                .OnComplete(
                    toykit::Weak(&c, [isRusty, nail](HammerController& cc) { cc.Strike(isRusty, nail); }));
        }));
}

void HammerController::Strike(bool isRusty, tb::Ref<Rusty> nail) {
    tb::AudioSource* source = audioSource.Get();
    // UserInput moves the _hammer mark for nails only, so the board branch below works from the
    // rig's position instead.
    const tb::Vector3 at = _hammer ? _hammer->Position() : GetTransform().Position();
    if (isRusty) {
        toykit::ToyFeedback::PlayRandomOneShot(source, audioNails);
        if (tb::ParticleSystem* sparks = _parEffectNail.Get()) {
            tb::ParticleSystem::EmitParams params;
            // Undoes the offsets of the target, which puts the sparks at the body's position
            // before this blow; HammerTap moves the nail only afterwards.
            params.position = at + tb::Vector3(0.0f, -yAxis, Rusty::kDrive);
            sparks->Emit(params, 28);
        }
        if (Rusty* r = nail.Get()) r->HammerTap();
    } else {
        toykit::ToyFeedback::PlayOneShot(source, audio_Default);
        if (tb::ParticleSystem* smoke = _parEffectSmoke.Get()) {
            const tb::Vector3 rig = GetTransform().Position();
            tb::ParticleSystem::EmitParams params;
            // The rig ended at the hit height plus yAxis minus kRigBelow, so this gives back the
            // height that was tapped. The 0.2 keeps the smoke just in front of the board.
            params.position = tb::Vector3(rig.x, rig.y + kRigBelow - yAxis, kBoardZ - 0.2f);
            smoke->Emit(params, 10);
        }
    }
    isTab = false;
    toykit::ToyFeedback::HapticTap();
}

// Called by a nail at its third blow. References that are gone do not hold up the swap, and an
// empty list never starts one.
void HammerController::CheckComplete() {
    if (_rusties.empty()) return;
    for (const tb::Ref<Rusty>& r : _rusties) {
        if (r && !r->isDone) return;
    }
    OnReset();
}

void HammerController::OnReset() {
    if (swapping_) return;
    swapping_ = true;
    // Each nail leaves its top on the board going away and hides until it is placed again.
    tb::Transform* old = _currentBG.Get();
    for (const tb::Ref<Rusty>& r : _rusties) {
        Rusty* nail = r.Get();
        if (!nail || !nail->Owner().ActiveSelf()) continue;
        // Only a nail that is fully driven leaves a top, placed where its body ended.
        if (nail->isDone && old && nailsPools) {
            tb::Transform* body = nail->Body();
            if (tb::SceneObject* top =
                    nailsPools->Get(body ? body->Position() : nail->GetTransform().Position())) {
                // As a child of the old board the top slides away with it.
                top->GetTransform().SetParent(old, true);
                tops_.emplace_back(top);
            }
        }
        nail->Owner().SetActive(false);
    }
    // Both boards move left by nearly the same distance: 1.659044 - 38.533043 puts the old one at
    // about -36.87, and 40.192 - 38.53296 puts the new one at 1.65904.
    tb::Tweens::Value(0.0f, 1.0f, kSwapSeconds,
                      toykit::Weak(this,
                                   [](HammerController& c, float v) {
                                       const float t = tb::Mathf::Clamp01(v);
                                       SetX(c._currentBG.Get(), kCurrentX - 38.533043f * t);
                                       SetX(c._nextBG.Get(), kWaitingX - 38.53296f * t);
                                   }))
        .SetTarget(this)
        .OnComplete(toykit::Weak(this, &HammerController::SwapDone));
}

void HammerController::SwapDone() {
    // The old board jumps from the far left back to the waiting place, ready to come in at the
    // next swap.
    SetX(_currentBG.Get(), kWaitingX);
    // The old board's tops go back to the pool, once each.
    if (toykit::ObjectPool* pool = nailsPools.Get()) {
        for (const tb::Ref<tb::SceneObject>& top : tops_) {
            if (top) pool->Release(top.Get());
        }
    }
    tops_.clear();
    std::swap(_currentBG, _nextBG);
    PlaceNails();
    swapping_ = false;
}

// Compares only with the first `index` places, those already chosen in this round. A distance of
// exactly 1.2 counts as free.
bool HammerController::IsNearPoint(int index, tb::Vector3 pos) const {
    for (int i = 0; i < index && i < static_cast<int>(placed_.size()); ++i) {
        if ((placed_[static_cast<size_t>(i)] - pos).Magnitude() < kNailSpacing) return true;
    }
    return false;
}

// Picks places one after another, each checked against those before it. All share the same z, so
// the spacing is measured across the board's face.
int HammerController::PlaceNails() {
    placed_.clear();
    int fallbacks = 0;
    for (size_t i = 0; i < _rusties.size(); ++i) {
        auto pick = [] {
            const float x = tb::Random::Range(-7.0f, 7.0f);
            const float y = tb::Random::Range(-6.0f, 8.0f);
            return tb::Vector3(x, y, kNailZ);
        };
        tb::Vector3 p = pick();
        const int index = static_cast<int>(i);
        if (index > 0 && IsNearPoint(index, p)) {
            // Again while too close, but not for ever: a crowded board takes the roomiest of the
            // tries.
            tb::Vector3 best = p;
            // Below any real distance, so the first try always becomes the best so far.
            float bestRoom = -1.0f;
            bool found = false;
            // The first pick is tried again here as try one, so 200 places are judged in all. The
            // pick made after the last try is never judged, and `best` replaces it.
            for (int tries = 0; tries < kPlaceTries; ++tries) {
                float room = std::numeric_limits<float>::max();
                for (int k = 0; k < index; ++k)
                    room = std::min(room, (placed_[static_cast<size_t>(k)] - p).Magnitude());
                if (room > bestRoom) {
                    bestRoom = room;
                    best = p;
                }
                if (!IsNearPoint(index, p)) {
                    found = true;
                    break;
                }
                p = pick();
            }
            if (!found) {
                ++fallbacks;
                p = best;
                tb::LogWarning("Game_42: no place 1.2 from the others for nail ", index, " in ", kPlaceTries,
                               " tries; it goes where there is most room (", bestRoom, ")");
            }
        }
        // Recorded even when the nail's reference is empty, so that index k in placed_ stays the
        // place of nail k.
        placed_.push_back(p);
        if (Rusty* nail = _rusties[i].Get()) {
            nail->Owner().SetActive(true);
            nail->OnReset(p);
        }
    }
    return fallbacks;
}

void HammerController::DumpFields(nlohmann::json& out) const {
    out["number"] = number;
    out["isTab"] = isTab;
    out["swapping"] = swapping_;
}

}  // namespace Game_42
