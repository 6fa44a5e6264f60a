#include <gtest/gtest.h>

#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Random.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "toys/FireExti/Flame.h"
#include "toys/FireExti/GameController.h"
#include "toys/FireExti/MoveEx.h"
#include "toys/FireExti/Scene.h"
#include "toys/FireExti/Tour.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"
#include "toys/kit/ui/ToyCounter.h"

namespace FireExti {
namespace {

using tb::Vector2;
using tb::Vector3;

TEST(FireAreas, TheScreensShapePicksTheAreasOfTheFiresAndTheNozzle) {
    const struct {
        float aspect;
        bool tablet;
    } cases[] = {{1.2f, false}, {1.33f, true}, {1.7f, true}, {2.2f, false}};
    for (const auto& c : cases) EXPECT_EQ(GameController::IsTablet(c.aspect), c.tablet) << c.aspect;
    const GameController::Area fires[] = {GameController::FireArea(false), GameController::FireArea(true)};
    const GameController::Area nozzle[] = {GameController::NozzleArea(false),
                                           GameController::NozzleArea(true)};
    EXPECT_EQ(fires[0].xMin, -0.5f);
    EXPECT_EQ(fires[0].xMax, 0.6f);
    EXPECT_EQ(fires[0].yMax, 1.5f);
    EXPECT_EQ(fires[1].xMin, -1.0f);
    EXPECT_EQ(fires[1].xMax, 1.0f);
    EXPECT_EQ(fires[1].yMax, 1.55f);
    EXPECT_EQ(fires[0].yMin, -0.7f);
    EXPECT_EQ(fires[1].yMin, -0.7f);
    EXPECT_EQ(nozzle[0].xMin, -0.35f);
    EXPECT_EQ(nozzle[0].xMax, 0.4f);
    EXPECT_EQ(nozzle[0].yMin, 0.215f);
    EXPECT_EQ(nozzle[1].xMin, -0.6f);
    EXPECT_EQ(nozzle[1].xMax, 0.65f);
    EXPECT_EQ(nozzle[1].yMin, 0.138f);
    EXPECT_EQ(nozzle[0].yMax, 1.72f);
    EXPECT_EQ(nozzle[1].yMax, 1.72f);
}

class ExtinguisherTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void Load(ExtinguisherOptions options = {}) {
        tb::Random::InitState(4);
        toy.Load("FireExti", [=](tb::Scene&) { BuildExtinguisher(options); });
    }
    GameController& Game() { return *GameController::Instance.Get(); }
    MoveEx& Nozzle() { return *tb::FindObjectOfType<MoveEx>(); }
    std::vector<Flame*> Burning() { return tb::FindObjectsOfType<Flame>(); }
    // Moves every fire burning to where the spray meets the wall.
    void IntoTheSpray() {
        const Vector3 n = Nozzle().GetTransform().Position();
        for (Flame* f : Burning())
            f->GetTransform().SetPosition({n.x, n.y - 0.6f, GameController::kWallDepth});
        toy.Step();
    }
    float Multiplier(Flame& f) { return f.GetComponent<tb::ParticleSystem>()->startSizeMultiplier; }
};

TEST_F(ExtinguisherTest, AFireInTheSprayGoesOutAfterAThirdOfTenSecondsAndALiftStopsItAtOnce) {
    Load();
    IntoTheSpray();
    tb::Ref<Flame> fire(Burning()[0]);
    toy.PressAt({270, 480});
    EXPECT_TRUE(Nozzle().Spraying());
    toy.StepSeconds(1.5f);
    toy.Release();
    EXPECT_FALSE(Nozzle().Spraying()) << "the spray stops with the lift";
    const float half = Multiplier(*fire);
    EXPECT_NEAR(half, 0.55f, 0.03f);
    toy.StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(Multiplier(*fire), half) << "a fire half put out stays so";

    // From 1 again, held until it goes.
    for (Flame* f : Burning()) f->GetComponent<tb::ParticleSystem>()->startSizeMultiplier = 1.0f;
    toy.PressAt({270, 480});
    const float from = tb::Time::time();
    while (fire && tb::Time::time() - from < 5.0f) toy.Step();
    toy.Release();
    EXPECT_NEAR(tb::Time::time() - from, 1.0f / 0.3f, 0.04f) << "1 / 0.3 s, a step either way";
    EXPECT_GE(Nozzle().CountFlameOff, 1);
}

TEST_F(ExtinguisherTest, AtTripleSpeedWithTwoCollidersAFireCountsOnceAndTheNextSetWaitsForTheLast) {
    Load({.twoColliderFires = true});
    tb::Time::SetTimeScale(3.0f);
    int counted = 0;
    for (int set = 1; set <= 2; ++set) {
        const int fires = Game().currentTotalFlame;
        ASSERT_GE(fires, 3);
        ASSERT_LE(fires, 7);
        ASSERT_EQ(static_cast<int>(Burning().size()), fires);
        IntoTheSpray();
        toy.PressAt({270, 480});
        while (Game().Sets() == set && tb::Time::time() < 60.0f) {
            toy.Step();
            ASSERT_LE(Nozzle().CountFlameOff, counted + fires) << "a fire counted twice";
            if (Game().Sets() == set) {
                EXPECT_EQ(Game().flameOff, Nozzle().CountFlameOff - counted);
            }
        }
        toy.Release();
        counted += fires;
        EXPECT_EQ(Nozzle().CountFlameOff, counted) << "the count carries across sets";
        EXPECT_EQ(Game().totalFlame, counted);
        EXPECT_EQ(Game().flameOff, 0);
        toy.Step();
        EXPECT_EQ(static_cast<int>(Burning().size()), Game().currentTotalFlame) << "only the new set burns";
    }
    EXPECT_EQ(Nozzle().CountFlameOffText->Value(), counted);
}

TEST_F(ExtinguisherTest, DraggingMovesTheNozzleWithinItsAreaAndTheHissFollowsTheSoundSwitch) {
    Load();
    const Vector3 start = Nozzle().GetTransform().Position();
    toy.PressAt({270, 480});
    toy.DragTo({370, 530});
    const Vector3 moved = Nozzle().GetTransform().Position();
    EXPECT_NEAR(moved.x - start.x, 0.1f, 1e-3f);
    EXPECT_NEAR(moved.y - start.y, 0.05f, 1e-3f);
    EXPECT_FLOAT_EQ(moved.z, start.z);
    toy.DragTo({5000, -5000});
    EXPECT_FLOAT_EQ(Nozzle().GetTransform().Position().x, Nozzle().xMax);
    EXPECT_FLOAT_EQ(Nozzle().GetTransform().Position().y, Nozzle().yMin);
    tb::AudioSource& hiss = *Nozzle().soundEx.Get();
    EXPECT_TRUE(hiss.IsPlaying());
    EXPECT_FALSE(hiss.Mute());
    toy.Settings()->SetIsSoundOn(false);
    EXPECT_TRUE(hiss.Mute());
    toy.Release();
    toy.PressAt({270, 480});
    EXPECT_TRUE(hiss.IsPlaying() && hiss.Mute()) << "sprays silently";
    toy.Settings()->SetIsSoundOn(true);
    EXPECT_FALSE(hiss.Mute());
    toy.Release();
}

TEST_F(ExtinguisherTest, TheTourSprays) {
    Load();
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    EXPECT_FALSE(Nozzle().Spraying());
}

TEST(ExtinguisherScene, ASecondControllerGoesAndAToyWithoutFiresRuns) {
    toykit::ToySceneHarness toy;
    tb::ScopedLogCapture log;
    toy.Load("bare", [](tb::Scene&) {
        BuildExtinguisher({});
        tb::FindObjectOfType<GameController>()->objectPrefabs.clear();
    });
    EXPECT_TRUE(log.Contains("no fire templates"));
    GameController* first = GameController::Instance.Get();
    tb::Ref<tb::SceneObject> extra(tb::SceneObject::Create("Another"));
    extra->AddComponent<GameController>();
    toy.Step();
    EXPECT_FALSE(extra);
    EXPECT_EQ(GameController::Instance.Get(), first);
    toy.PressAt({270, 480});
    toy.StepSeconds(1.0f);
    toy.Release();
    EXPECT_EQ(tb::FindObjectOfType<MoveEx>()->CountFlameOff, 0);
}

}  // namespace
}  // namespace FireExti
