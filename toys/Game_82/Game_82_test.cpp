#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/pattern/Observer.h"
#include "core/settings/GameSettingMgr.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Jobs.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Mathf.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/deform/Deformable.h"
#include "platform/mesh/deform/DeformerRegistry.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "toys/Game_82/DeformerSquishy.h"
#include "toys/Game_82/Scene.h"
#include "toys/Game_82/SquishyDeformer.h"
#include "toys/Game_82/SquishyJob.h"
#include "toys/Game_82/SquishyToysController.h"
#include "toys/kit/mesh/BlobMesh.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_82 {
namespace {

using tb::Vector3;

constexpr float kFrame = 1.0f / 60.0f;

// --- The spring mesh, on a bare engine ---

class SpringTest : public ::testing::Test {
protected:
    tb::Engine engine;
    SquishyDeformer* deformer = nullptr;

    // The half scale keeps mesh units and scaled units apart, so mixing them up shows as a factor
    // of 2.
    void SetUp() override {
        auto mesh = tb::Mesh::Create("Line");
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
        mesh->SetTriangles({0, 1, 2});
        tb::SceneObject* o = tb::SceneObject::Create("Soft");
        o->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
        o->AddComponent<tb::MeshFilter>()->SetSharedMesh(mesh);
        deformer = o->AddComponent<SquishyDeformer>();
    }
};

TEST_F(SpringTest, SetUpTakesTheScaleAndAnOwnMeshAndDampingKeepsAbout92PercentPerFrame) {
    // The test has stepped no frame yet, so the deformer has to be ready as soon as AddComponent
    // returns.
    ASSERT_TRUE(deformer->m_isStart);
    EXPECT_FLOAT_EQ(deformer->uniformScale, 0.5f);
    ASSERT_EQ(deformer->vertexVelocities.size(), 3u);
    // At rest the spring adds nothing, so one step only damps: 1 - 5/60 of the velocity is kept.
    deformer->vertexVelocities[1] = {0.0f, 1.0f, 0.0f};
    deformer->StepSprings(kFrame);
    EXPECT_NEAR(deformer->vertexVelocities[1].y, 1.0f - 5.0f * kFrame, 1e-6f);
    // 1 - 5/60 is 0.9167, which is 0.0033 away from 0.92 and so within the tolerance.
    EXPECT_NEAR(deformer->vertexVelocities[1].y, 0.92f, 0.005f);
    // Moved by v·dt in scaled units, so by v·dt / s in mesh units.
    EXPECT_NEAR(deformer->displacedVertices[1].y, deformer->vertexVelocities[1].y * kFrame / 0.5f, 1e-6f);
    // The step must also hand the moved vertices to the mesh, or the wobble would never be drawn.
    EXPECT_TRUE(deformer->deformingMesh->Vertices() == deformer->displacedVertices);
}

TEST_F(SpringTest, AReleasedVertexOvershootsAndSettlesAtRest) {
    // Vertex 2 rests at (2, 0, 0), so it is let go one mesh unit below rest with no velocity.
    deformer->displacedVertices[2] = {2.0f, -1.0f, 0.0f};
    // highest starts at the release height, so a value above 0 can only come from the vertex
    // passing its rest position.
    float lowest = 0.0f, highest = -1.0f;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        deformer->StepSprings(kFrame);
        lowest = std::min(lowest, deformer->displacedVertices[2].y);
        highest = std::max(highest, deformer->displacedVertices[2].y);
    }
    EXPECT_GT(highest, 0.01f) << "a damped spring overshoots the rest position: the wobble";
    // Damping takes energy out, so the swing above rest must stay smaller than the pull below it.
    EXPECT_LT(highest, 1.0f);
    EXPECT_NEAR(deformer->displacedVertices[2].y, 0.0f, 1e-3f);
    EXPECT_NEAR(deformer->vertexVelocities[2].Magnitude(), 0.0f, 1e-3f);
}

