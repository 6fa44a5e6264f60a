#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "toys/kit/ScenePress.h"

namespace tb {
class AudioSource;
class Transform;
}  // namespace tb

namespace Game_92 {

// The hair clipper: a tap anywhere on the scene slides its switch on or off. Each frame the switch
// and the motor's buzz are brought into line with `isOn`, read against whether the buzz is
// playing, so a buzz that stops by itself is started again while the clipper is on.
class Game_92_MayCatToc : public tb::Component {
public:
    bool isOn = false;

    // Set in the scene.
    tb::Ref<tb::AudioSource> audioSource;
    tb::Ref<tb::Transform> button;
    tb::Vector3 posOff;
    tb::Vector3 posOn;
    // The comb blade, which trembles while the motor runs (a picture of it only).
    tb::Ref<tb::Transform> blade;

    static constexpr float kSlideSeconds = 0.1f;

    void Start() override;
    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void Slide(tb::Vector3 to);
    void Tremble();

    toykit::ScenePress press_;
    tb::Vector3 bladeRest_;
    // Without a buzz (bad scene data) the switch's own state stands in for "playing".
    bool shownOn_ = false;
};

}  // namespace Game_92
