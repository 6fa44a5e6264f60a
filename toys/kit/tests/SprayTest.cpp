/*
 * Runs a Spray that joins a looping sound to a particle system through start, hold, stop and a
 * second start. It checks that stopping ends the sound and the emission but leaves flying
 * particles alone, and that a new start plays the sound from its beginning.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/Synth.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "toys/kit/Spray.h"
#include "toys/kit/build/SoundSource.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace toykit {
namespace {

TEST(Spray, EverySprayIsHeardFromItsStartAndItsParticlesFinishTheirFlight) {
    ToySceneHarness toy;
    Spray spray;
    toy.Load("spray", [&](tb::Scene&) {
        tb::SceneObject* gun = tb::SceneObject::Create("Gun");
        spray.sound = AddSoundSource(*gun, tb::Synth::Whirr({.seconds = 2.0f}), {.loop = true});
        spray.particles = gun->AddComponent<tb::ParticleSystem>();
        // Keeps the system from starting with the scene, so the particles counted below come from
        // the spray's own start.
        spray.particles->playOnAwake = false;
        spray.particles->rateOverTime = 60.0f;
        spray.particles->startLifetime = 2.0f;
    });
    spray.Start();
    toy.StepSeconds(0.5f);
    EXPECT_TRUE(spray.Emitting());
    spray.Emit();  // a held frame does not restart anything
    EXPECT_GT(spray.sound->Time(), 0.4f);
    spray.Stop();
    const int flying = spray.particles->ParticleCount();
    // Half a second at 60 a second is about 30 particles, none yet near the 2 s lifetime; 20
    // leaves room for frame rounding.
    EXPECT_GT(flying, 20);
    EXPECT_FALSE(spray.sound->IsPlaying());
    EXPECT_FALSE(spray.Emitting());
    toy.StepSeconds(0.2f);
    // The oldest particle is now about 0.7 s old, so an equal count means none was added and none
    // cut short.
    EXPECT_EQ(spray.particles->ParticleCount(), flying) << "the notes in the air fly on";
    spray.Start();
    EXPECT_LT(spray.sound->Time(), 0.05f) << "a paused loop played again would resume mid-way";
    EXPECT_TRUE(spray.sound->IsPlaying());
}

TEST(Spray, WithoutParticlesOrSoundItDoesNothing) {
    Spray spray;
    spray.Start();
    spray.Emit();
    spray.Stop();
    EXPECT_FALSE(spray.Emitting());
}

}  // namespace
}  // namespace toykit
