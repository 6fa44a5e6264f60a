#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tb {
class AudioClip;
class AudioSource;
class Image;
}  // namespace tb

namespace Keyboard {

// The board's three switch sounds, one per button: swapSound(1..3) gives every key's source that
// clip; any other index changes nothing.
class ChangeSound : public tb::Component {
public:
    // Set in the scene.
    std::shared_ptr<tb::AudioClip> clip1;
    std::shared_ptr<tb::AudioClip> clip2;
    std::shared_ptr<tb::AudioClip> clip3;
    std::vector<tb::Ref<tb::AudioSource>> KeyS;
    // The buttons' pictures, lit for the switch in use and dimmed for the others (optional).
    std::vector<tb::Ref<tb::Image>> marks;

    void Start() override;
    void swapSound(int index);
    // The switch the keys have (1..3).
    int Selected() const { return selected_; }
    void DumpFields(nlohmann::json& out) const override;

private:
    void Mark() const;

    int selected_ = 1;
};

}  // namespace Keyboard
