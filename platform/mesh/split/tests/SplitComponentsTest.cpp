/*
 * Runs the splitting components inside a headless engine, from converting a world plane to local
 * space up to replacing an object with its two halves. Small builders make breakable cubes whose
 * factory can build further breakable pieces, and the tests advance frames by hand to let queued
 * or background work arrive. Slicing results come through a callback on a later frame, so the
 * tests wait for it and watch objects through references that turn false once the object is
 * destroyed. The asynchronous tests run twice, with jobs on a worker and with jobs run serially.
 */
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "platform/base/Jobs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/MeshCheck.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/split/AsyncSliceable.h"
#include "platform/mesh/split/LocalPlane.h"
#include "platform/mesh/split/PieceFactory.h"
#include "platform/mesh/split/SplitScheduler.h"
#include "platform/mesh/split/TargetUvMapper.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace tb {
namespace {

// Answers "Split" by recording the planes.
class SplitLog : public Component {
public:
    // The engine's frame number at each message received. The payload is ignored, so the tests
    // read timing and number of messages from this list.
    std::vector<int> frames;
    void Awake() override {
        RegisterMessage("Split", [this](const std::any&) { frames.push_back(Time::frameCount()); });
    }
};

// A breakable cube's parts: mesh, convex collider, body, a target mapper and the slicer.
SceneObject* CubeParts() {
    // No mesh is set here, and no PieceFactory is added: the original gets both from Breakable,
    // while a piece gets them from MakePiece.
    SceneObject* o = SceneObject::Create("copy");
    o->AddComponent<MeshFilter>();
    o->AddComponent<MeshRenderer>();
    o->AddComponent<MeshCollider>()->SetConvex(true);
    o->AddComponent<Rigidbody>();
    o->AddComponent<TargetUvMapper>();
    o->AddComponent<AsyncSliceable>();
    return o;
}

// The parent is attached with false, so the local pose stays and the parent's transform applies on
// top. Filter and collider share one mesh. The build function returns new parts at each call,
// since every piece needs an object of its own.
SceneObject* Breakable(const char* name, Transform* parent = nullptr) {
    SceneObject* o = CubeParts();
    o->SetName(name);
    if (parent) o->GetTransform().SetParent(parent, false);
    const auto mesh = ProceduralMesh::Box();
    o->GetComponent<MeshFilter>()->SetSharedMesh(mesh);
    o->GetComponent<MeshCollider>()->SetSharedMesh(mesh);
    o->AddComponent<PieceFactory>()->build = [](const SceneObject&) { return CubeParts(); };
    return o;
}

class SplitComponentsTest : public testing::Test {
protected:
    // The engine member is constructed before this body runs, and physics is installed before a
    // test creates its first body or collider.
    SplitComponentsTest() { PhysicsSystem::Install(engine); }
    Engine engine;
};

// Stretch combined with rotation shears space, so a plane's normal cannot be carried over like a
// direction. Under a scale of (4, 1, 1), a world normal along (1, 1, 0) becomes a local one along
// (4, 1, 0), because 4x + y must stay constant on the plane.
TEST_F(SplitComponentsTest, PlanesReachLocalSpaceUnderScaledParents) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform().SetLocalScale({4, 1, 1});
    parent->GetTransform().SetEulerAngles({0, 0, 30});
    SceneObject* child = SceneObject::Create("Child", &parent->GetTransform());
    child->GetTransform().SetLocalEulerAngles({0, 40, 0});
    child->GetTransform().SetLocalScale({1, 2, 1});
    child->GetTransform().SetLocalPosition({1, 2, 3});
    const Transform& t = child->GetTransform();
    const Plane world(Vector3(0.3f, 1.0f, -0.2f), Vector3(1, 2, 0.5f));
    const LocalPlane local = ToLocalSpace(t, world);
    // Points of the local plane land on the world plane, whatever the stretch.
    Vector3 a, b;
    // Two unit axes within the local plane. The first cross product needs a normal that is not
    // parallel to +X, which holds for this plane.
    a = Vector3::Cross(local.normal, Vector3::right()).Normalized();
    b = Vector3::Cross(local.normal, a);
    for (const Vector3 p : {local.point, local.point + a * 0.7f, local.point + b * 1.3f - a * 0.4f})
        EXPECT_NEAR(world.GetDistanceToPoint(t.TransformPoint(p)), 0.0f, 1e-4f);
    // And the local normal points to the plane's positive side.
    EXPECT_GT(world.GetDistanceToPoint(t.TransformPoint(local.point + local.normal * 0.1f)), 0.0f);
    // The stretch would change the normal's length, so it has to be normalised again after the
    // conversion.
    EXPECT_NEAR(local.normal.Magnitude(), 1.0f, 1e-5f);
}

