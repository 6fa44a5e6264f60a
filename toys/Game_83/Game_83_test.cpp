/*
 * Plays the built scene through touches and clicks and checks how the money gun answers. The
 * fixture loads the toy before each test, and its helpers look the controller up on every call, so
 * they read its present state. Aim is judged on the screen: the gun's line of fire is projected
 * back through the camera and must land within half a pixel of the finger. The last test loads its
 * own scene without skins, so it holds a harness of its own.
 */
#include <gtest/gtest.h>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "toys/Game_83/Game83_GunMoney.h"
#include "toys/Game_83/Scene.h"
#include "toys/Game_83/Tour.h"
#include "toys/kit/testing/OverlayPanel.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_83 {
namespace {

using tb::Vector2;
using tb::Vector3;

class MoneyGunTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void SetUp() override { toy.Load("Game_83", BuildScene); }
    Game83_GunMoney& Gun() { return *tb::FindObjectOfType<Game83_GunMoney>(); }
    tb::Transform& Aimed() { return *Gun()._tranControl; }
    bool Spraying() { return Gun()._parMoney->IsPlaying(); }
    bool Whirring() { return Gun()._audioSource->IsPlaying(); }
    // Where the gun's line of fire crosses the aim depth, as the camera shows it.
    Vector2 AimOnScreen() {
        const tb::Camera& camera = *Gun()._mainCamera;
        const Vector3 from = Aimed().Position(), along = Aimed().Forward();
        // A screen point's z is its depth before the camera, which changes evenly along a line.
        // With the gun at depth 4 and a point one unit ahead at 4.8, an aim depth of 10 is reached
        // (10 - 4) / 0.8 = 7.5 units along. The gun must not point straight across the view, or d1
        // - d0 would be zero.
        const float d0 = camera.WorldToScreenPoint(from).z, d1 = camera.WorldToScreenPoint(from + along).z;
        const Vector3 s = camera.WorldToScreenPoint(from + along * ((Gun()._depth - d0) / (d1 - d0)));
        return {s.x, s.y};
    }
    // The part is the name of a child of "Gun", and it must carry a renderer with a material.
    std::shared_ptr<tb::Texture> Skin(const char* part) {
        return tb::FindObject(std::string("Gun/") + part)
            ->GetComponent<tb::MeshRenderer>()
            ->SharedMaterial()
            ->MainTexture();
    }
};

TEST_F(MoneyGunTest, TheGunAimsAtTheFingerFromTheFrameAfterItLandsAndSpraysUntilItLifts) {
    const tb::Quaternion rest = Aimed().Rotation();
    toy.PressAt({400, 700});
    EXPECT_TRUE(Spraying());
    EXPECT_TRUE(Whirring());
    EXPECT_LT(tb::Quaternion::Angle(Aimed().Rotation(), rest), 1e-3f) << "no turn on the frame it lands";
    // The first point is where the finger already rests, so holding still must be enough to aim.
    for (const Vector2 p : {Vector2(400, 700), Vector2(120, 820), Vector2(480, 420)}) {
        toy.DragTo(p);
        const Vector2 aim = AimOnScreen();
        EXPECT_NEAR(aim.x, p.x, 0.5f);
        EXPECT_NEAR(aim.y, p.y, 0.5f);
    }
    toy.StepSeconds(1.0f);
    const int flying = Gun()._parMoney->ParticleCount();
    // At 20 notes a second about 20 are out by now, and none has reached the shortest lifetime of
    // 2.6 s; 15 leaves some slack.
    EXPECT_GT(flying, 15);
    toy.Release();
    EXPECT_FALSE(Spraying());
    EXPECT_FALSE(Whirring());
    // Longer than the longest note lifetime, 3.4 s, so even a note thrown on the last frame is
    // gone.
    toy.StepSeconds(4.0f);
    EXPECT_EQ(Gun()._parMoney->ParticleCount(), 0) << "the notes in the air land and go";
}

TEST_F(MoneyGunTest, APressOnTheOverlayNeitherSpraysNorAimsAndSlidingOntoItOnlyStopsTheAim) {
    tb::SceneObject& panel = toykit::AddOverlayPanel();
    const Vector2 onPanel = toy.ScreenPointOf(panel);
    const tb::Quaternion rest = Aimed().Rotation();
    toy.PressAt(onPanel);
    toy.DragTo(onPanel + Vector2(5, 0));
    // The finger is now over the open scene, yet a press that began on the panel still counts for
    // nothing.
    toy.DragTo({300, 500});
    EXPECT_FALSE(Spraying());
    EXPECT_LT(tb::Quaternion::Angle(Aimed().Rotation(), rest), 1e-3f);
    toy.Release();

    // The same open point, this time as the start of a press, does spray.
    toy.PressAt({300, 500});
    toy.DragTo({280, 520});
    const tb::Quaternion aimed = Aimed().Rotation();
    toy.DragTo(onPanel);
    toy.DragTo(onPanel + Vector2(10, 0));
    EXPECT_LT(tb::Quaternion::Angle(Aimed().Rotation(), aimed), 1e-3f) << "no aim over a button";
    EXPECT_TRUE(Spraying());
    EXPECT_TRUE(Whirring());
    toy.Release();
    EXPECT_FALSE(Spraying());
}

