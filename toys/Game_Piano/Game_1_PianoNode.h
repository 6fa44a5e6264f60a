#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/ui/UiBehaviour.h"

namespace tb {
class AudioClip;
class Image;
class UiSprite;
}  // namespace tb

namespace Game_Piano {

// One flat key: a finger that presses it or slides onto it shows the pressed picture and plays
// the note; the key comes back up once every finger on it has slid off or lifted. Each finger
// (and the mouse) is its own, so several can play at once.
class Game_1_PianoNode : public tb::UiBehaviour {
public:
    // Set in the scene.
    std::shared_ptr<tb::UiSprite> _defaultnode, _pressnode;
    tb::Ref<tb::Image> _imageNode;
    std::shared_ptr<tb::AudioClip> _clipNode;

    uint32_t HandledEvents() const override {
        return tb::UiEventEnter | tb::UiEventExit | tb::UiEventDown | tb::UiEventUp;
    }
    void OnPointerEnter(tb::PointerEventData& data) override;
    void OnPointerExit(tb::PointerEventData& data) override;
    void OnPointerDown(tb::PointerEventData& data) override;
    void OnPointerUp(tb::PointerEventData& data) override;

    void Release(int pointerId);
    bool Pressed() const { return !holders_.empty(); }

    void OnDisable() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    void Press(int pointerId);
    void Show(bool pressed);

    std::vector<int> holders_;
};

}  // namespace Game_Piano