// The original is at local (1, 0, 0) under a parent scaled by 2 and raised by 1, so it stands at
// world (2, 1, 0). The piece has no parent, so its own transform must hold the whole world pose,
// scale included.
TEST_F(SplitComponentsTest, PiecesStandWhereTheOriginalStood) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform().SetLocalScale({2, 2, 2});
    parent->GetTransform().SetPosition({0, 1, 0});
    SceneObject* original = Breakable("Cup", &parent->GetTransform());
    original->GetTransform().SetLocalPosition({1, 0, 0});
    original->GetTransform().SetLocalEulerAngles({0, 30, 0});
    original->SetLayer(9);
    original->SetTag("Item");
    original->GetComponent<Rigidbody>()->SetIsKinematic(true);
    original->GetComponent<Rigidbody>()->SetMass(3);
    engine.RunFrames(1);

    const auto mesh = ProceduralMesh::Box({0.5f, 1, 1});
    bool configured = false;
    // The callback looks for the mesh filter to show that it runs once the piece has its
    // components, so callers can adjust them there.
    SceneObject* piece = original->GetComponent<PieceFactory>()->MakePiece(
        *original, mesh, [&](SceneObject& p) { configured = p.GetComponent<MeshFilter>() != nullptr; });
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(configured);
    EXPECT_EQ(piece->Name(), "Cup");
    EXPECT_EQ(piece->Tag(), "Item");
    EXPECT_EQ(piece->Layer(), 9);
    EXPECT_EQ(piece->GetTransform().Parent(), nullptr);
    const Matrix4x4& a = original->GetTransform().LocalToWorldMatrix();
    const Matrix4x4& b = piece->GetTransform().LocalToWorldMatrix();
    // Goes through the 4 by 4 matrix as row i / 4 and column i % 4; i = 7 is row 1, column 3, the
    // y of the position.
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(a(i / 4, i % 4), b(i / 4, i % 4), 1e-5f) << i;
    EXPECT_EQ(piece->GetComponent<MeshFilter>()->SharedMesh(), mesh);
    EXPECT_EQ(piece->GetComponent<MeshCollider>()->SharedMesh(), mesh);
    EXPECT_TRUE(piece->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_FLOAT_EQ(piece->GetComponent<Rigidbody>()->Mass(), 3);
    ASSERT_NE(piece->GetComponent<PieceFactory>(), nullptr) << "pieces break again";
    EXPECT_TRUE(static_cast<bool>(piece->GetComponent<PieceFactory>()->build));
    // Re-parented with the world pose kept, it still stands there.
    piece->GetTransform().SetParent(&parent->GetTransform(), true);
    const Matrix4x4& c = piece->GetTransform().LocalToWorldMatrix();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(a(i / 4, i % 4), c(i / 4, i % 4), 1e-5f) << i;
}

