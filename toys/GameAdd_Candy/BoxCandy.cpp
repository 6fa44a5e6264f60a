/*
 * Opens a candy's box in timed steps and reports when its shape has been freed. OnInit gathers the
 * pieces first and starts the routine, which moves the lid away, shrinks the bottom and then calls
 * back; IsComplete later goes through the gathered pieces.
 */
#include "toys/GameAdd_Candy/BoxCandy.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "toys/GameAdd_Candy/CandyChallengeController.h"
#include "toys/GameAdd_Candy/Piece.h"

namespace GameAdd_Candy {

void BoxCandy::OnInit(std::function<void()> callBack) {
    pieces.clear();
    for (Piece* piece : GetComponentsInChildren<Piece>(true)) pieces.emplace_back(piece);
    StartRoutine(Open(std::move(callBack)));
}

tb::Routine BoxCandy::Open(std::function<void()> callBack) {
    if (tb::SceneObject* lid = _obj_Nap.Get()) {
        // Lifted toward the viewer, then slid away to the right.
        const tb::Vector3 p = lid->GetTransform().Position();
        tb::Tweens::Path(lid->GetTransform(), {{p.x, p.y, p.z - 2.0f}, {p.x + 8.0f, p.y, p.z - 2.0f}},
                         _timeAnim);
    }
    co_await tb::Seconds(_timeAnim);
    // Looked up again after the wait, as the object may have been destroyed meanwhile.
    if (tb::SceneObject* lid = _obj_Nap.Get()) lid->SetActive(false);
    if (tb::SceneObject* bottom = _obj_Day.Get()) {
        tb::Transform& t = bottom->GetTransform();
        tb::Tweens::Scale(t, 0.0f, _timeAnim);
        tb::Tweens::MoveZ(t, t.Position().z + 1.0f, _timeAnim);
    }
    co_await tb::Seconds(_timeAnim);
    if (tb::SceneObject* bottom = _obj_Day.Get()) bottom->SetActive(false);
    // The rest of the second: 1 - 2 * 0.125 = 0.75. _timeAnim must not exceed 0.5 for the total to
    // hold.
    co_await tb::Seconds(1.0f - 2.0f * _timeAnim);
    if (callBack) callBack();
}

void BoxCandy::IsComplete() {
    const CandyChallengeController* controller = CandyChallengeController::Current();
    // A candy already left behind must not report a completion.
    if (controller && !controller->IsCurrentLevel(&Owner())) return;
    for (const tb::Ref<Piece>& p : pieces) {
        const Piece* piece = p.Get();
        if (piece && !piece->IsPieceCenter && piece->Owner().ActiveSelf()) return;
    }
    if (CandyChallengeController::OnLevelComplete) CandyChallengeController::OnLevelComplete();
}

}  // namespace GameAdd_Candy
