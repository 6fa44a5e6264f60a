#pragma once

#include <optional>

#include "platform/math/Vector3.h"
#include "toys/Game_10/CaseBaseParam.h"

namespace tb {
class Component;
}

namespace Game_10 {

// How long the camera takes to reach a case's close-up.
inline constexpr float kCaseCameraSeconds = 0.75f;

// Flies the camera of `param` to `posCamera` (turning it to `eulerCamera` as well, when given) and,
// once it is there, brings the case's tool to `posTools` turned to `eulerTools`. Nothing is called
// once `owner` (the case) has gone.
void FlyToCase(tb::Component& owner, const CaseBaseParam& param, tb::Vector3 posCamera,
               std::optional<tb::Vector3> eulerCamera, tb::Vector3 posTools, tb::Vector3 eulerTools);

}  // namespace Game_10