// A piece of a plate lies a hand's width from the plate's pivot; about the pivot, it rocked
// without settling and sank through the floor once down.
TEST_F(SplitComponentsTest, APieceTurnsAboutItsOwnMiddle) {
    SceneObject* original = Breakable("Plate");
    engine.RunFrames(1);
    const PieceFactory& factory = *original->GetComponent<PieceFactory>();
    // A box and a small one on its corner, off the pivot: its solid's middle, not its bounds'.
    auto l = ProceduralMesh::Box({1, 1, 1});
    // Moves the unit box to x = 2.5 and places the small one at (3.25, 0.75, 0). They meet along
    // an edge without overlapping, so their volumes simply add.
    std::vector<Vector3> v = l->Vertices();
    for (Vector3& p : v) p += Vector3(2.5f, 0, 0);
    auto second = ProceduralMesh::Box({0.5f, 0.5f, 0.5f});
    for (Vector3 p : second->Vertices()) v.push_back(p + Vector3(3.25f, 0.75f, 0));
    std::vector<uint32_t> t = l->Triangles();
    // The small box's indices start from zero again, so they are shifted past the vertices of the
    // first box.
    for (uint32_t i : second->Triangles()) t.push_back(i + static_cast<uint32_t>(l->Vertices().size()));
    auto ell = Mesh::Create("L");
    ell->SetVertices(v);
    ell->SetTriangles(t);
    SceneObject* piece = factory.MakePiece(*original, ell);
    ASSERT_NE(piece, nullptr);
    const Vector3 com = piece->GetComponent<Rigidbody>()->CenterOfMass();
    // Each box counts by its volume, 1 and 0.125: x is (2.5 + 0.40625) / 1.125, about 2.583, and y
    // about 0.083. The middle of the bounds would be (2.75, 0.25, 0), far enough away to tell the
    // two apart.
    EXPECT_NEAR(com.x, (2.5f + 3.25f * 0.125f) / 1.125f, 1e-4f);
    EXPECT_NEAR(com.y, 0.75f * 0.125f / 1.125f, 1e-4f);
    EXPECT_NEAR(com.z, 0.0f, 1e-4f);
    // A piece that encloses nothing (a cut left open): the middle of its bounds.
    auto quad = Mesh::Create("Quad");
    // A flat quad has no volume to divide by, so a weighted centre is undefined. Its bounds run
    // from (1, 0, 0) to (2, 1, 0), which gives (1.5, 0.5, 0).
    quad->SetVertices({{1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}});
    quad->SetTriangles({0, 1, 2, 0, 2, 3});
    SceneObject* open = factory.MakePiece(*original, quad);
    ASSERT_NE(open, nullptr);
    EXPECT_NEAR((open->GetComponent<Rigidbody>()->CenterOfMass() - Vector3(1.5f, 0.5f, 0)).Magnitude(), 0.0f,
                1e-5f);
}

// Of the six requests three should arrive: the destroyed object, the null object and the empty
// plane list must give no message and cost no waiting time.
TEST_F(SplitComponentsTest, SchedulerSendsOneTaskEveryFewFrames) {
    auto* scheduler = SceneObject::Create("Scheduler")->AddComponent<SplitScheduler>();
    scheduler->framesBetween = 3;
    SceneObject* a = SceneObject::Create("A");
    SceneObject* gone = SceneObject::Create("Gone");
    SceneObject* b = SceneObject::Create("B");
    auto* logA = a->AddComponent<SplitLog>();
    auto* logB = b->AddComponent<SplitLog>();
    engine.RunFrames(1);
    const Plane plane(Vector3::up(), 0.0f);
    scheduler->Queue(a, {plane});
    scheduler->Queue(gone, {plane});
    scheduler->Queue(b, {plane});
    scheduler->Queue(a, {plane});
    scheduler->Queue(nullptr, {plane});
    scheduler->Queue(b, {});
    // Destroyed after queueing, so the scheduler already holds a task for it and has to notice
    // when that task's turn comes.
    Destroy(gone);
    // Three messages three frames apart span seven frames, so ten leave some to spare.
    engine.RunFrames(10);
    ASSERT_EQ(logA->frames.size(), 2u);
    ASSERT_EQ(logB->frames.size(), 1u);
    // A, then B three frames on (the task of the destroyed object takes no turn), then A again.
    EXPECT_EQ(logB->frames[0] - logA->frames[0], 3);
    EXPECT_EQ(logA->frames[1] - logB->frames[0], 3);
    // Requests that were skipped must leave the queue too, not just those that were sent.
    EXPECT_EQ(scheduler->Pending(), 0u);
}

