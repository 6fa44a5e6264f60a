/*
 * Starts the camera's move to a case and chains the tool's arrival to the end of that move. The
 * turn, when asked for, runs beside it for the same time and triggers nothing.
 */
#include "toys/Game_10/CaseFlight.h"

#include "platform/engine/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "toys/Game_10/ToolBase.h"
#include "toys/kit/Weak.h"

namespace Game_10 {

void FlyToCase(tb::Component& owner, const CaseBaseParam& param, tb::Vector3 posCamera,
               std::optional<tb::Vector3> eulerCamera, tb::Vector3 posTools, tb::Vector3 eulerTools) {
    tb::Transform* camera = param.cameraTrans.Get();
    const ToolType tool = param.typeSelect;
    // The pose is captured by value because the callback runs after this function has returned.
    auto bringTool = toykit::Weak(&owner, [tool, posTools, eulerTools] {
        if (ToolBase* tools = ToolBase::Instance())
            tools->OnSetup(tool, posTools, tb::Quaternion::Euler(eulerTools));
    });
    if (!camera) {
        // With no camera there is no flight to wait for, so the tool comes at once.
        bringTool();
        return;
    }
    tb::Tweens::Kill(camera);
    tb::Tweens::Move(*camera, posCamera, kCaseCameraSeconds).OnComplete(bringTool);
    if (eulerCamera) tb::Tweens::Rotate(*camera, *eulerCamera, kCaseCameraSeconds);
}

}  // namespace Game_10
