/*
 * Puts the guard, startup and sound components on a toy in that fixed order and returns plain
 * pointers to them.
 */
#include "toys/kit/ToyChassis.h"

#include "platform/engine/SceneObject.h"
#include "toys/kit/GlobalStateGuard.h"
#include "toys/kit/SoundSwitchFollower.h"
#include "toys/kit/ToyStartup.h"

namespace toykit {

ToyChassis AddToyChassis(tb::SceneObject& toy, std::vector<tb::Ref<tb::AudioSource>> sources,
                         std::vector<tb::Ref<tb::AudioSource>> loops) {
    ToyChassis chassis;
    chassis.guard = toy.AddComponent<GlobalStateGuard>();
    chassis.startup = toy.AddComponent<ToyStartup>();
    chassis.sound = toy.AddComponent<SoundSwitchFollower>();
    // The lists are handed over only after the component is added, so nothing that runs inside
    // AddComponent can see them yet.
    chassis.sound->sources = std::move(sources);
    chassis.sound->loops = std::move(loops);
    return chassis;
}

}  // namespace toykit