// A squishy that pops in from a scale of zero (or a scale gone bad) must not divide its step
// by it: the mesh stays as it is, finite, with one warning, and deforms again once scaled.
TEST(SpringScale, AZeroOrNonFiniteScaleLeavesTheMeshAloneWithOneWarning) {
    tb::Engine engine;
    std::vector<std::string> warnings;
    tb::LogSink previous = tb::Log::SetSink([&warnings](tb::LogLevel, std::string_view line) {
        if (line.find("is not deformed") != std::string_view::npos) warnings.emplace_back(line);
    });
    for (const float scale : {0.0f, std::nanf(""), INFINITY}) {
        warnings.clear();
        tb::SceneObject* o = tb::SceneObject::Create("PopIn");
        o->GetTransform().SetLocalScale(Vector3::zero());
        o->AddComponent<tb::MeshFilter>()->SetSharedMesh(toykit::BlobMesh({.subdivisions = 1}));
        auto* deformer = o->AddComponent<SquishyDeformer>();
        deformer->uniformScale = scale;
        engine.Frame();
        for (int frame = 0; frame < 5; ++frame) {
            deformer->AddDeformingForce({0.0f, 0.0f, -0.5f}, Vector3::forward(), 10.0f);
            engine.Frame();
        }
        EXPECT_TRUE(deformer->displacedVertices == deformer->originalVertices) << scale;
        EXPECT_TRUE(deformer->deformingMesh->Vertices() == deformer->originalVertices) << scale;
        EXPECT_EQ(warnings.size(), 1u) << scale;
        // Scaled up, it squishes again.
        o->GetTransform().SetLocalScale(Vector3::one());
        deformer->uniformScale = 1.0f;
        deformer->AddDeformingForce({0.0f, 0.0f, -0.5f}, Vector3::forward(), 10.0f);
        engine.Frame();
        EXPECT_FALSE(deformer->displacedVertices == deformer->originalVertices) << scale;
        for (const Vector3& v : deformer->displacedVertices) ASSERT_TRUE(std::isfinite(v.SqrMagnitude()));
        tb::Destroy(o);
        engine.Frame();
    }
    tb::Log::SetSink(previous);
}

TEST(SquishyForceLaw, FadesWithTheSixthPowerAndHasNoDirectionAtTheForcePoint) {
    struct Case {
        Vector3 r;
        float expected;  // magnitude of the velocity change
    };
    const float f = 10.0f, dt = kFrame;
    // The rows follow f·dt / (1 + |r|²)³: at |r| = 1 the divisor is 2³ = 8, at 2 it is 5³ = 125,
    // and at 0.5 it is 1.25³. Very near the point the divisor is practically 1, so the row at 2e-5
    // expects the full f·dt, about 0.167.
    const Case cases[] = {
        {{0, 0, 0}, 0.0f},
        {{1e-5f, 0, 0}, 0.0f},  // |r| = 1e-5 is still "at the point"
        {{2e-5f, 0, 0}, f * dt},
        {{1, 0, 0}, f * dt / 8.0f},
        {{0, 2, 0}, f * dt / 125.0f},
        {{0, 0, -0.5f}, f * dt / std::pow(1.25f, 3.0f)},
    };
    for (const Case& c : cases) {
        const Vector3 dv = SquishyDeformer::ForceStep(c.r, f, dt);
        EXPECT_NEAR(dv.Magnitude(), c.expected, 1e-6f) << c.r.x << "," << c.r.y << "," << c.r.z;
        // Away from the force point, along r.
        if (c.expected > 0.0f) {
            EXPECT_GT(Vector3::Dot(dv, c.r), 0.0f);
        }
    }
}

TEST_F(SpringTest, AVertexPushedFurtherThanValueChangeTakesNoForce) {
    tb::Engine& e = engine;
    e.Frame();  // a frame time to push with
    struct Case {
        float scaledDisplacement;
        bool takesForce;
    };
    // The limit of 5 scaled units is inclusive. Dividing by the scale of 0.5 gives the mesh
    // displacement: 5 becomes 10 mesh units and still takes the force, 5.001 becomes 10.002 and
    // does not.
    for (const Case c : {Case{0.0f, true}, Case{5.0f, true}, Case{5.001f, false}, Case{40.0f, false}}) {
        // The reset has to clear velocities as well as positions, since a velocity left by the row
        // before would pass for a force in the rows that expect none.
        deformer->ResetShape();
        // Scaled displacement = mesh displacement · 0.5.
        deformer->displacedVertices[1] =
            deformer->originalVertices[1] + Vector3(0, c.scaledDisplacement / 0.5f, 0);
        deformer->AddForceToVertex(1, {1.0f, 0.0f, -1.0f}, Vector3::zero(), 10.0f);
        EXPECT_EQ(deformer->vertexVelocities[1].SqrMagnitude() > 0.0f, c.takesForce) << c.scaledDisplacement;
    }
    // The force is aimed from the point to the rest position, whatever the vertex shows now.
    deformer->ResetShape();
    // Three mesh units are 1.5 scaled units, well under the limit. Aimed at the shown position the
    // direction would be (0, 3, 1), with a normalised z of 0.316; aimed at the rest position it is
    // (0, 0, 1).
    deformer->displacedVertices[1] = {1.0f, 3.0f, 0.0f};
    deformer->AddForceToVertex(1, {1.0f, 0.0f, -1.0f}, Vector3::zero(), 10.0f);
    const Vector3 v = deformer->vertexVelocities[1].Normalized();
    EXPECT_NEAR(v.z, 1.0f, 1e-5f);
}

