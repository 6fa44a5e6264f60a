#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "toys/Game_10/ICaseBase.h"

namespace tb {
class Rigidbody;
}

namespace Game_10 {

// Bits of food stuck between the teeth, each on a kinematic body until the pick knocks it loose
// and it falls. Done once every bit has been let go.
class Teeth_Case_3 : public tb::Component, public ICaseBase {
public:
    // Set in the scene.
    tb::Vector3 posCamera;
    tb::Vector3 eulerCamera;
    tb::Vector3 posTools;
    tb::Vector3 eulerTools;

    bool OnComplete() override { return isComplete; }
    void OnReset() override;
    void OnSetup(CaseBaseParam caseBaseParam) override;
    void OnUpdate() override;

    void Awake() override;
    void DumpFields(nlohmann::json& out) const override;

    const std::vector<tb::Ref<tb::Rigidbody>>& Pieces() const { return childTrans; }

private:
    std::vector<tb::Ref<tb::Rigidbody>> childTrans;
    std::vector<tb::Vector3> defaultChildPos;
    std::vector<tb::Quaternion> defaultChildRot;
    bool isComplete = false;
};

}  // namespace Game_10
