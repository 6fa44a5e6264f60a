/*
 * Checks the slime's force law alone, as plain numbers, and the built scene through simulated
 * touches, button clicks and the sound setting. The scene tests share a fixture that aims touches
 * at points in the slab's units and reads a dent as one vertex's drop from its rest height. Each
 * test calls Load itself, so a setting can be changed before the controller starts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Texture2D.h"
#include "toys/Game_20/DeformerMesh.h"
#include "toys/Game_20/MeshDeformInput.h"
#include "toys/Game_20/Scene.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_20 {
namespace {

using tb::Vector3;

constexpr float kFrame = 1.0f / 60.0f;

TEST(SlimeForceLaw, NearlyAllUnderTheFingerAndFarLessAFewTenthsAway) {
    struct Case {
        float r;
        float share;  // of force·dt
    };
    const float f = 10.0f;
    const Case cases[] = {
        {0.0f, 0.0f},   // no direction at the point itself
        {1e-6f, 1.0f},  // |r·k| = 5e-6: still "at the point"
        {1e-5f, 1.0f / (25e-10f * 1.00001f * 1.00001f + 1.0f)},
        {0.2f, 1.0f / (25.0f * 0.04f * 1.44f + 1.0f)},  // about 1/2.4
        {1.0f, 1.0f / 101.0f},
    };
    for (const Case& c : cases) {
        const Vector3 dv = DeformerMesh::ForceStep({0.0f, 0.0f, c.r}, f, kFrame, 5.0f);
        // Mirrors the cut-off in ForceStep: r = 1e-6 gives about 5e-6 and expects zero in spite of
        // its listed share, while r = 1e-5 gives about 5e-5 and passes.
        const float expected = c.r * 5.0f * (c.r + 1.0f) > 1e-5f ? c.share * f * kFrame : 0.0f;
        EXPECT_NEAR(dv.Magnitude(), expected, 1e-6f) << c.r;
    }
    EXPECT_NEAR(1.0f / (25.0f * 0.04f * 1.44f + 1.0f), 1.0f / 2.44f, 1e-6f);
}

class SlimeTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void Load() {
        toy.Load("Game_20", [](tb::Scene&) { BuildSlime({.subdivisions = 4}); });
    }
    DeformerMesh& Slab() { return *tb::FindObject("Dish/Slime")->GetComponent<DeformerMesh>(); }
    MeshDeformInput& Input() { return *tb::FindObject("SlimeInput")->GetComponent<MeshDeformInput>(); }
    tb::AudioSource& Loop() { return *Input()._audio; }
    // Points in the slab's own units.
    tb::Vector2 OnTop(float x) {
        // 0.2 is the slab's half-height, so the point lies on its resting top.
        return toy.ScreenPointOf(Slab().GetTransform().TransformPoint({x, 0.2f, 0.0f}));
    }
    // Positive when the vertex has sunk. The nearest one is sought among the rest positions, so
    // the same vertex is measured however far the slab has moved.
    float Depth(Vector3 local) {
        DeformerMesh& d = Slab();
        size_t best = 0;
        for (size_t i = 0; i < d.originalVertices.size(); ++i) {
            if ((d.originalVertices[i] - local).SqrMagnitude() <
                (d.originalVertices[best] - local).SqrMagnitude())
                best = i;
        }
        return d.originalVertices[best].y - d.displacedVertices[best].y;
    }
};

TEST_F(SlimeTest, EachFingerDentsTheSlabWhichWobblesBack) {
    Load();
    toy.Engine().Input().FeedTouch(0, tb::TouchPhase::Began, OnTop(-0.5f));
    toy.Step();
    toy.Engine().Input().FeedTouch(1, tb::TouchPhase::Began, OnTop(0.5f));
    toy.Step(30);
    EXPECT_GT(Depth({-0.5f, 0.2f, 0.0f}), 0.05f);
    EXPECT_GT(Depth({0.5f, 0.2f, 0.0f}), 0.05f);
    // The middle is half a unit from both fingers and is pushed by both, yet must move less than
    // 0.3 of a dent; fabs also bounds a bulge upwards.
    EXPECT_LT(std::fabs(Depth({0.0f, 0.2f, 0.0f})), 0.3f * Depth({0.5f, 0.2f, 0.0f})) << "dents stay narrow";
    EXPECT_TRUE(Loop().IsPlaying());
    toy.Engine().Input().FeedTouch(0, tb::TouchPhase::Ended, OnTop(-0.5f));
    toy.Engine().Input().FeedTouch(1, tb::TouchPhase::Ended, OnTop(0.5f));
    toy.Step();
    EXPECT_FALSE(Loop().IsPlaying());
    toy.StepSeconds(4.0f);
    EXPECT_NEAR(Depth({0.5f, 0.2f, 0.0f}), 0.0f, 2e-3f);
}

TEST_F(SlimeTest, TheLoopPausesOffTheSlabAndTheToyNeitherCalmsNorBuzzes) {
    Load();
    toy.PressAt(OnTop(0.0f));
    EXPECT_TRUE(Loop().IsPlaying());
    // The finger stays down here, so the pause must come from the missed ray and not from the
    // pointer lifting.
    toy.DragTo(toy.ScreenPointOf(Vector3(0.0f, 3.0f, 3.0f)));
    EXPECT_FALSE(Loop().IsPlaying());
    toy.Release();
    EXPECT_EQ(toy.HapticTapCount(), 0u);
}

TEST_F(SlimeTest, TextureButtonsChangeTheSlimeAndTheSoundSwitchIsFollowed) {
    // Switched off before Load, so the mute seen first is the one Start sets; the later switch
    // goes through the callback.
    toy.Settings()->SetIsSoundOn(false);
    Load();
    EXPECT_TRUE(Loop().Mute());
    ASSERT_TRUE(toy.Click("ToyCanvas/Slimes/Slime_Matcha"));
    EXPECT_EQ(Input().maSlime->GetTexture("_MainTex")->Name(), "Matcha");
    toy.Settings()->SetIsSoundOn(true);
    EXPECT_FALSE(Loop().Mute());
    Input().SetEnabled(false);
    EXPECT_FALSE(static_cast<bool>(toy.Settings()->OnSoundChange));
}

TEST_F(SlimeTest, DisablingPutsTheSlabBackAtRest) {
    Load();
    toy.PressAt(OnTop(0.2f));
    toy.Step(10);
    Slab().SetEnabled(false);
    // Compared exactly: the reset must restore the rest positions, not leave the springs to bring
    // the slab near them.
    EXPECT_TRUE(Slab().displacedVertices == Slab().originalVertices);
    for (const Vector3& v : Slab().vertexVelocities) ASSERT_TRUE(v == Vector3::zero());
}

}  // namespace
}  // namespace Game_20