// --- The squish job ---

TEST(SquishyJobShare, TableOfCentreFalloffAndClamp) {
    struct Case {
        float factor, falloff;
        Vector3 p;
        float share;
    };
    // With factor 2 and falloff 2 the share f³ / |p|⁴ reaches 1 at |p| = 2^(3/4), about 1.68. At
    // 0.99 of that radius it would be 1.04, which the cap brings down to 1.
    const float inside = std::pow(2.0f, 0.75f);
    // The rows follow f · (f / |p|²)^falloff, held between kLowestShare and 1. A share of 1 puts
    // the vertex on the centre, and a negative share moves it away.
    const Case cases[] = {
        {2.0f, 2.0f, {0, 0, 0}, 0.0f},    // q = 0: the centre stays
        {0.25f, 0.0f, {3, 0, 0}, 0.25f},  // falloff 0: everyone moves by factor
        {0.25f, 0.0f, {0, 0.01f, 0}, 0.25f},
        {3.0f, 0.0f, {1, 1, 1}, 1.0f},               // capped at 1
        {2.0f, 2.0f, {0.99f * inside, 0, 0}, 1.0f},  // inside f^(3/4): on the centre
        {2.0f, 2.0f, {0, 3, 0}, 8.0f / 81.0f},       // f³ / |p|⁴
        {1.0f, 1.0f, {0, 0, 2}, 0.25f},              // f² / |p|² with falloff 1
        {1.5f, 3.0f, {2, 0, 0}, std::pow(1.5f, 4.0f) / std::pow(4.0f, 3.0f)},
        {-1.0f, 2.0f, {0, 2, 0}, -1.0f / 16.0f},                 // repelling, far out
        {-1.0f, 2.0f, {0.01f, 0, 0}, SquishyJob::kLowestShare},  // repelling near the centre: capped
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SquishyJob::Share(c.factor, c.falloff, c.p), c.share, 1e-6f)
            << "factor " << c.factor << " falloff " << c.falloff << " at " << c.p.Magnitude();
    }
    // The product used for falloff 2 is the power itself, bit for bit.
    for (float x : {0.37f, 1.0f, 2.5f, 17.3f}) {
        // The comparison below is exact, so the expected value has to round to float at the same
        // places as the job does.
        const float q = static_cast<float>(static_cast<double>(x) * x) / 1.7f;
        const float expected = 1.7f * static_cast<float>(1.0 / std::pow(static_cast<double>(q), 2.0));
        // The near points run into the cap: at x = 1 the power gives about 4.9 and the share is 1,
        // while at x = 2.5 it is about 0.126 and stays as it is.
        EXPECT_EQ(SquishyJob::Share(1.7f, 2.0f, {x, 0, 0}), std::min(expected, 1.0f)) << x;
    }
}

TEST(SquishyJob, MovesInCentreSpaceAndKeepsRepelledVerticesFinite) {
    SquishyJob job;
    job.factor = -1.0f;
    job.falloff = 2.0f;
    // The shift by -1 puts the centre at (1, 0, 0) in mesh space. The three vertices then lie on
    // it, 1e-6 away from it and 2 away from it.
    job.meshToAxis = tb::Matrix4x4::Translate({-1.0f, 0.0f, 0.0f});
    job.axisToMesh = job.meshToAxis.Inverse();
    std::vector<Vector3> vertices = {{1.0f, 0.0f, 0.0f}, {1.0f, 1e-6f, 0.0f}, {1.0f, 0.0f, 2.0f}};
    job.vertices = vertices.data();
    // Execute is called directly, one index at a time, so the arithmetic is tested without the
    // scheduler.
    for (int i = 0; i < 3; ++i) job.Execute(i);
    EXPECT_TRUE(vertices[0] == Vector3(1, 0, 0)) << "on the centre";
    EXPECT_NEAR(vertices[1].y, 2e-6f, 1e-9f) << "pushed to twice its distance, not to 1e38";
    // At distance 2 the share is -1/16, so the vertex goes out to 2 · 17/16 = 2.125.
    EXPECT_NEAR(vertices[2].z, 2.0f * (1.0f + 1.0f / 16.0f), 1e-5f);
}

