#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "toys/Game_10/ToolType.h"

namespace Game_10 {

// What a treatment case is given when it starts: the tool it is worked with and the camera that
// flies to it.
struct CaseBaseParam {
    ToolType typeSelect = ToolType::Tool_Khoan;
    tb::Ref<tb::Transform> cameraTrans;
};

}  // namespace Game_10
