/*
 * Runs the effect player against an offline audio system and counts the one-shots that the system
 * recorded. One object carries both the source and the player, as wired in SetUp; the settings
 * manager from Boot supplies the switch.
 */
#include "core/settings/SoundBase.h"

#include <gtest/gtest.h>

#include "core/testing/CoreTest.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

namespace {

class SoundBaseTest : public CoreTest {
protected:
    SoundBase* sound = nullptr;
    tb::AudioSource* source = nullptr;
    // At the default 48000 Hz, 4800 mono samples last 0.1 s.
    std::shared_ptr<tb::AudioClip> pop = tb::AudioClip::Create("pop", std::vector<float>(4800, 0.1f));

    void SetUp() override {
        tb::AudioSystem::Install(*engine, tb::AudioSystemOptions{tb::AudioOutput::Offline});
        Boot();
        tb::SceneObject* o = tb::SceneObject::Create("SoundBase");
        source = o->AddComponent<tb::AudioSource>();
        sound = o->AddComponent<SoundBase>();
        sound->m_audioSource = source;
    }
    // Filters by clip name as well as kind, so only plays of the test clip count.
    size_t OneShots() const { return tb::AudioSystem::Current()->Record().Count(tb::AudioRecordKind::OneShot, "pop"); }
};

TEST_F(SoundBaseTest, PlaysOverlappingOneShotsWhileSoundIsOn) {
    sound->Play_Audio_Effect(pop);
    sound->Play_Audio_Effect(pop);
    EXPECT_EQ(OneShots(), 2u);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(SoundBaseTest, SoundOffPlaysNothingAndLeavesTheSourceAlone) {
    settings->SetIsSoundOn(false);
    sound->Play_Audio_Effect(pop);
    EXPECT_EQ(OneShots(), 0u);
    // The source must not have been started at all, which the one-shot count alone would not show.
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