class SquishyDeformableTest : public ::testing::Test {
protected:
    tb::Engine engine;
    tb::Deformable* deformable = nullptr;
    DeformerSquishy* squish = nullptr;

    void SetUp() override {
        tb::SceneObject* o = tb::SceneObject::Create("Blob");
        o->GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
        o->GetTransform().SetLocalScale(Vector3::one() * 2.0f);
        o->AddComponent<tb::MeshFilter>()->SetSharedMesh(toykit::BlobMesh({.subdivisions = 5}));
        deformable = o->AddComponent<tb::Deformable>();
        // In manual mode the mesh is deformed when Run asks for it, so each result belongs to the
        // settings made just before.
        deformable->updateMode = tb::Deformable::UpdateMode::Manual;
        // The centre sits on an object of its own with scale 1, so the job measures distances in
        // world units although the blob is scaled by 2.
        squish = tb::SceneObject::Create("Centre")->AddComponent<DeformerSquishy>();
        squish->GetTransform().SetPosition({3.0f, 2.0f, 0.0f});  // on the blob's top
        deformable->AddDeformer(squish);
    }
    std::vector<Vector3> Run() {
        deformable->Deform();
        return deformable->GetMesh()->Vertices();
    }
};

TEST_F(SquishyDeformableTest, ParallelEqualsSerialAndNearZeroFactorsSkip) {
    // The factor is still its default 0 here, so Process schedules nothing and this is the
    // undeformed mesh.
    const std::vector<Vector3> rest = Run();
    squish->SetFactor(1e-7f);
    EXPECT_TRUE(Run() == rest) << "within the approximate comparison of zero: no job";
    squish->SetFactor(0.8f);
    tb::Jobs::SetSerial(true);
    const std::vector<Vector3> serial = Run();
    // The serial switch is a static setting, so it is put back before the parallel run and the
    // tests after this one.
    tb::Jobs::SetSerial(false);
    const std::vector<Vector3> parallel = Run();
    // Equality also needs each Deform to start from the undeformed vertices; a second pull on top
    // of the first would differ.
    EXPECT_TRUE(serial == parallel);
    EXPECT_FALSE(serial == rest);
    // The top of the blob, world (3, 2, 0), is the centre: vertices there land on it.
    const Vector3 top = deformable->GetTransform().InverseTransformPoint({3.0f, 2.0f, 0.0f});
    // With factor 0.8 and falloff 2 the share is capped at 1 within 0.8^(3/4), about 0.85 world
    // units, so the vertices in that patch should all fall onto the centre.
    int onCentre = 0;
    for (const Vector3& v : parallel) onCentre += (v - top).Magnitude() < 1e-4f;
    EXPECT_GT(onCentre, 0);
}

TEST_F(SquishyDeformableTest, RegisteredByNameAndCentreDefaultsToItsOwnTransform) {
    DeformerSquishy::Register();
    const tb::DeformerInfo* info = tb::DeformerRegistry::Find("Squishy");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->description, "Attracts or repels vertices from a point");
    // Comparing pointers shows that the instance refers to the registry's own entry and not to an
    // equal one.
    EXPECT_EQ(squish->Info(), info);
    EXPECT_EQ(squish->DataFlags(), tb::DataFlag::Vertices);
    EXPECT_EQ(squish->Center(), &squish->GetTransform());
    squish->SetFalloff(-3.0f);
    EXPECT_EQ(squish->Falloff(), 0.0f);
    squish->SetFactor(std::nanf(""));
    EXPECT_EQ(squish->Factor(), 0.0f);
}

// --- The scene ---

class SquishySceneTest : public ::testing::Test {
protected:
    toykit::ToySceneHarness toy;
    int stressEvents = 0;
    Observer::CallBackObsever counter{[this](tb::Component*) { ++stressEvents; }};