TEST_F(MoneyGunTest, EverySprayIsHeardFromItsStartAndIsSilentWithSoundOff) {
    toy.PressAt({300, 600});
    // Long enough that a clip carrying on from where it stopped would fail the 0.05 s limit below.
    toy.StepSeconds(0.6f);
    toy.Release();
    toy.PressAt({300, 600});
    EXPECT_LT(Gun()._audioSource->Time(), 0.05f);
    toy.Release();
    toy.Settings()->SetIsSoundOn(false);
    toy.PressAt({300, 600});
    // Sound off mutes the source and leaves the notes flying.
    EXPECT_TRUE(Spraying());
    EXPECT_TRUE(Gun()._audioSource->Mute());
    toy.Release();
}

TEST_F(MoneyGunTest, TheSkinPaintsTheShellOnlyAndCyclesFromTheLastBackToTheFirst) {
    const std::vector<std::shared_ptr<tb::Texture>> skins = Gun()._gunTexture;
    ASSERT_EQ(skins.size(), 3u);
    const std::shared_ptr<tb::Texture> trim = Skin("Trim");
    // The gun starts on skin 0, so the first click gives 1 and the third wraps round to 0.
    for (size_t click : {1u, 2u, 0u}) {
        ASSERT_TRUE(toy.Click("ToyCanvas/Tray/Skin"));
        EXPECT_EQ(Gun()._currentGunTexture, static_cast<int>(click));
        EXPECT_EQ(Skin("Skin"), skins[click]);
    }
    EXPECT_EQ(Skin("Trim"), trim);
    Gun()._currentGunTexture = 7;  // out of range, as scene data could leave it
    Gun().OnChangeGunTexture();
    // (7 + 1) % 3 = 2.
    EXPECT_EQ(Gun()._currentGunTexture, 2);
}

TEST_F(MoneyGunTest, ANoteButtonChangesThePictureOfEveryNote) {
    const std::shared_ptr<tb::Texture> first = Gun()._maPar->MainTexture();
    ASSERT_TRUE(toy.Click("ToyCanvas/Tray/Note_2"));
    const std::shared_ptr<tb::Texture> purple = Gun()._maPar->MainTexture();
    EXPECT_NE(purple, first);
    // The particle system shares the controller's material, so swapping one texture reaches every
    // note.
    EXPECT_EQ(Gun()._parMoney->SharedMaterial()->MainTexture(), purple);
    ASSERT_TRUE(toy.Click("ToyCanvas/Tray/Note_0"));
    // This compares pointers: the scene asks for the first note's picture twice, once for the
    // material and once for the button, and both must yield the same texture.
    EXPECT_EQ(Gun()._maPar->MainTexture(), first);
}

TEST_F(MoneyGunTest, TheTourSpraysAndLeavesTheGunAimedWhereTheFingerLifted) {
    ASSERT_TRUE(toy.Play(toykit::WithoutScreenshots(kTour)));
    EXPECT_FALSE(Spraying());
    // The skin index and the point below follow from the tour's script, so they change with it.
    EXPECT_EQ(Gun()._currentGunTexture, 2);
    const Vector2 aim = AimOnScreen();
    EXPECT_NEAR(aim.x, 330.0f, 0.5f);
    EXPECT_NEAR(aim.y, 690.0f, 0.5f);
}

TEST(MoneyGunScene, WithoutSkinsTheGunSaysSoAndStillSpraysAndAims) {
    toykit::ToySceneHarness toy;
    // Set up before the load, because the missing skin is logged when the controller starts.
    tb::ScopedLogCapture log;
    toy.Load("Game_83", [](tb::Scene&) { BuildGun({.skins = false}); });
    EXPECT_TRUE(log.Contains("no gun skin 0 among 0"));
    ASSERT_TRUE(toy.Click("ToyCanvas/Tray/Skin"));
    EXPECT_TRUE(log.Contains("no skins to cycle"));
    Game83_GunMoney& gun = *tb::FindObjectOfType<Game83_GunMoney>();
    // With no skins the click returns before it touches the index.
    EXPECT_EQ(gun._currentGunTexture, 0);
    const tb::Quaternion rest = gun._tranControl->Rotation();
    toy.PressAt({200, 600});
    toy.DragTo({220, 640});
    EXPECT_TRUE(gun._parMoney->IsPlaying());
    EXPECT_GT(tb::Quaternion::Angle(gun._tranControl->Rotation(), rest), 1.0f);
}

}  // namespace
}  // namespace Game_83
