#pragma once

#include <memory>
#include <vector>

#include "core/pattern/SingletonComponent.h"
#include "platform/engine/Ref.h"

namespace tb {
class AudioClip;
class AudioSource;
class CanvasGroup;
class Material;
}  // namespace tb

namespace toykit {
class ToyCounter;
}

namespace Game_67 {

class ColorItem;

// The colour strip: a row of swatches in one colour's ramp, shuffled; the player drags them into
// light-to-dark order, and each solved strip scores a point and a new one comes two seconds later.
// The swatches are the children of this object.
class ColorController : public SingletonComponent<ColorController> {
public:
    // Set in the scene.
    tb::Ref<tb::CanvasGroup> canvasGroup;
    tb::Ref<toykit::ToyCounter> numberText;
    tb::Ref<tb::AudioSource> audioSource;
    std::shared_ptr<tb::AudioClip> audioComplete;
    // The toy's own: a swatch picked up and put down.
    std::shared_ptr<tb::AudioClip> audioPick, audioDrop;
    // In solved order.
    std::vector<tb::Ref<ColorItem>> colorItems;
    std::shared_ptr<tb::Material> ma_Gradient;
    int number = 0;

    // The ramp steps as if the strip had this many swatches.
    static constexpr int kRampSteps = 7;
    static constexpr float kNextStripSeconds = 2.0f;

    void OnReset();
    // Solved when the swatches stand in list order, counted among themselves.
    bool CheckComplete();
    void OnPick();
    void OnDrop();
    bool InputOn() const;

    void Start() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void SetInput(bool on);
};

}  // namespace Game_67
