#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "toys/kit/ClassInstance.h"

namespace tb {
class AudioClip;
class AudioSource;
}  // namespace tb

namespace Boxing {

// The toy's sound player, reached class-wide: the first one made is `instance`, a later one
// destroys its own object as it wakes. The instance is weak, so a scene without one (or after its
// scene has gone) simply plays nothing.
class AudioManager : public tb::Component {
public:
    static inline toykit::ClassInstance<AudioManager> instance;

    // Set in the scene.
    tb::Ref<tb::AudioSource> Source;
    std::shared_ptr<tb::AudioClip> punch;

    void Awake() override;
    void OnDestroy() override;

    // Once, over whatever plays, when sound is on.
    void Play(const std::shared_ptr<tb::AudioClip>& clip);
};

}  // namespace Boxing
