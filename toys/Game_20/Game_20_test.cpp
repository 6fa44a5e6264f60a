/*
 * Tests the slime in three layers: the force formula against worked values, the slab mesh's
 * geometry, and the whole scene played with simulated touches. The scene tests share a fixture
 * that loads the toy and then finds its objects by path, so a load has to come before any of the
 * other helpers. They use a vertex spacing of 0.06, except the smooth-dent test, which builds the
 * slab with its default settings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Mathf.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Texture2D.h"
#include "toys/Game_20/DeformerMesh.h"
#include "toys/Game_20/MeshDeformInput.h"
#include "toys/Game_20/Scene.h"
#include "toys/Game_20/SlabMesh.h"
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
        // Repeats the function's cut-off: r 1e-6 gives 5e-6, under the limit, so zero is expected
        // despite its share of 1, while r 1e-5 gives 5e-5 and gets nearly the full push.
        const float expected = c.r * 5.0f * (c.r + 1.0f) > 1e-5f ? c.share * f * kFrame : 0.0f;
        EXPECT_NEAR(dv.Magnitude(), expected, 1e-6f) << c.r;
    }
    // Checks the arithmetic behind the table's 0.2 row: 25 · 0.04 · 1.44 is 1.44, plus 1 is 2.44.
    EXPECT_NEAR(1.0f / (25.0f * 0.04f * 1.44f + 1.0f), 1.0f / 2.44f, 1e-6f);
}

TEST(SlabMesh, ClosedWeldedWoundOutwardsAndEvenAcrossTheTop) {
    const SlabShape shape;
    const auto mesh = MakeSlabMesh(shape);
    const std::vector<Vector3>& v = mesh->Vertices();
    const std::vector<uint32_t>& t = mesh->Triangles();
    // Closed and welded: every edge has one triangle on each side, running opposite ways.
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (size_t k = 0; k < t.size(); k += 3) {
        // Counts directed edges, 0 to 1, 1 to 2 and 2 to 0, so two neighbours wound alike
        // contribute opposite entries.
        for (int e = 0; e < 3; ++e) ++edges[{t[k + e], t[k + (e + 1) % 3]}];
        // The slab is convex around its centre, so outwards is away from it.
        const Vector3 n = Vector3::Cross(v[t[k + 1]] - v[t[k]], v[t[k + 2]] - v[t[k]]);
        // The sum of the corners is three times the triangle's centre; only the sign matters, so
        // it is not divided.
        ASSERT_GT(Vector3::Dot(n, v[t[k]] + v[t[k + 1]] + v[t[k + 2]]), 0.0f) << "triangle " << k / 3;
    }
    for (const auto& [edge, count] : edges) {
        // A second count in the same direction would mean a doubled triangle or a neighbour wound
        // the wrong way.
        ASSERT_EQ(count, 1) << edge.first << "-" << edge.second;
        // A missing reverse edge would mean a hole, or a seam whose vertices are not shared.
        ASSERT_EQ(edges.count({edge.second, edge.first}), 1u) << edge.first << "-" << edge.second;
    }
    // Every vertex of the flat top has a neighbour one spacing away, and none closer: no gaps
    // with a few long triangles and no crowded rows, wherever a finger lands.
    std::vector<Vector3> top;
    for (const Vector3& p : v) {
        EXPECT_LE(std::fabs(p.y), shape.half.y + 1e-5f);
        if (p.y > shape.half.y - 1e-5f) top.push_back(p);
    }
    // Keeps the spacing check below from passing on an empty or nearly empty top.
    ASSERT_GT(top.size(), 2000u);
    for (const Vector3& p : top) {
        float nearest = 1e9f;
        for (const Vector3& q : top) {
            // Compares addresses, not positions, so two separate vertices at the same spot give a
            // distance of 0 and fail the check.
            if (&p != &q) nearest = std::min(nearest, (p - q).Magnitude());
        }
        ASSERT_NEAR(nearest, shape.spacing, 0.1f * shape.spacing) << p.x << "," << p.z;
    }
}

class SlimeTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;

    void Load() {
        toy.Load("Game_20", [](tb::Scene&) { BuildSlime({.spacing = 0.06f}); });
    }
    DeformerMesh& Slab() { return *tb::FindObject("Dish/Slime")->GetComponent<DeformerMesh>(); }
    MeshDeformInput& Input() { return *tb::FindObject("SlimeInput")->GetComponent<MeshDeformInput>(); }
    // Dereferences the input's source directly, so it is only usable once the scene has wired one
    // up.
    tb::AudioSource& Loop() { return *Input()._audio; }
    // Points in the slab's own units.
    tb::Vector2 OnTop(float x) {
        return toy.ScreenPointOf(Slab().GetTransform().TransformPoint({x, 0.2f, 0.0f}));
    }
    // How far the vertex resting nearest to the given point has sunk: positive for a dent,
    // negative for a bulge. The search uses rest positions, so the same vertex is found however
    // far it has moved.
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
    // Lets the first finger land a frame before the second, so the two presses do not begin
    // together.
    toy.Step();
    toy.Engine().Input().FeedTouch(1, tb::TouchPhase::Began, OnTop(0.5f));
    toy.Step(30);
    EXPECT_GT(Depth({-0.5f, 0.2f, 0.0f}), 0.05f);
    EXPECT_GT(Depth({0.5f, 0.2f, 0.0f}), 0.05f);
    // Takes the size of the movement, since the middle could rise as well as sink.
    EXPECT_LT(std::fabs(Depth({0.0f, 0.2f, 0.0f})), 0.3f * Depth({0.5f, 0.2f, 0.0f})) << "dents stay narrow";
    EXPECT_TRUE(Loop().IsPlaying());
    toy.Engine().Input().FeedTouch(0, tb::TouchPhase::Ended, OnTop(-0.5f));
    toy.Engine().Input().FeedTouch(1, tb::TouchPhase::Ended, OnTop(0.5f));
    // The release takes effect in the input's update, so a frame has to run before the loop is
    // checked.
    toy.Step();
    EXPECT_FALSE(Loop().IsPlaying());
    toy.StepSeconds(4.0f);
    EXPECT_NEAR(Depth({0.5f, 0.2f, 0.0f}), 0.0f, 2e-3f);
}

// The shipped slab under a held finger, at its middle, off centre and toward a corner: the shown
// normals turn gently from vertex to vertex across the dent, with no terraced ridges.
TEST_F(SlimeTest, AHeldFingerMakesASmoothDent) {
    toy.Load("Game_20", [](tb::Scene&) { BuildSlime({}); });
    // The top, not the rim's own curve.
    const std::vector<Vector3> restNormals = Slab().deformingMesh->Normals();
    // About 0.996: a unit normal whose y is at least this leans no more than 5 degrees from
    // straight up.
    const float kFlat = std::cos(5.0f * tb::Mathf::Deg2Rad);
    for (const Vector3 at :
         {Vector3(0.0f, 0.2f, 0.0f), Vector3(0.3f, 0.2f, 0.1f), Vector3(-0.55f, 0.2f, -0.3f)}) {
        toy.PressAt(toy.ScreenPointOf(Slab().GetTransform().TransformPoint(at)));
        toy.StepSeconds(0.6f);
        EXPECT_GT(Depth(at), 0.1f);
        const DeformerMesh& d = Slab();
        const std::vector<Vector3>& normals = d.deformingMesh->Normals();
        const std::vector<uint32_t>& t = d.deformingMesh->Triangles();
        float steepest = 0.0f;
        Vector3 where;
        for (size_t k = 0; k < t.size(); ++k) {
            // The next corner of the same triangle, wrapping at the end: k = 5 gives 5 - 2 + 0 =
            // 3.
            const uint32_t a = t[k], b = t[k - k % 3 + (k + 1) % 3];
            const bool moved = (d.displacedVertices[a] - d.originalVertices[a]).Magnitude() > 2e-3f;
            // Skips vertices that have hardly moved, and edges with either end on the curved rim,
            // whose normals turn even at rest.
            if (!moved || restNormals[a].y < kFlat || restNormals[b].y < kFlat) continue;
            // Rounding can take the dot product of two unit normals just past 1, where acos gives
            // NaN; the clamp prevents that.
            const float turn =
                std::acos(std::clamp(Vector3::Dot(normals[a], normals[b]), -1.0f, 1.0f)) * tb::Mathf::Rad2Deg;
            if (turn > steepest) {
                steepest = turn;
                where = d.originalVertices[a];
            }
        }
        // About 12 degrees at the most; the old slab, sparse across the middle of its top and
        // crowded beside it, turned 22 to 28 degrees between neighbours.
        EXPECT_LT(steepest, 15.0f) << "pressed at " << at.x << "," << at.z << ", steepest at " << where.x
                                   << "," << where.z;
        toy.Release();
        // Time for the dent to spring back, so the next press does not start on a bent surface.
        toy.StepSeconds(3.0f);
    }
}

TEST_F(SlimeTest, TheLoopPausesOffTheSlabAndTheToyNeitherCalmsNorBuzzes) {
    Load();
    toy.PressAt(OnTop(0.0f));
    EXPECT_TRUE(Loop().IsPlaying());
    // Dragged off the slab but still held, so the pause has to come from the missed ray and not
    // from a release.
    toy.DragTo(toy.ScreenPointOf(Vector3(0.0f, 3.0f, 3.0f)));
    EXPECT_FALSE(Loop().IsPlaying());
    toy.Release();
    EXPECT_EQ(toy.HapticTapCount(), 0u);
}

TEST_F(SlimeTest, TextureButtonsChangeTheSlimeAndTheSoundSwitchIsFollowed) {
    // Set before the load, so this covers the state the loop starts in; the later switch covers a
    // change while the scene runs.
    toy.Settings()->SetIsSoundOn(false);
    Load();
    EXPECT_TRUE(Loop().Mute());
    ASSERT_TRUE(toy.Click("ToyCanvas/Slimes/Slime_Matcha"));
    EXPECT_EQ(Input().maSlime->GetTexture("_MainTex")->Name(), "Matcha");
    toy.Settings()->SetIsSoundOn(true);
    EXPECT_FALSE(Loop().Mute());
    toy.Load("next", [](tb::Scene&) {});
    // Leaving the scene has to clear the handler, or a later settings change would call into
    // objects that are gone.
    EXPECT_FALSE(static_cast<bool>(toy.Settings()->OnSoundChange));
}

TEST_F(SlimeTest, DisablingPutsTheSlabBackAtRest) {
    Load();
    toy.PressAt(OnTop(0.2f));
    toy.Step(10);
    Slab().SetEnabled(false);
    // Exact equality, without a tolerance: the shape has to be put back at once, not left to
    // settle.
    EXPECT_TRUE(Slab().displacedVertices == Slab().originalVertices);
    // Leftover velocity would set the slab moving again when it is enabled.
    for (const Vector3& v : Slab().vertexVelocities) ASSERT_TRUE(v == Vector3::zero());
}

}  // namespace
}  // namespace Game_20
