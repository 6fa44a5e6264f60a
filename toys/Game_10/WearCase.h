#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "toys/Game_10/ICaseBase.h"

namespace tb {
class Transform;
}

namespace Game_10 {

// A case whose children are dirt worn down by a tool: done once every child's local x scale is at
// `doneScale` or below; reset to scale 1. The camera flies and turns to it.
class WearCase : public tb::Component, public ICaseBase {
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

    const std::vector<tb::Ref<tb::Transform>>& Children() const { return childTrans; }

protected:
    explicit WearCase(float doneScale) : doneScale_(doneScale) {}

private:
    float doneScale_;
    std::vector<tb::Ref<tb::Transform>> childTrans;
    bool isComplete = false;
};

}  // namespace Game_10
