#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "toys/kit/ClassInstance.h"

namespace tb {
class AudioClip;
class AudioSource;
}  // namespace tb

namespace Game_Piano {

class Game_1_PianoNode;

// The flat piano's voice: every key's note on one source, overlapping. It also lets go every key
// a finger (or the mouse) held when it lifts, wherever its press began.
class Game_1_PianoController : public tb::Component {
public:
    static inline toykit::ClassInstance<Game_1_PianoController> instance;
    static Game_1_PianoController* Instance() { return instance.Get(); }

    // Set in the scene.
    tb::Ref<tb::AudioSource> _audioEffect;
    std::vector<tb::Ref<Game_1_PianoNode>> _nodes;

    // Plays the note once, when sound is on.
    void OnPlaySound(const std::shared_ptr<tb::AudioClip>& audioClip);
    void LiftPointer(int pointerId);

    void Start() override;
    void OnDestroy() override;
};

}  // namespace Game_Piano