    // The observer list is a singleton while the counter belongs to this fixture, so TearDown has
    // to take it out before the fixture goes.
    void SetUp() override { Observer::Instance().AddObserver(kOnStressOut, counter); }
    void TearDown() override { Observer::Instance().RemoveObserver(kOnStressOut, counter); }

    // The breath is off by default here because its pull would mix with the dents the tests
    // measure.
    void Load(SquishyOptions options = {.subdivisions = 4, .breath = false}) {
        toy.Load("Game_82", [options](tb::Scene&) { BuildSquishies(options); });
    }
    SquishyToysController& Controller() { return *SquishyToysController::Instance(); }
    tb::SceneObject& Squishy(const char* name) { return *tb::FindObject(name); }
    SquishyDeformer& Cat() { return *Squishy("Cat").GetComponent<SquishyDeformer>(); }
    tb::AudioSource& Loop() { return *Controller()._audio; }
    // A point on the cat's face, offset sideways in world units.
    tb::Vector2 OnCat(float dx = 0.0f) {
        return toy.ScreenPointOf(Squishy("Cat").GetTransform().Position() + Vector3(dx, 0.0f, 0.0f));
    }
    // Feeding only queues the touch for the input system; the tests step a frame before they look
    // at its effect.
    void Touch(int id, tb::TouchPhase phase, tb::Vector2 at) {
        toy.Engine().Input().FeedTouch(id, phase, at);
    }
    // How far the vertex nearest to the world point has been pushed in (scaled units).
    float DentAt(SquishyDeformer& d, Vector3 world) {
        const Vector3 local = d.GetTransform().InverseTransformPoint(world);
        size_t best = 0;
        for (size_t i = 0; i < d.originalVertices.size(); ++i) {
            if ((d.originalVertices[i] - local).SqrMagnitude() <
                (d.originalVertices[best] - local).SqrMagnitude())
                best = i;
        }
        return (d.originalVertices[best].Magnitude() - d.displacedVertices[best].Magnitude()) *
               d.uniformScale;
    }
    // The point lies towards the viewer, away from the wall. It need not be exactly on the
    // surface, since DentAt takes the nearest vertex.
    Vector3 FrontOfCat(float dx = 0.0f) {
        return Squishy("Cat").GetTransform().Position() + Vector3(dx, 0, -1.6f);
    }
    size_t Count(tb::AudioRecordKind kind, const std::string& clip) {
        return tb::AudioSystem::Current()->Record().Count(kind, clip);
    }
};

TEST_F(SquishySceneTest, AMousePressDentsTheCatRaisesTheStressEventEachFrameAndSpringsBack) {
    Load();
    toy.PressAt(OnCat());
    // PressAt runs a frame itself, so one event is already in and the 29 steps below bring the
    // count to 30.
    EXPECT_EQ(stressEvents, 1);
    toy.Step(29);
    EXPECT_EQ(stressEvents, 30) << "one per finger per frame";
    EXPECT_GT(DentAt(Cat(), FrontOfCat()), 0.15f) << "a visible dent under the finger";
    // The force fades with distance, so a spot 1.4 world units to the side must sink less than
    // half as far.
    EXPECT_LT(DentAt(Cat(), FrontOfCat(1.4f)), 0.5f * DentAt(Cat(), FrontOfCat()));
    EXPECT_TRUE(Loop().IsPlaying());
    EXPECT_EQ(Count(tb::AudioRecordKind::OneShot, "squish.in"), 1u);

    toy.Release();
    EXPECT_FALSE(Loop().IsPlaying());
    EXPECT_EQ(Count(tb::AudioRecordKind::OneShot, "squish.stop"), 1u);
    toy.StepSeconds(4.0f);
    EXPECT_NEAR(DentAt(Cat(), FrontOfCat()), 0.0f, 2e-3f);
    // The four seconds since the release added no event: the foam springing back does not count as
    // squishing.
    EXPECT_EQ(stressEvents, 30);
}

