#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace tb {
class AudioClip;
}

namespace Game_21 {

// A prop of the crushing room. It answers "Crushing" once: it squashes flat with a crunch and a
// spray of bits, counts itself off the room's set and, a moment later, removes itself, so props
// never pile up on the points the next set is placed at.
class CrushProp : public tb::Component {
public:
    static constexpr float kSquashSeconds = 0.12f;
    // Gone well before the next set (2 s after the last crush).
    static constexpr float kRemoveSeconds = 1.0f;

    // Set in the scene.
    // The crushed scale, as a share of the prop's own.
    tb::Vector3 squash{1.3f, 0.2f, 1.3f};
    std::vector<std::shared_ptr<tb::AudioClip>> crunch;
    tb::Color debrisColor = tb::Color::white();
    int debrisCount = 24;

    bool Crushed() const { return crushed_; }

    void Awake() override;

private:
    void Crushing();

    bool crushed_ = false;
};

}  // namespace Game_21
