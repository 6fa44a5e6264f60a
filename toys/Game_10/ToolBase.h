#pragma once

#include <vector>

#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "toys/Game_10/ToolType.h"
#include "toys/kit/ScenePress.h"

namespace tb {
class Collider;
class Transform;
}  // namespace tb

namespace Game_10 {

// The rack of dental tools (its children: the drill, the file, the pick). One tool at a time
// flies in for a case, follows the finger while it is held, and flies back to rest when the case
// is done. The file and the drill wear the dirt they rub; the pick knocks loose bits out.
class ToolBase : public SingletonComponent<ToolBase> {
public:
    static constexpr float kMoveSeconds = 0.5f;
    // Scale an item loses on each axis per physics step while a wearing tool rubs it.
    static constexpr float kWearPerStep = 0.01f;

    // Set in the scene.
    float _speedMove = 1.0f;
    tb::Vector3 _defaultPos;
    tb::Vector3 _defaultEuler;

    void OnSetup(ToolType toolType, tb::Vector3 posTools, tb::Quaternion euler);
    void OnComplete();

    // What the tool's trigger meets (ToolContact passes them on).
    void OnToolStay(tb::Collider& other);
    void OnToolEnter(tb::Collider& other);

    ToolType CurrentTool() const { return _currentTool; }
    tb::Transform* CurrentTransTool() const { return _currentTransTool.Get(); }
    bool IsInteractive() const { return isInteractive; }
    const std::vector<tb::Ref<tb::Transform>>& Tools() const { return toolsTran; }

    void Start() override;
    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void BecomeInteractive();

    ToolType _currentTool = ToolType::Tool_Khoan;
    tb::Ref<tb::Transform> _currentTransTool;
    std::vector<tb::Ref<tb::Transform>> toolsTran;
    bool isInteractive = false;
    tb::Vector3 posMouse;
    toykit::ScenePress press_;
};

}  // namespace Game_10