// As shipped: the breath on the deformation layer over the spring dent. What is drawn is the
// spring's shape with the breath on top, so a held finger's dent shows, and the breath goes on
// while the finger holds and after the dent has sprung back.
TEST_F(SquishySceneTest, AHeldPressStillDentsWhileTheSquishyBreathes) {
    Load(SquishyOptions{});
    SquishyDeformer& cat = Cat();
    const tb::Mesh& shown = *cat.deformingMesh;
    const Vector3 front = cat.GetTransform().InverseTransformPoint(FrontOfCat());
    size_t under = 0, side = 0;
    const Vector3 flank(1.0f, 0.0f, 0.0f);
    for (size_t i = 0; i < cat.originalVertices.size(); ++i) {
        if ((cat.originalVertices[i] - front).SqrMagnitude() <
            (cat.originalVertices[under] - front).SqrMagnitude())
            under = i;
        if ((cat.originalVertices[i].Normalized() - flank).SqrMagnitude() <
            (cat.originalVertices[side].Normalized() - flank).SqrMagnitude())
            side = i;
    }
    // How far a vertex is drawn inside its rest position, in scaled units.
    auto sunk = [&](size_t i) {
        return (cat.originalVertices[i].Magnitude() - shown.Vertices()[i].Magnitude()) * cat.uniformScale;
    };
    // The breath alone pulls the surface in by a few hundredths at most.
    float breath = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        toy.Step();
        breath = std::max(breath, sunk(under));
    }
    ASSERT_GT(breath, 0.005f) << "the squishy breathes";
    ASSERT_LT(breath, 0.08f);

    toy.PressAt(OnCat());
    float breathWhileHeld = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        toy.Step();
        breathWhileHeld = std::max(breathWhileHeld, sunk(side));
    }
    EXPECT_GT(sunk(under), breath + 0.15f) << "a visible dent under the finger, on top of the breath";
    EXPECT_GT(breathWhileHeld, 0.005f) << "the breath goes on beside the finger";
    EXPECT_TRUE(shown.Vertices() != cat.displacedVertices) << "the breath is drawn over the dent";

    toy.Release();
    toy.StepSeconds(4.0f);
    float after = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        toy.Step();
        after = std::max(after, sunk(under));
    }
    EXPECT_NEAR(after, breath, 0.01f) << "sprung back to breathing alone";
}

TEST_F(SquishySceneTest, TwoFingersPushTwiceAndNotifyTwicePerFrame) {
    Load();
    Touch(0, tb::TouchPhase::Began, OnCat(-0.8f));
    toy.Step();
    Touch(1, tb::TouchPhase::Began, OnCat(0.8f));
    toy.Step();
    // The frames in which the fingers landed one after the other are dropped, which leaves 20
    // frames of two fingers: 40 events.
    stressEvents = 0;
    toy.Step(20);
    EXPECT_EQ(stressEvents, 40);
    EXPECT_GT(DentAt(Cat(), FrontOfCat(-0.8f)), 0.1f);
    EXPECT_GT(DentAt(Cat(), FrontOfCat(0.8f)), 0.1f);
    EXPECT_EQ(Count(tb::AudioRecordKind::OneShot, "squish.in"), 1u) << "the second finger keeps the loop";
}

TEST_F(SquishySceneTest, LoopFollowsTheFingersAsAWhole) {
    Load();
    // A point high above the squishy, where the ray meets nothing while the finger stays down.
    const tb::Vector2 off = toy.ScreenPointOf(Vector3(0.0f, 4.0f, 0.0f));
    Touch(0, tb::TouchPhase::Began, OnCat());
    toy.Step();
    Touch(1, tb::TouchPhase::Began, off);
    toy.Step(10);
    // One finger on, one beside: the loop goes on, with no slip clip and no second landing.
    EXPECT_TRUE(Loop().IsPlaying());
    EXPECT_EQ(Count(tb::AudioRecordKind::OneShot, "squish.in"), 1u);
    EXPECT_EQ(Count(tb::AudioRecordKind::OneShot, "squish.out"), 0u);
    // Both beside the squishy while still down: the slip clip, once, and the loop pauses.
    Touch(0, tb::TouchPhase::Moved, off);
    // Ten frames pass, so a slip clip that played in every frame off the squishy would be counted
    // ten times.
    toy.Step(10);
    EXPECT_FALSE(Loop().IsPlaying());
    EXPECT_EQ(Count(tb::AudioRecordKind::OneShot, "squish.out"), 1u);
    // Back on: the landing clip and the loop again, resumed.
    Touch(1, tb::TouchPhase::Moved, OnCat(0.5f));
    toy.Step();
    EXPECT_TRUE(Loop().IsPlaying());
    EXPECT_EQ(Count(tb::AudioRecordKind::OneShot, "squish.in"), 2u);
    // Lifting the primary finger: the stop clip.
    Touch(0, tb::TouchPhase::Ended, off);
    toy.Step();
    EXPECT_EQ(Count(tb::AudioRecordKind::OneShot, "squish.stop"), 1u);
    // The second finger is still down on the cat, and the loop stops all the same: lifting the
    // primary finger ends it.
    EXPECT_FALSE(Loop().IsPlaying());
}

