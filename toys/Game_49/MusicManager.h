#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "toys/kit/ClassInstance.h"

namespace tb {
class AudioClip;
class AudioSource;
}  // namespace tb

namespace Game_49 {

// The table's sounds on two sources: the flippers' and the ball's. A new sound on a source cuts
// the one before it, as a pinball machine's coils and bells do.
class MusicManager : public tb::Component {
public:
    static inline toykit::ClassInstance<MusicManager> Instance;

    // Set in the scene.
    std::shared_ptr<tb::AudioClip> audioClipGameFlipper, audioClipGameBumper, audioClipGameStarCollect;
    tb::Ref<tb::AudioSource> audioSourceFlipper, audioSourceBall;

    void PlayFlipperUp();
    void PlayBumper();
    void PlayStarCollect();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Game_49