// The parameter is true when jobs run serially. Both ways must keep the same promises about when
// callbacks come.
class AsyncSliceTest : public SplitComponentsTest, public testing::WithParamInterface<bool> {
protected:
    // Headless frames take no time, so the worker is given real time to finish in.
    void RunUntil(const std::function<bool()>& done) {
        // Gives up after 2000 frames, at least two seconds in all, without reporting it, so
        // callers assert their condition again afterwards.
        for (int i = 0; i < 2000 && !done(); ++i) {
            engine.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void SetUp() override { Jobs::SetSerial(GetParam()); }
    // The serial setting is shared by the whole process, so it is put back for the tests that
    // follow.
    void TearDown() override { Jobs::SetSerial(false); }
};

// The callback must not run inside Slice even when jobs are serial, which is why the result is
// checked for being empty right after the call.
TEST_P(AsyncSliceTest, ReportsBothHalvesOnALaterFrame) {
    SceneObject* holder = SceneObject::Create("Items");
    SceneObject* loaf = Breakable("Loaf", &holder->GetTransform());
    loaf->GetTransform().SetLocalPosition({0.2f, 0, 0});
    engine.RunFrames(1);
    // A raw pointer could not be tested once the object is gone; the reference turns false
    // instead.
    Ref<SceneObject> old(loaf);
    std::optional<SliceResult> result;
    loaf->GetComponent<AsyncSliceable>()->Slice(Plane(Vector3::right(), 0.0f), 7,
                                                [&](const SliceResult& r) { result = r; });
    EXPECT_FALSE(result) << "never inside the call";
    RunUntil([&] { return result.has_value(); });
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->sliced);
    EXPECT_EQ(result->sliceId, 7);
    ASSERT_NE(result->outObjectPos, nullptr);
    ASSERT_NE(result->outObjectNeg, nullptr);
    Ref<SceneObject> pos(result->outObjectPos), neg(result->outObjectNeg);
    // One more frame lets the removal of the original finish, and shows that the halves outlive
    // the callback that handed them over.
    engine.RunFrames(1);
    EXPECT_FALSE(old) << "the original is replaced";
    ASSERT_TRUE(pos && neg);
    EXPECT_EQ(pos->GetTransform().Parent(), &holder->GetTransform());
    EXPECT_EQ(neg->GetTransform().Parent(), &holder->GetTransform());
    // The cut at world x = 0 is local x = -0.2: 0.7 of the loaf is on the positive side.
    const double vp = InspectMesh(*pos->GetComponent<MeshFilter>()->SharedMesh()).volume;
    const double vn = InspectMesh(*neg->GetComponent<MeshFilter>()->SharedMesh()).volume;
    EXPECT_NEAR(vp, 0.7, 1e-4);
    EXPECT_NEAR(vn, 0.3, 1e-4);
    EXPECT_TRUE(InspectMesh(*pos->GetComponent<MeshFilter>()->SharedMesh()).IsSolid());
    ASSERT_NE(neg->GetComponent<AsyncSliceable>(), nullptr) << "the rest can be sliced again";
}

// The first plane is 5 units from a cube that reaches 0.5, so it finds nothing to cut. The second
// would halve the cube but comes while the first is pending. Both callers must still get an
// answer, with no pieces and the object left in place.
TEST_P(AsyncSliceTest, APlaneThatMissesChangesNothing) {
    SceneObject* loaf = Breakable("Loaf");
    engine.RunFrames(1);
    std::vector<SliceResult> results;
    auto* slicer = loaf->GetComponent<AsyncSliceable>();
    slicer->Slice(Plane(Vector3::right(), -5.0f), 1, [&](const SliceResult& r) { results.push_back(r); });
    slicer->Slice(Plane(Vector3::right(), 0.0f), 2, [&](const SliceResult& r) { results.push_back(r); });
    Ref<SceneObject> alive(loaf);
    RunUntil([&] { return results.size() == 2; });
    ASSERT_EQ(results.size(), 2u) << "the busy request is refused, not lost";
    for (const SliceResult& r : results) {
        EXPECT_FALSE(r.sliced);
        EXPECT_EQ(r.outObjectPos, nullptr);
    }
    EXPECT_TRUE(alive);
}

// The request is still pending when its object is destroyed. Its callback must then stay silent,
// since it may refer to things that went with the object.
TEST_P(AsyncSliceTest, AnObjectDestroyedFirstCallsNobodyBack) {
    const uint64_t before = LiveObjectCount();
    {
        SceneObject* loaf = Breakable("Loaf");
        engine.RunFrames(1);
        bool called = false;
        loaf->GetComponent<AsyncSliceable>()->Slice(Plane(Vector3::right(), 0.0f), 0,
                                                    [&called](const SliceResult&) { called = true; });
        Destroy(loaf);
        engine.RunFrames(10);
        EXPECT_FALSE(called);
    }
    // The count returns to its starting value, so the abandoned request has left no half-built
    // pieces or other objects behind.
    EXPECT_EQ(LiveObjectCount(), before);
}

// Bool runs the tests with false and then true; the names make a failure show whether a worker was
// involved.
INSTANTIATE_TEST_SUITE_P(Threads, AsyncSliceTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "Serial" : "Worker"; });

}  // namespace
}  // namespace tb
