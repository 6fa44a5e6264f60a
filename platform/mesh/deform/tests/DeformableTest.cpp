/*
 * Checks the deformable's update cycle, the parallel job helper and the registry. The fixture
 * builds one object with a sphere mesh and a Deformable, and the tests compare the mesh it shows
 * with the untouched shared one. Some tests run engine frames to go through LateUpdate, while
 * others call Deform directly to control each update.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/Jobs.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/deform/Deformable.h"
#include "platform/mesh/deform/Deformer.h"
#include "platform/mesh/deform/DeformerRegistry.h"
#include "platform/mesh/deform/ParallelForJob.h"
#include "platform/render/MeshFilter.h"

namespace tb {
namespace {

// Moves every vertex by `offset`, then scales it by `scale`: two steps whose order shows.
struct OffsetScaleJob {
    Vector3 offset;
    float scale = 1.0f;
    Vector3* vertices = nullptr;
    // Touches only its own index, as ScheduleParallelFor requires.
    void Execute(int i) const { vertices[i] = (vertices[i] + offset) * scale; }
};

class OffsetDeformer : public Deformer {
public:
    Vector3 offset;
    float scale = 1.0f;
    // Counts Process calls, so one per update however many vertices there are.
    int calls = 0;
    DataFlag DataFlags() const override { return DataFlag::Vertices; }
    JobHandle Process(MeshData& data, JobHandle dependency) override {
        ++calls;
        // The job gets copies of offset and scale, so changing the fields later does not affect
        // work already scheduled.
        return ScheduleParallelFor(OffsetScaleJob{offset, scale, data.vertices.data()}, data.vertexCount, 64,
                                   std::move(dependency));
    }
};

// Changes nothing, and says so.
class IdleDeformer : public Deformer {
public:
    DataFlag DataFlags() const override { return DataFlag::None; }
    // Handing the dependency back keeps the chain whole: the deformers before this one are still
    // waited for.
    JobHandle Process(MeshData&, JobHandle dependency) override { return dependency; }
};

class DeformableTest : public ::testing::Test {
protected:
    Engine engine;
    SceneObject* object = nullptr;
    Deformable* deformable = nullptr;
    std::shared_ptr<Mesh> shared;

    void SetUp() override {
        shared = ProceduralMesh::IcoSphere(1.0f, 2);
        object = SceneObject::Create("Blob");
        // The filter gets its mesh before the Deformable is added, because that component's Awake
        // looks for it.
        object->AddComponent<MeshFilter>()->SetSharedMesh(shared);
        deformable = object->AddComponent<Deformable>();
    }
    // Refers to the live mesh, so each call sees the latest write.
    const std::vector<Vector3>& Shown() { return deformable->GetMesh()->Vertices(); }
};

// With an offset of 2 and three frames, results fed back into the source would end 6 higher
// instead of 2.
TEST_F(DeformableTest, DeformsItsOwnInstanceFromTheSourceEveryFrameWithoutAccumulating) {
    auto* d = object->AddComponent<OffsetDeformer>();
    d->offset = {0.0f, 2.0f, 0.0f};
    deformable->AddDeformer(d);
    deformable->AddDeformer(d);  // listed once
    engine.RunFrames(3);
    // One call per frame, although the deformer was added twice.
    EXPECT_EQ(d->calls, 3);
    // The shared mesh must stay undeformed, as the loop below uses it as the rest shape.
    ASSERT_NE(deformable->GetMesh(), shared);
    for (size_t i = 0; i < shared->Vertices().size(); ++i) {
        EXPECT_TRUE(Shown()[i] == shared->Vertices()[i] + Vector3(0, 2, 0)) << i;
    }
    // Bounds and normals follow the written vertices (a translation leaves normals as they were).
    EXPECT_NEAR(deformable->GetMesh()->GetBounds().center.y, 2.0f, 1e-5f);
    EXPECT_NEAR(deformable->GetMesh()->Normals()[0].Magnitude(), 1.0f, 1e-5f);
}

TEST_F(DeformableTest, StackRunsInListOrderAndSkipsDisabledDeformers) {
    auto* first = object->AddComponent<OffsetDeformer>();
    first->offset = {1.0f, 0.0f, 0.0f};
    auto* second = object->AddComponent<OffsetDeformer>();
    second->scale = 2.0f;
    deformable->AddDeformer(first);
    deformable->AddDeformer(second);
    deformable->Deform();
    const Vector3 rest = shared->Vertices()[5];
    // The order shows in x: a rest value of 0.5 gives (0.5 + 1) * 2 = 3, while scaling first would
    // give 2.
    EXPECT_TRUE(Shown()[5] == (rest + Vector3(1, 0, 0)) * 2.0f);

    second->SetEnabled(false);
    deformable->Deform();
    EXPECT_TRUE(Shown()[5] == rest + Vector3(1, 0, 0));
    // Still the one call from the first Deform: a disabled deformer's Process is not called at
    // all.
    EXPECT_EQ(second->calls, 1);
}

TEST_F(DeformableTest, ShowsTheSourceAgainWhenNothingDeformsAndWhenDisabled) {
    auto* d = object->AddComponent<OffsetDeformer>();
    d->offset = {0.0f, 0.0f, 3.0f};
    deformable->AddDeformer(d);
    // Stays enabled throughout, so the later updates run a stack that is not empty but reports no
    // vertex changes.
    auto* idle = object->AddComponent<IdleDeformer>();
    deformable->AddDeformer(idle);
    deformable->Deform();
    EXPECT_FALSE(Shown() == shared->Vertices());

    d->SetEnabled(false);
    deformable->Deform();
    // This update writes the source back because the previous one had left a deformed shape
    // showing.
    EXPECT_TRUE(Shown() == shared->Vertices());
    const uint32_t version = deformable->GetMesh()->Version();
    deformable->Deform();
    EXPECT_EQ(deformable->GetMesh()->Version(), version) << "an idle stack leaves the mesh alone";

    d->SetEnabled(true);
    deformable->Deform();
    deformable->SetEnabled(false);
    // Disabling alone restores the source, with no further Deform.
    EXPECT_TRUE(Shown() == shared->Vertices());
}

TEST_F(DeformableTest, AnotherWriterOfTheVerticesBecomesTheSource) {
    auto* d = object->AddComponent<OffsetDeformer>();
    d->offset = {0.0f, 1.0f, 0.0f};
    deformable->AddDeformer(d);
    deformable->Deform();
    // A spring mesh, say, writes its own shape each frame; the stack deforms that shape.
    std::vector<Vector3> moved = shared->Vertices();
    for (Vector3& v : moved) v.x += 5.0f;
    // These vertices differ from the last written ones, so the next update takes them as its
    // source.
    deformable->GetMesh()->EditVertices() = moved;
    deformable->Deform();
    // The offset is applied once, on top of the moved shape; the earlier deformation is not kept.
    EXPECT_TRUE(Shown()[0] == moved[0] + Vector3(0, 1, 0));
    // A change of another array keeps the source: the vertices are still the ones written.
    deformable->GetMesh()->SetColors(std::vector<Color>(moved.size(), Color::white()));
    deformable->Deform();
    // Had the colour edit made the deformed vertices the new source, y would be 2 above the moved
    // shape instead of 1.
    EXPECT_TRUE(Shown()[0] == moved[0] + Vector3(0, 1, 0));
}

TEST_F(DeformableTest, DestroyedDeformersDropOutOfTheStack) {
    auto* d = object->AddComponent<OffsetDeformer>();
    d->offset = {0.0f, 1.0f, 0.0f};
    deformable->AddDeformer(d);
    Destroy(d);
    engine.Frame();
    // The second frame makes sure that an update runs after the deformer is gone; Schedule then
    // erases its empty entry.
    engine.Frame();
    EXPECT_TRUE(deformable->deformers.empty());
    EXPECT_TRUE(Shown() == shared->Vertices());
}

// The serial run gives the reference result, and the parallel run must match it exactly. Each
// buffer of 10,000 vertices is split into batches of 64, so many batches can overlap in time.
TEST(ParallelForJob, ParallelEqualsSerialAndWaitsForItsDependency) {
    std::vector<Vector3> serial(10'000, Vector3(1, 2, 3));
    std::vector<Vector3> parallel = serial;
    auto run = [](std::vector<Vector3>& buffer) {
        const int n = static_cast<int>(buffer.size());
        JobHandle a = ScheduleParallelFor(OffsetScaleJob{{1, 0, 0}, 1.0f, buffer.data()}, n, 64, JobHandle());
        // The second job scales what the first moved, so it must not start early.
        JobHandle b =
            ScheduleParallelFor(OffsetScaleJob{{0, 0, 0}, 3.0f, buffer.data()}, n, 64, std::move(a));
        b.Complete();
    };
    Jobs::SetSerial(true);
    run(serial);
    Jobs::SetSerial(false);
    run(parallel);
    EXPECT_TRUE(serial == parallel);
    // (1 + 1) * 3 = 6, 2 * 3 = 6 and 3 * 3 = 9; scaling before moving would give 4 in x.
    EXPECT_TRUE(serial.front() == Vector3(6, 6, 9));
    // An empty range hands the dependency back.
    JobHandle none = ScheduleParallelFor(OffsetScaleJob{}, 0, 64, JobHandle());
    // Nothing is scheduled for length 0, so this is the empty handle passed in, which counts as
    // completed.
    EXPECT_TRUE(none.IsCompleted());
}

TEST(DeformerRegistry, NamesAreUniqueAndAddMakesTheRegisteredClass) {
    Engine engine;
    EXPECT_TRUE(DeformerRegistry::Register<OffsetDeformer>("Test.Offset", "Moves vertices by an offset"));
    EXPECT_TRUE(DeformerRegistry::Register<OffsetDeformer>("Test.Offset", "again")) << "the same class again";
    {
        ScopedLogCapture logs;
        EXPECT_FALSE(DeformerRegistry::Register<IdleDeformer>("Test.Offset", "another class"));
        EXPECT_FALSE(DeformerRegistry::Register<IdleDeformer>("", "no name"));
        EXPECT_EQ(DeformerRegistry::Add(*SceneObject::Create("x"), "Test.Missing"), nullptr);
        // One warning each for the taken name, the empty name and the unknown name.
        EXPECT_EQ(logs.Count(LogLevel::Warning), 3u);
    }
    const DeformerInfo* info = DeformerRegistry::Find("Test.Offset");
    ASSERT_NE(info, nullptr);
    // The second registration returned true but left the first description in place.
    EXPECT_EQ(info->description, "Moves vertices by an offset");

    SceneObject* o = SceneObject::Create("Holder");
    Deformer* made = DeformerRegistry::Add(*o, "Test.Offset");
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<OffsetDeformer*>(made), nullptr);
    // The lookup by type reaches the same entry as the lookup by name, so the pointers are equal.
    EXPECT_EQ(made->Info(), info);
    // Both attempts to register this class were refused, so it has no entry.
    EXPECT_EQ(o->AddComponent<IdleDeformer>()->Info(), nullptr);
}

}  // namespace
}  // namespace tb
