#include <gtest/gtest.h>

#include "app/demos/KitGalleryEffects.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics2d/HingeJoint2D.h"
#include "platform/render/ParticleSystem.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace tamblo {
namespace {

// The gallery's exhibits run on their own: the hinges hold, the fireworks burst, the kit's sounds
// play one after another, and nothing complains on the way.
TEST(KitGalleryEffects, RunsItsExhibitsAndPlaysTheKitsSoundsInTurn) {
    tb::ScopedLogCapture logs;
    toykit::ToySceneHarness toy({.managers = false});
    toy.Load("kit-gallery-effects", BuildKitGalleryEffectsScene);
    toy.StepSeconds(3.0f);
    EXPECT_EQ(logs.Count(tb::LogLevel::Warning), 0u);
    EXPECT_EQ(logs.Count(tb::LogLevel::Error), 0u);

    int hinges = 0;
    for (auto* h : tb::FindObjectsOfType<tb::HingeJoint2D>()) {
        EXPECT_TRUE(h->IsConnected());
        ++hinges;
    }
    EXPECT_EQ(hinges, 2);
    tb::SceneObject* burst = tb::FindObject("Burst");
    ASSERT_TRUE(burst);
    EXPECT_GT(burst->GetComponent<tb::ParticleSystem>()->ParticleCount(), 0)
        << "rockets burst where they die";

    const tb::AudioRecord& record = tb::AudioSystem::Current()->Record();
    EXPECT_EQ(record.Count(tb::AudioRecordKind::OneShot, "clink"), 1u);
    EXPECT_EQ(record.Count(tb::AudioRecordKind::OneShot, "crash.china"), 1u);
}

}  // namespace
}  // namespace tamblo
