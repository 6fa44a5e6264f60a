#include "toys/Game_28/FlowerGame.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "toys/Game_28/PetalScript.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/ToyFeedback.h"

namespace Game_28 {

void FlowerGame::SetNumberAll(int value) {
    numberAll_ = value;
    if (tb::Text* text = textAll.Get()) text->SetText(std::to_string(value));
}

void FlowerGame::Start() {
    lstTrans.clear();
    const tb::Transform& self = GetTransform();
    for (int i = 0; i < self.ChildCount(); ++i) {
        if (PetalScript* petal = self.GetChild(i)->GetComponent<PetalScript>()) lstTrans.emplace_back(petal);
    }
    numberPetal = static_cast<int>(lstTrans.size());
}

void FlowerGame::Update() {
    press_.Update();
    if (press_.Down()) {
        tb::RaycastHit hit;
        if (toykit::PointerPick::At(mainCamera.Get(), press_.Position(), rangeCheck, layerCheck, hit)) {
            tranActivities = hit.transform;
            rigid_ = toykit::PointerPick::Component<tb::Rigidbody>(hit);
            if (tb::Transform* t = tranActivities.Get()) rangeClick = -t->Position();
        }
    } else if (press_.Up()) {
        Pluck();
    }
    if (press_.Held()) {
        if (tb::Rigidbody* body = rigid_.Get()) {
            body->SetIsKinematic(false);
            body->MovePosition(-rangeClick);
        }
    }
}

void FlowerGame::Pluck() {
    tb::Transform* held = tranActivities.Get();
    PetalScript* petal = held ? held->GetComponent<PetalScript>() : nullptr;
    if (petal && petal->isDefault) {
        --numberPetal;
        SetNumberAll(numberAll_ + 1);
        toykit::ToyFeedback::PlayOneShot(audioSource.Get(), audioClip);
        petal->isDefault = false;
        if (fallenLayer >= 0) petal->Owner().SetLayer(fallenLayer);
        if (tb::Rigidbody* body = rigid_.Get()) body->SetUseGravity(true);
    }
    LetGo();
}

void FlowerGame::LetGo() {
    tranActivities = nullptr;
    rigid_ = nullptr;
}

void FlowerGame::CheckEnd() {
    if (numberPetal > 0) return;
    numberPetal = static_cast<int>(lstTrans.size());
    // A petal still held would be dragged back to where it was grabbed on the ground, and its
    // release would count as a pluck of the regrown petal.
    LetGo();
    for (const tb::Ref<PetalScript>& p : lstTrans) {
        if (PetalScript* petal = p.Get()) petal->Regrow();
    }
}

void FlowerGame::DumpFields(nlohmann::json& out) const {
    out["numberPetal"] = numberPetal;
    out["NumberAll"] = numberAll_;
    out["holding"] = static_cast<bool>(tranActivities);
}

}  // namespace Game_28
