#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "toys/Game_10/ICaseBase.h"

namespace tb {
class Transform;
}

namespace Game_10 {

// Three lumps of tartar on the front teeth, filed down. The camera only slides to it.
class Teeth_Case_1 : public tb::Component, public ICaseBase {
public:
    static constexpr float kDoneScale = 0.45f;

    // Set in the scene.
    tb::Vector3 posCamera;
    tb::Vector3 posTools;
    tb::Vector3 eulerTools;
    tb::Ref<tb::Transform> _obj_1;
    tb::Ref<tb::Transform> _obj_2;
    tb::Ref<tb::Transform> _obj_3;

    bool OnComplete() override { return isComplete; }
    void OnReset() override;
    void OnSetup(CaseBaseParam caseBaseParam) override;
    void OnUpdate() override;

    void Awake() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    tb::Vector3 lossyScale_1 = tb::Vector3::one();
    tb::Vector3 lossyScale_2 = tb::Vector3::one();
    tb::Vector3 lossyScale_3 = tb::Vector3::one();
    bool isComplete = false;
};

}  // namespace Game_10