TEST_F(SquishySceneTest, TheNewestFingerTurnsWithinTheYawClamp) {
    Load();
    tb::Transform& cat = Squishy("Cat").GetTransform();
    toy.PressAt(OnCat());
    // Thirty moves of 40 pixels end 1200 pixels to the left, enough to run into the clamp.
    for (int i = 1; i <= 30; ++i) toy.DragTo(OnCat() + tb::Vector2(-40.0f * i, 0.0f));
    EXPECT_NEAR(cat.EulerAngles().y, SquishyToysController::kYawMax, 1e-3f)
        << "a finger moving left turns right";
    // The drag goes on from -1200 to +1200 pixels, so the yaw crosses its whole range and meets
    // the other end.
    for (int i = 1; i <= 60; ++i) toy.DragTo(OnCat() + tb::Vector2(-1200.0f + 40.0f * i, 0.0f));
    EXPECT_NEAR(cat.EulerAngles().y, SquishyToysController::kYawMin, 1e-3f);
    toy.Release();

    // Placed outside the range, the first turn brings it in.
    cat.SetEulerAngles({0.0f, 100.0f, 0.0f});
    Touch(0, tb::TouchPhase::Began, OnCat());
    // The finger has not moved yet, so the clamp has to act even on a turn of zero.
    toy.Step();
    EXPECT_EQ(Controller().idTouch, 0);
    EXPECT_NEAR(cat.EulerAngles().y, SquishyToysController::kYawMin, 1e-3f);
    // A second finger takes the turn over; the first one's motion no longer turns.
    Touch(1, tb::TouchPhase::Began, OnCat(0.6f));
    toy.Step();
    EXPECT_EQ(Controller().idTouch, 1);
    Touch(0, tb::TouchPhase::Moved, OnCat() + tb::Vector2(-300.0f, 0.0f));
    toy.Step();
    // Motion to the left raises the yaw, so a first finger that still turned the cat would have
    // lifted it off the lower end.
    EXPECT_NEAR(cat.EulerAngles().y, SquishyToysController::kYawMin, 1e-3f);
    Touch(1, tb::TouchPhase::Moved, OnCat(0.6f) + tb::Vector2(-300.0f, 0.0f));
    toy.Step();
    EXPECT_GT(cat.EulerAngles().y, SquishyToysController::kYawMin + 1.0f);
}

TEST_F(SquishySceneTest, TheWallShadowStaysBehindAsTheSquishyTurnsAndGoesWithIt) {
    Load();
    // On the wall, not a child of the turning squishy.
    ASSERT_NE(tb::FindObject("Shadow_Cat"), nullptr);
    ASSERT_NE(tb::FindObject("Shadow_Peach"), nullptr);
    tb::SceneObject& shadow = *tb::FindObject("Shadow_Cat");
    auto drawn = [](const char* name) {
        return tb::FindObject(name)->GetComponent<tb::MeshRenderer>()->Enabled();
    };
    const Vector3 wall = shadow.GetTransform().Position();
    const float width = shadow.GetTransform().LocalScale().x;
    EXPECT_TRUE(drawn("Shadow_Cat"));
    EXPECT_FALSE(drawn("Shadow_Peach"));
    // Turned as far as it goes, the squishy's shadow keeps its place on the wall and narrows
    // as its silhouette does.
    toy.PressAt(OnCat());
    for (int i = 1; i <= 30; ++i) toy.DragTo(OnCat() + tb::Vector2(-40.0f * i, 0.0f));
    toy.Release();
    ASSERT_NEAR(Squishy("Cat").GetTransform().EulerAngles().y, SquishyToysController::kYawMax, 1e-3f);
    EXPECT_LT((shadow.GetTransform().Position() - wall).Magnitude(), 1e-4f);
    EXPECT_NEAR(shadow.GetTransform().LocalScale().x, width * std::cos(20.0f * tb::Mathf::Deg2Rad), 1e-3f);
    ASSERT_TRUE(toy.Click("ToyCanvas/Squishies/Button_Peach"));
    toy.Step();
    EXPECT_FALSE(drawn("Shadow_Cat"));
    EXPECT_TRUE(drawn("Shadow_Peach"));
}

