/*
 * Keeps a table of glassware in play: lays a set, shatters what a tap lands on, sounds the breaks
 * and clears old pieces. A break reaches OnBroken through RoomPiece's PostSplit handler, and
 * shatterNext_, raised by Update just around the Shatter message, picks the clip. Update also runs
 * Tidy about four times a second, and Tidy calls Lay once nothing is left under props.
 */
#include "toys/Game_55/GlassRoom.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/shatter/ShatterToolASMR.h"

namespace Game_55 {

void RoomPiece::Awake() {
    bornAt = tb::Time::time();
    RegisterMessage("PostSplit", [this](const std::any&) {
        if (GlassRoom* r = room.Get()) r->OnBroken(false);
    });
}

void RoomPiece::Start() {
    // LayTable sets original after AddComponent returns, so it is read here and not in Awake,
    // where it could still hold its default.
    if (original) return;
    if (auto* body = GetComponent<tb::Rigidbody>()) body->SetIsKinematic(false);
}

void GlassRoom::OnEnable() {
    if (props && props->ChildCount() == 0) Lay();
}

void GlassRoom::OnBroken(bool) {
    toykit::ToyFeedback::PlayOneShot(audioSource.Get(), shatterNext_ ? clipShatter : clipCut);
    toykit::ToyFeedback::HapticTap();
    // Cleared by the first report, so one tap plays clipShatter at most once.
    shatterNext_ = false;
}

void GlassRoom::Update() {
    // A tap shatters what it lands on; a stroke is MouseSplit's.
    if (tb::Input::PointerDown()) {
        pressed_ = !tb::Input::IsPointerOverUI();
        pressAt_ = tb::Input::PointerPosition();
    }
    if (tb::Input::PointerUp() && pressed_) {
        pressed_ = false;
        const tb::Vector3 at = tb::Input::PointerPosition();
        tb::RaycastHit hit;
        // With tapPixels at 6, a release 3 across and 4 up from the press is 5 pixels away and
        // counts as a tap; 6 or more does not.
        if (camera && tb::Vector2::Distance(at, pressAt_) < tapPixels &&
            tb::Physics::RaycastFromScreen(*camera, at, 100.0f, hit)) {
            tb::Transform* t = hit.transform.Get();
            if (t && t->GetComponent<ShatterToolASMR>()) {
                shatterNext_ = true;
                t->Owner().SendMessage("Shatter", hit.point, tb::SendMessageOptions::DontRequireReceiver);
                // Lowered even if no PostSplit came, or the next cut would sound like a shatter.
                shatterNext_ = false;
            }
        }
    }
    if (tb::Time::time() >= nextTidy_) {
        nextTidy_ = tb::Time::time() + 0.25f;
        Tidy();
    }
}

void GlassRoom::Tidy() {
    tb::Transform* holder = props.Get();
    if (!holder) return;
    std::vector<RoomPiece*> pieces;
    bool anyLeft = false;
    for (RoomPiece* p : holder->GetComponentsInChildren<RoomPiece>(true)) {
        // An object waiting to be destroyed can still be listed; counting it would hold back the
        // next Lay.
        if (p->Owner().IsDestroyPending()) continue;
        // Set before the tests below, so uncut glassware and pieces destroyed in this pass both
        // put off the new set.
        anyLeft = true;
        if (p->original) continue;
        const bool fell = p->GetTransform().Position().y < floorY;
        if (fell || tb::Time::time() - p->bornAt > pieceSeconds) {
            tb::Destroy(&p->Owner());
            continue;
        }
        pieces.push_back(p);
    }
    if (static_cast<int>(pieces.size()) > maxPieces) {
        std::sort(pieces.begin(), pieces.end(),
                  [](const RoomPiece* a, const RoomPiece* b) { return a->bornAt < b->bornAt; });
        // With 43 pieces and a limit of 40, the three earliest go. The size test above keeps this
        // unsigned subtraction from wrapping.
        for (size_t i = 0; i < pieces.size() - static_cast<size_t>(maxPieces); ++i)
            tb::Destroy(&pieces[i]->Owner());
    }
    if (!anyLeft) Lay();
}

void GlassRoom::Lay() {
    tb::Transform* holder = props.Get();
    if (!holder || !stock) return;
    ++laid_;
    stock(*holder);
    // Each piece of glassware grows in from nothing, so a new set reads as arriving. Its collider
    // waits for the full size: the physics builds a convex hull again at every change of scale,
    // which made each frame of the growth 3-6 ms.
    for (int i = 0; i < holder->ChildCount(); ++i) {
        tb::Transform* t = holder->GetChild(i);
        // Read before shrinking, as it is the size the tween returns to.
        const tb::Vector3 scale = t->LocalScale();
        t->SetLocalScale(scale * 0.01f);
        tb::Ref<tb::MeshCollider> collider(t->Owner().GetComponent<tb::MeshCollider>());
        if (collider) collider->SetEnabled(false);
        // The third child (i = 2) starts after 0.16 s and is full size at 0.51 s.
        tb::Tweens::Scale(*t, scale, 0.35f)
            .SetEase(tb::Ease::OutBack)
            .SetDelay(0.08f * static_cast<float>(i))
            .OnComplete([collider] {
                if (tb::MeshCollider* c = collider.Get()) c->SetEnabled(true);
            });
    }
}

void GlassRoom::DumpFields(nlohmann::json& out) const {
    out["laid"] = laid_;
    out["pieces"] = props ? props->ChildCount() : 0;
}

}  // namespace Game_55
