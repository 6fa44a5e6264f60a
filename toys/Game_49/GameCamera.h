#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "toys/kit/ClassInstance.h"

namespace tb {
class Transform;
}

namespace Game_49 {

// The table's camera, which gives a short shake when a star is collected and then stands again
// exactly where it was made.
class GameCamera : public tb::Component {
public:
    static inline toykit::ClassInstance<GameCamera> Instance;

    bool isShaking = false;
    // Seconds into the shake under way.
    float shakeTimer = 0;
    float shakeDuration = 0;
    float shakeFrequency = 0;
    float shakeBounds = 0;
    tb::Vector2 shakeStartDir;
    tb::Vector3 shakeOffset;
    tb::Vector3 initialPosition;
    tb::Ref<tb::Transform> tr;

    // Starts a shake from its beginning, also when one is under way.
    void Shake(float duration, float frequency, float bounds, tb::Vector2 direction);
    // The offset `t` seconds into a shake of these settings.
    static tb::Vector3 OffsetAt(float t, float duration, float frequency, float bounds,
                                tb::Vector2 direction);

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void DumpFields(nlohmann::json& out) const override;
};

}  // namespace Game_49