TEST_F(SquishySceneTest, SwitchingShowsAFreshSquishyAndReportsIt) {
    Load();
    // The pointer is taken while the cat is still on show, because the checks below need the cat
    // after the switch has hidden it.
    tb::SceneObject* cat = &Squishy("Cat");
    toy.PressAt(OnCat());
    toy.Step(20);
    toy.Release();
    // Drops what loading and squishing recorded, so the events counted below come from the switch.
    toy.ClearRecords();
    ASSERT_TRUE(toy.Click("ToyCanvas/Squishies/Button_Peach"));
    tb::SceneObject* peach = Controller()._currentObj.Get();
    ASSERT_NE(peach, nullptr);
    EXPECT_EQ(peach->Name(), "Peach");
    EXPECT_TRUE(peach->ActiveSelf());
    EXPECT_FALSE(cat->ActiveSelf());
    // Back-ends that are ready report it in their own words; the engine's always is.
    auto reports = [this] {
        int n = 0;
        // The quoted name is looked for rather than a whole line, because the wording differs
        // between back-ends.
        for (const std::string& e : toy.AnalyticsEvents()) n += e.find("\"Peach\"") != std::string::npos;
        return n;
    };
    int engineReports = 0;
    for (const std::string& e : toy.AnalyticsEvents()) {
        engineReports +=
            e.find("Type_Play {\"LevelName\":\"Game_82\",\"Type\":\"Peach\"}") != std::string::npos;
    }
    EXPECT_EQ(engineReports, 1);
    // The total depends on how many back-ends are ready, so the second click is compared with this
    // count and not with a fixed number.
    const int sent = reports();
    // The same button again: nothing happens and nothing is sent.
    ASSERT_TRUE(toy.Click("ToyCanvas/Squishies/Button_Peach"));
    EXPECT_EQ(reports(), sent);
    // The cat was put back at rest and at its start rotation when it went.
    const SquishyDeformer& gone = *cat->GetComponent<SquishyDeformer>();
    EXPECT_TRUE(gone.displacedVertices == gone.originalVertices);
    // 180 degrees is the yaw BuildSquishy gives each squishy, which turns its front to the viewer.
    EXPECT_NEAR(cat->GetTransform().EulerAngles().y, 180.0f, 1e-3f);
}

TEST_F(SquishySceneTest, TouchesOverTheButtonsNeitherSquishNorCalm) {
    Load();
    // The third button, over the tray along the bottom (canvas units are half pixels here).
    toy.PressAt({270.0f + 50.0f, 115.0f + 95.0f * 0.5f});
    toy.Step(5);
    EXPECT_EQ(stressEvents, 0);
    // -1 means that no finger holds the turn, so the press was kept from the squishy altogether.
    EXPECT_EQ(Controller().idTouch, -1);
}

TEST_F(SquishySceneTest, SoundSwitchMutesTheLoopAndEffectsAndTheCallbackGoesWithTheToy) {
    toy.Settings()->SetIsSoundOn(false);
    Load();
    EXPECT_TRUE(Loop().Mute());
    toy.PressAt(OnCat());
    toy.Step(5);
    toy.Release();
    EXPECT_EQ(toy.OneShotCount(), 0u) << "effect clips follow the switch too";
    toy.Settings()->SetIsSoundOn(true);
    EXPECT_FALSE(Loop().Mute());
    toy.Settings()->SetIsSoundOn(false);
    EXPECT_TRUE(Loop().Mute());
    // Leaving the toy gives the settings' slot back.
    toy.Load("next", [](tb::Scene&) {});
    EXPECT_FALSE(static_cast<bool>(toy.Settings()->OnSoundChange));
}

TEST_F(SquishySceneTest, RunsAloneWithoutTheShell) {
    // This harness starts without the managers, so the controller has to manage without settings
    // or reports from them.
    toykit::ToySceneHarness alone({.managers = false});
    // The breath is on here, so the spring mesh and the deformable work on the same object during
    // the press.
    alone.Load("Game_82",
               [](tb::Scene&) { BuildSquishies({.subdivisions = 3, .breath = true, .buttons = false}); });
    alone.PressAt(alone.ScreenPointOf(*tb::FindObject("Cat")));
    alone.Step(10);
    alone.Release();
    EXPECT_GT(alone.OneShotCount(), 0u);
}

}  // namespace
}  // namespace Game_82
