/*
 * Checks the two ball controllers, the skin mesh and the swell formulas. The BallTest cases load
 * the real scene through the harness, drive it with presses, drags and button clicks, and read the
 * controller's fields, the bead transforms and the loop's state afterwards. The others build only
 * what they need: a bare engine for the mesh and the formula, or a small hand-made scene for
 * shared anchors and for the plain bead ball.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/pattern/Observer.h"
#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "toys/Game_58/DiseaseBallToyController.h"
#include "toys/Game_58/Scene.h"
#include "toys/Game_58/SquishyBallController.h"
#include "toys/Game_58/StressBallMesh.h"
#include "toys/Game_82/SquishyDeformer.h"
#include "toys/kit/ToyStage.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_58 {
namespace {

using tb::Vector3;

// The accessors look their objects up by name on each call and dereference the result unchecked,
// so a test must call Load before using them.
class BallTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;
    int stressEvents = 0;
    Observer::CallBackObsever counter{[this](tb::Component*) { ++stressEvents; }};

    // Registered before Load so that events from the scene's first frame count too. The observer
    // list is a singleton and the callback captures this fixture, so TearDown has to take it off
    // again.
    void SetUp() override { Observer::Instance().AddObserver(kOnStressOut, counter); }
    void TearDown() override { Observer::Instance().RemoveObserver(kOnStressOut, counter); }
    void Load(BallOptions options = {.longitudeSegments = 64, .latitudeSegments = 32}) {
        toy.Load("Game_58", [options](tb::Scene&) { BuildBall(options); });
    }
    SquishyBallController& Ball() { return *tb::FindObject("Ball")->GetComponent<SquishyBallController>(); }
    Game_82::SquishyDeformer& Skin() {
        return *tb::FindObject("Ball/Skin")->GetComponent<Game_82::SquishyDeformer>();
    }
    tb::Transform& Bead(size_t k) { return *Ball()._tranBalls[k]; }
    tb::AudioSource& Loop() { return *Ball().audioSource; }
    tb::Vector2 Centre() { return toy.ScreenPointOf(*tb::FindObject("Ball")); }
    // A point far enough above the ball for the pointer to miss it.
    tb::Vector2 OffBall() { return toy.ScreenPointOf(Vector3(0.0f, 4.2f, 0.0f)); }
    // The bead nearest the camera, under a press at the centre.
    size_t FrontBead() {
        // The smallest z is taken as nearest, which holds for a camera looking along +z.
        size_t best = 0;
        for (size_t k = 0; k < Ball()._tranBalls.size(); ++k) {
            if (Bead(k).Position().z < Bead(best).Position().z) best = k;
        }
        return best;
    }
};

TEST_F(BallTest, BeadsRideOnTheDeformedSkin) {
    Load();
    // The index is kept rather than looked up again, because the dent moves this bead and another
    // could become the nearest.
    const size_t front = FrontBead();
    const Vector3 centre = tb::FindObject("Ball")->GetTransform().Position();
    const float before = (Bead(front).Position() - centre).Magnitude();
    toy.PressAt(toy.ScreenPointOf(Bead(front).Position()));
    toy.Step(20);
    EXPECT_LT((Bead(front).Position() - centre).Magnitude(), before - 0.1f) << "sunk with the dent";
    const tb::Transform& skin = tb::FindObject("Ball/Skin")->GetTransform();
    const std::vector<Vector3>& shown = Skin().deformingMesh->Vertices();
    // The offset is in the skin's local space: it is added to the vertex before the transform, so
    // a bead keeps its place relative to its vertex as the skin deforms.
    for (size_t k = 0; k < Ball()._dicBall.size(); ++k) {
        const auto& [vertex, offset] = Ball()._dicBall[k];
        EXPECT_LT((Bead(k).Position() - skin.TransformPoint(shown[static_cast<size_t>(vertex)] + offset))
                      .Magnitude(),
                  1e-4f)
            << k;
    }
}

// Follows one press through three stages: held on the ball, slid off it, and brought back without
// lifting.
TEST_F(BallTest, BeadsAwayFromTheFingerSwellAndAllShrinkBackOnceWhenItSlidesOff) {
    Load();
    const size_t front = FrontBead();
    toy.PressAt(toy.ScreenPointOf(Bead(front).Position()));
    toy.Step();
    const SquishyBallController& ball = Ball();
    EXPECT_TRUE(Bead(front).LocalScale() == ball._defaultScale) << "under the finger: flat";
    int swollen = 0;
    // Exact equality works because the swelling is capped, so beads far enough off get the
    // destination scale itself.
    for (size_t k = 0; k < ball._tranBalls.size(); ++k)
        swollen += Bead(k).LocalScale() == ball._destinationScale;
    EXPECT_GT(swollen, 10);
    // One event for each frame on the ball: the press runs a frame and the step another.
    EXPECT_EQ(stressEvents, 2);

    toy.DragTo(OffBall());
    const int tweens = tb::Tweens::ActiveCount();
    // One tween a bead. The count is compared again three frames later, as restarting the reset
    // each frame would keep the beads from settling.
    EXPECT_EQ(tweens, static_cast<int>(ball._tranBalls.size()));
    toy.Step(3);
    EXPECT_EQ(tb::Tweens::ActiveCount(), tweens) << "one reset, not one a frame";
    toy.StepSeconds(0.15f);
    for (size_t k = 0; k < ball._tranBalls.size(); ++k)
        EXPECT_TRUE(Bead(k).LocalScale() == ball._defaultScale) << k;
    EXPECT_EQ(stressEvents, 2) << "off the ball: no calm";
    // Back onto the ball while still pressing: swelling again, the reset tweens gone.
    toy.DragTo(Centre());
    // Tweens left running would fight the scales that the press sets each frame.
    EXPECT_EQ(tb::Tweens::ActiveCount(), 0);
    EXPECT_EQ(stressEvents, 3);
}

// The skin's bands share their rows: only the u seam and the poles repeat a point, every face
// looks outwards (a flipped winding would cull the ball away) and none collapses onto a pole.
TEST(BallSkin, OneVertexPerSurfacePointAndFacesOutwards) {
    // The mesh is made without a scene, but with an engine alive for as long as the mesh is used.
    tb::Engine engine;
    const StressBallSkin skin = MakeStressBallSkin(12, 16, 8);
    const tb::Mesh& mesh = *skin.mesh;
    // 16 segments need 17 columns, as the u seam repeats its points, and 8 bands need 9 rows: 153
    // vertices.
    ASSERT_EQ(mesh.VertexCount(), 17 * 9);
    // The two pole bands hold one triangle a segment and the six between them two: 32 + 192 = 224
    // triangles, the same as 16 * 7 * 2.
    EXPECT_EQ(mesh.Triangles().size(), size_t{16 * (8 - 1) * 2 * 3});
    const std::vector<Vector3>& v = mesh.Vertices();
    const std::vector<uint32_t>& t = mesh.Triangles();
    for (size_t k = 0; k + 2 < t.size(); k += 3) {
        const Vector3 a = v[t[k]], b = v[t[k + 1]], c = v[t[k + 2]];
        // The cross product's length is twice the triangle's area, so a near-zero value means a
        // collapsed face.
        const Vector3 face = Vector3::Cross(b - a, c - a);
        EXPECT_GT(face.Magnitude(), 1e-6f) << "triangle " << k / 3;
        // The sum of the corners points from the origin through the face's middle, so a positive
        // dot product means the winding faces outwards. This relies on the ball being centred on
        // the origin.
        EXPECT_GT(Vector3::Dot(face, a + b + c), 0.0f) << "triangle " << k / 3;
    }
}

// The expected share of the way to the full scale is extendChange times the squared distance,
// capped at 1, and 0 up to and including the clamp distance.
TEST(BallSwell, ByDistanceWithTheClampToZero) {
    tb::Engine engine;
    auto* c = tb::SceneObject::Create("Ball")->AddComponent<SquishyBallController>();
    c->_distanceClampZero = 0.5f;
    c->extendChange = 0.8f;
    struct Case {
        float distance, share;
    };
    // At 0.5 the formula alone would give 0.2, but the clamp makes it 0; 0.51 jumps to about
    // 0.208, and at 3.0 the 7.2 is capped to 1.
    for (const Case k : {Case{0.0f, 0.0f}, Case{0.5f, 0.0f}, Case{0.51f, 0.8f * 0.51f * 0.51f},
                         Case{1.0f, 0.8f}, Case{3.0f, 1.0f}}) {
        const Vector3 expected = c->_defaultScale + (c->_destinationScale - c->_defaultScale) * k.share;
        EXPECT_NEAR(c->SwellScale(k.distance).x, expected.x, 1e-6f) << k.distance;
    }
    // A clamp wider than the ball: nothing ever swells.
    c->_distanceClampZero = 10.0f;
    EXPECT_TRUE(c->SwellScale(3.4f) == c->_defaultScale);
}

// Movement is measured from the previous frame's pointer, not from where the press began, so the
// order and the sizes of the drags matter.
TEST_F(BallTest, SquishPlaysWhileTheFingerMovesOrTheBallSpins) {
    Load();
    toy.PressAt(Centre());
    EXPECT_TRUE(Loop().IsPlaying()) << "the very first press";
    toy.Step();
    EXPECT_FALSE(Loop().IsPlaying()) << "resting";
    // 11 pixels from the press, just over the limit.
    toy.DragTo(Centre() + tb::Vector2(11.0f, 0.0f));
    EXPECT_TRUE(Loop().IsPlaying());
    // 20 pixels from the press but only 9 from the last drag.
    toy.DragTo(Centre() + tb::Vector2(20.0f, 0.0f));
    EXPECT_FALSE(Loop().IsPlaying()) << "9 px is resting";
    toy.Release();

    ASSERT_TRUE(toy.Click("ToyCanvas/Buttons/Spin"));
    EXPECT_TRUE(Ball().isRotate);
    const tb::Quaternion before = tb::FindObject("Ball")->GetTransform().Rotation();
    // Presses where the last drag ended and then holds still, so that the spin, not movement, must
    // be what keeps the loop playing.
    toy.PressAt(Centre() + tb::Vector2(20.0f, 0.0f));
    toy.Step(3);
    EXPECT_TRUE(Loop().IsPlaying()) << "spinning: plays while held still";
    EXPECT_FALSE(tb::FindObject("Ball")->GetTransform().Rotation() == before);
    toy.Release();
    EXPECT_FALSE(Loop().IsPlaying());
}

TEST_F(BallTest, SpinButtonDrawsAnAxisAndGreysItsIcon) {
    Load();
    tb::Image* icon = tb::FindObject("ToyCanvas/Buttons/Spin/Picture")->GetComponent<tb::Image>();
    // Calls the handler directly, with the icon it is to tint; each call toggles the spin, so the
    // second one below undoes the first.
    Ball().OnClick_Rotate(icon);
    const Vector3 axis = Ball()._directionRotate;
    for (float v : {axis.x, axis.y, axis.z}) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
    }
    EXPECT_TRUE(icon->GetColor() == tb::Color(0.5f, 0.5f, 0.5f, 1.0f));
    Ball().OnClick_Rotate(icon);
    EXPECT_FALSE(Ball().isRotate);
    EXPECT_TRUE(icon->GetColor() == tb::Color::white());
}

TEST_F(BallTest, SkinButtonsReskinBallAndBeadsAndReportTheTexture) {
    Load();
    ASSERT_TRUE(toy.Click("ToyCanvas/Buttons/Skin_Lavender"));
    // Read from the renderer, so it is the texture on show; the comparison below is by pointer and
    // demands the very same texture object, not one of equal name.
    const auto skin =
        tb::FindObject("Ball/Skin")->GetComponent<tb::MeshRenderer>()->GetMaterial()->GetTexture("_MainTex");
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->Name(), "Lavender");
    EXPECT_EQ(Ball().materialSquezzyBalls->GetTexture("_MainTex"), skin);
    int reports = 0;
    // Each match adds 1. The search text fixes the payload's key order and spacing, so a change to
    // how events are written out breaks this test too.
    for (const std::string& e : toy.AnalyticsEvents())
        reports += e.find("Type_Play {\"LevelName\":\"Game_58\",\"Type\":\"Lavender\"}") != std::string::npos;
    EXPECT_GE(reports, 1);
}

TEST_F(BallTest, SoundSwitchFollowsAndTheCallbackGoesWithTheToy) {
    // Switched off before the load, to show that the loop takes up the setting at the start and
    // not only when it changes.
    toy.Settings()->SetIsSoundOn(false);
    Load();
    EXPECT_TRUE(Loop().Mute());
    toy.Settings()->SetIsSoundOn(true);
    EXPECT_FALSE(Loop().Mute());
    // Loading an empty scene tears the toy down while the settings live on; a callback left in
    // them would point at destroyed objects.
    toy.Load("next", [](tb::Scene&) {});
    EXPECT_FALSE(static_cast<bool>(toy.Settings()->OnSoundChange));
}

// Two beads whose nearest skin vertex is the same one: both are anchored and both ride.
TEST(BallAnchors, TwoBeadsMayShareTheirNearestVertex) {
    toykit::ToySceneHarness toy;
    toy.Load("Shared", [](tb::Scene&) {
        tb::Camera* camera = toykit::BuildToyStage();
        tb::SceneObject* ball = tb::SceneObject::Create("Ball");
        auto* c = ball->AddComponent<SquishyBallController>();
        tb::SceneObject* skin = tb::SceneObject::Create("Skin", &ball->GetTransform());
        skin->AddComponent<tb::MeshFilter>()->SetSharedMesh(tb::ProceduralMesh::IcoSphere(1.0f, 1));
        skin->AddComponent<Game_82::SquishyDeformer>();
        tb::SceneObject* beads = tb::SceneObject::Create("Beads", &ball->GetTransform());
        // Both beads sit just above the sphere's top, 0.02 apart, close enough to pick the same
        // vertex.
        for (float dx : {-0.01f, 0.01f}) {
            tb::SceneObject::Create("Bead", &beads->GetTransform())
                ->GetTransform()
                .SetPosition({dx, 1.02f, 0.0f});
        }
        c->mainCamera = camera;
        // Only the beads' parent is given; the controller fills _tranBalls and _dicBall from it.
        c->_parentBall = &beads->GetTransform();
    });
    auto& c = *tb::FindObject("Ball")->GetComponent<SquishyBallController>();
    ASSERT_EQ(c._dicBall.size(), 2u);
    EXPECT_EQ(c._dicBall[0].first, c._dicBall[1].first);
    auto& skin = *tb::FindObject("Ball/Skin")->GetComponent<Game_82::SquishyDeformer>();
    // Lowers the shared vertex by hand. Both beads should sink from 1.02 to about 0.72, while one
    // without an anchor would stay above the 0.9 checked below.
    skin.displacedVertices[static_cast<size_t>(c._dicBall[0].first)].y -= 0.3f;
    toy.Step();
    EXPECT_NEAR(c._tranBalls[0]->Position().x, -0.01f, 1e-4f);
    EXPECT_NEAR(c._tranBalls[1]->Position().x, 0.01f, 1e-4f);
    EXPECT_LT(c._tranBalls[0]->Position().y, 0.9f);
    EXPECT_LT(c._tranBalls[1]->Position().y, 0.9f);
}

TEST(DiseaseBall, BeadsNearTheFingerSwellAndShrinkBackOnRelease) {
    // The second value is the quotient before the upper cap, which std::min applies: 0.35 / 0.9 =
    // 0.389 becomes 0.35. The last pair already holds the lower clamp, as 0.35 / 90 falls below
    // 0.01.
    for (const auto& [d, s] : {std::pair{0.1f, 0.35f}, std::pair{1.0f, 0.35f / 0.9f},
                               std::pair{1.5f, 0.35f / 1.35f}, std::pair{100.0f, 0.01f}}) {
        EXPECT_NEAR(DiseaseBallToyController::SwellScale(d), std::min(s, 0.35f), 1e-6f) << d;
    }
    toykit::ToySceneHarness toy;
    toy.Load("Disease", [](tb::Scene&) {
        tb::Camera* camera = toykit::BuildToyStage();
        tb::SceneObject* ball = tb::SceneObject::Create("Ball");
        ball->GetTransform().SetPosition({0.0f, 0.45f, 0.0f});
        ball->AddComponent<tb::SphereCollider>()->SetRadius(1.5f);
        auto* c = ball->AddComponent<DiseaseBallToyController>();
        c->mainCamera = camera;
        c->_layerCheck = ~0;
        // The beads are 2.4 apart, so a press on the first leaves the second at roughly 0.35 /
        // (0.9 * 2.4) = 0.16.
        for (float x : {-1.2f, 1.2f}) {
            tb::SceneObject* bead = tb::SceneObject::Create("Bead", &ball->GetTransform());
            bead->GetTransform().SetLocalPosition({x, 0.0f, -1.0f});
            c->_tranBalls.emplace_back(&bead->GetTransform());
        }
        auto* loop = ball->AddComponent<tb::AudioSource>();
        // Nothing but the controller may start the loop.
        loop->SetPlayOnAwake(false);
        loop->SetLoop(true);
        c->audioSource = loop;
    });
    auto& c = *tb::FindObject("Ball")->GetComponent<DiseaseBallToyController>();
    toy.PressAt(toy.ScreenPointOf(c._tranBalls[0]->Position()));
    EXPECT_GT(c._tranBalls[0]->LocalScale().x, c._tranBalls[1]->LocalScale().x) << "the near bead swells";
    toy.Release();
    EXPECT_LT(c._tranBalls[0]->LocalScale().x, 0.35f);
    // Longer than the reset tween, which lasts at most about 0.046 seconds for a fully swollen
    // bead.
    toy.StepSeconds(0.1f);
    EXPECT_TRUE(c._tranBalls[0]->LocalScale() == c._defaultScale);
}

}  // namespace
}  // namespace Game_58
