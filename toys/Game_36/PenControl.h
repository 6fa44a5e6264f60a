#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"
#include "toys/kit/ScenePress.h"

namespace tb {
class AudioClip;
class AudioSource;
class Text;
class Transform;
}  // namespace tb

namespace Game_36 {

// A retractable ballpoint pen: every tap on the scene clicks it, the plunger jumping between its
// two heights in a tenth of a second with a click and a tap, and the label counts the click-outs.
// A tap while a click is moving is ignored.
class PenControl : public tb::Component {
public:
    // World positions of the plunger: out (the pen closed) and pressed in (the pen clicked out).
    static constexpr tb::Vector3 kClosed{-0.1158023f, 6.75f, 12.5f};
    static constexpr tb::Vector3 kOpen{-0.1158023f, 6.05f, 12.5f};
    static constexpr float kClickSeconds = 0.1f;

    // Set in the scene.
    tb::Ref<tb::Transform> tran;
    tb::Ref<tb::AudioSource> _audioSource;
    std::shared_ptr<tb::AudioClip> audioClip;
    tb::Ref<tb::Text> _txtNumber;
    // The ballpoint, which comes out of the nose as the plunger goes in (a picture of the click).
    tb::Ref<tb::Transform> tip;
    float tipTravel = 0.0f;

    int number = 0;
    bool isOpen = false;
    bool isChange = false;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void Clicked(bool wasOpen);

    toykit::ScenePress press_;
    tb::Vector3 tipRest_;
};

}  // namespace Game_36
