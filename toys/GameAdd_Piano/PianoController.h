#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "toys/kit/ClassInstance.h"
#include "toys/kit/ScenePress.h"

namespace tb {
class AudioClip;
class AudioSource;
class SceneObject;
}  // namespace tb

namespace GameAdd_Piano {

class PianoButton;

// The piano's voice: every key's note goes out on one source, overlapping. It also lets every
// key go when the finger lifts, wherever the press began.
class PianoController : public tb::Component {
public:
    static inline toykit::ClassInstance<PianoController> instance;
    static PianoController* Instance() { return instance.Get(); }

    // Set in the scene: the object carrying the source, and the keys.
    tb::Ref<tb::SceneObject> _audio;
    std::vector<tb::Ref<PianoButton>> _keys;

    // Plays the note once over whatever still rings, when sound is on.
    void OnPlaySound(const std::shared_ptr<tb::AudioClip>& audioClip);
    // A press that began on the scene (not on the UI) is held; as of this frame's start.
    bool PressHeldOnScene() const { return press_.Held(); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    tb::Ref<tb::AudioSource> audioSource;
    toykit::ScenePress press_;
};

}  // namespace GameAdd_Piano
