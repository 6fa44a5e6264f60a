/*
 * Runs the plucking of a flower whose petals are its child objects. A press picks a body under the
 * pointer, the frames that follow drive that body, and the release counts and plucks it if it is a
 * petal still in place. The held transform, its body and the grab position are set together on the
 * press and link these steps. CheckEnd grows the whole flower back once the count of remaining
 * petals has run out.
 */
#include "toys/Game_28/FlowerGame.h"

#include <limits>

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "toys/Game_28/PetalScript.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/ToyFeedback.h"
#include "toys/kit/ui/ToyCounter.h"

namespace Game_28 {

// Looks at direct children only and starts the list afresh, so a second call does not count petals
// twice. The last line sets the total to itself to bring the label up to date.
void FlowerGame::Start() {
    lstTrans.clear();
    const tb::Transform& t = GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        if (PetalScript* petal = t.GetChild(i)->GetComponent<PetalScript>()) lstTrans.emplace_back(petal);
    }
    numberPetal = static_cast<int>(lstTrans.size());
    if (lstTrans.empty()) tb::LogError("Game_28: the flower has no petals");
    if (!audioClip) tb::LogError("Game_28: the flower has no pluck sound; petals fall silently");
    SetNumberAll(numberAll_);
}

void FlowerGame::Update() {
    // The press state has to be refreshed before it is asked about anything in this frame.
    press_.Update();
    if (press_.Down()) {
        tb::RaycastHit hit;
        if (toykit::PointerPick::At(mainCamera.Get(), press_.Position(), rangeCheck, layerCheck, hit)) {
            tb::Transform* t = hit.transform.Get();
            tb::Rigidbody* body = t ? t->GetComponent<tb::Rigidbody>() : nullptr;
            // Only a body can be held where it was grabbed; anything else on the layer is ignored.
            if (body) {
                tranActivities = t;
                rigid_ = body;
                // Stored negated and negated again when used below: a petal grabbed at (1, 2, 0)
                // is kept as (-1, -2, 0) and driven to (1, 2, 0).
                rangeClick = -t->Position();
            }
        }
    } else if (press_.Up()) {
        PetalScript* petal = Held();
        // Anything without a petal script gives null here, and a petal that is no longer in its
        // default state is let go without being counted again.
        if (petal && petal->isDefault) {
            --numberPetal;
            // The total stays at the largest int instead of overflowing, which is undefined for
            // signed numbers.
            SetNumberAll(numberAll_ == std::numeric_limits<int>::max() ? numberAll_ : numberAll_ + 1);
            toykit::ToyFeedback::PlayOneShot(audioSource.Get(), audioClip);
            petal->Pluck();
        }
        LetGo();
    }
    if (press_.Held()) {
        if (tb::Rigidbody* body = rigid_.Get()) {
            body->SetIsKinematic(false);
            body->MovePosition(-rangeClick);
        }
    }
}

void FlowerGame::CheckEnd() {
    // A flower without petals also has a count of 0; the second test keeps it from regrowing on
    // each call.
    if (numberPetal > 0 || lstTrans.empty()) return;
    numberPetal = static_cast<int>(lstTrans.size());
    // A fallen petal still held would be dragged from the flower back to where it was grabbed on
    // the next held frame, and its release would count as a pluck.
    LetGo();
    for (const tb::Ref<PetalScript>& petal : lstTrans) {
        if (PetalScript* p = petal.Get()) p->Regrow();
    }
    ++regrowths_;
}

// The number is kept even when there is no label to show it.
void FlowerGame::SetNumberAll(int value) {
    numberAll_ = value;
    if (toykit::ToyCounter* label = textAll.Get()) label->Set(value);
}

PetalScript* FlowerGame::Held() const {
    const tb::Transform* t = tranActivities.Get();
    return t ? t->GetComponent<PetalScript>() : nullptr;
}

void FlowerGame::LetGo() {
    tranActivities = nullptr;
    rigid_ = nullptr;
}

void FlowerGame::DumpFields(nlohmann::json& out) const {
    out["numberPetal"] = numberPetal;
    out["NumberAll"] = numberAll_;
    out["holding"] = static_cast<bool>(tranActivities);
    out["regrowths"] = regrowths_;
}

}  // namespace Game_28
