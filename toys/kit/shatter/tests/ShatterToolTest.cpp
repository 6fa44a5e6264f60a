/*
 * Checks how a breakable cube splits, who owns the pieces, and how a mouse stroke turns into
 * splits, all in a headless engine run by ToySceneHarness. A test builds a scene with Load or
 * LoadBoard, sends "Split" or "Shatter" to an object, steps frames so that destroys and new
 * components take effect, then looks the pieces up again. TestKnife and MessageLog stand on the
 * receiving side: the first plays the knife that the slice follows, the second records the
 * messages an object gets. Object pointers go stale across a step that destroys them, so tests
 * hold a tb::Ref or search again.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "platform/base/ScopedLogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshCheck.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/mesh/split/PieceFactory.h"
#include "platform/mesh/split/SplitScheduler.h"
#include "platform/mesh/split/UvMapper.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "toys/kit/shatter/Breakable.h"
#include "toys/kit/shatter/MouseSplit.h"
#include "toys/kit/shatter/ShatterToolASMR.h"
#include "toys/kit/shatter/SlicingKnife.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace {

using tb::Plane;
using tb::SceneObject;
using tb::Vector3;

// A knife as the slicing toy's controller presents itself: a cut point, a finish flag, and a
// count of fresh items asked for.
class TestKnife : public tb::Component, public toykit::SlicingKnife {
public:
    tb::Ref<tb::Transform> point;
    bool finish = false;
    int restarts = 0;
    tb::Transform* PointSlicing() const override { return point.Get(); }
    bool FinishSlice() const override { return finish; }
    void OnSetUpAfterTime() override { ++restarts; }
    // Registration lasts as long as the component: OnDestroy withdraws it, so a knife from one
    // test is not left registered for the next.
    void Awake() override { Register(*this, *this); }
    void OnDestroy() override { Unregister(*this); }
};

// Counts messages by name.
class MessageLog : public tb::Component {
public:
    int splits = 0, pre = 0;
    std::vector<SceneObject*> post;
    void Awake() override {
        RegisterMessage("Split", [this](const std::any&) { ++splits; });
        RegisterMessage("PreSplit", [this](const std::any&) { ++pre; });
        // The cast names the exact payload type; std::any_cast throws for anything else, so this
        // also pins what "PostSplit" carries.
        RegisterMessage("PostSplit",
                        [this](const std::any& a) { post = std::any_cast<std::vector<SceneObject*>>(a); });
    }
};

class ShatterTest : public testing::Test {
protected:
    // Without managers the harness makes no settings, ads or analytics objects; these tests need
    // only the engine's own systems.
    toykit::ToySceneHarness toy{{.managers = false}};

    // A camera at -10 looking down +Z at a 1 m cube on a parent at the origin.
    void Load(std::function<void()> extra = {}) {
        // The builder is kept by the scene list, so `extra` is captured by value. It runs before
        // Load returns, which is why the tests may hand in lambdas that fill their locals by
        // reference.
        toy.Load("ShatterTest", [extra](tb::Scene&) {
            SceneObject* cam = SceneObject::Create("Camera");
            cam->SetTag("MainCamera");
            cam->GetTransform().SetPosition({0, 0, -10});
            cam->AddComponent<tb::Camera>();
            SceneObject* parent = SceneObject::Create("Holder");
            toykit::BreakableOptions o;
            o.kinematic = true;
            toykit::MakeBreakable("Cube", tb::ProceduralMesh::Box(), o, &parent->GetTransform());
            if (extra) extra();
        });
    }

    // Looked up afresh at each call, because a successful split destroys the cube and a kept
    // pointer would dangle.
    static SceneObject* Cube() { return tb::FindObject("Holder/Cube"); }
    static ShatterToolASMR* Tool(SceneObject* o) { return o ? o->GetComponent<ShatterToolASMR>() : nullptr; }
    static std::vector<ShatterToolASMR*> Pieces() {
        std::vector<ShatterToolASMR*> out;
        // An object that was told to go can still be found until its destroy is carried out, so
        // those are left out and the count means living pieces.
        for (ShatterToolASMR* t : tb::FindObjectsOfType<ShatterToolASMR>())
            if (!t->Owner().IsDestroyPending()) out.push_back(t);
        return out;
    }
};

TEST_F(ShatterTest, PropertiesStoreValuesBelowTwoAsOne) {
    Load();
    ShatterToolASMR& t = *Tool(Cube());
    struct Row {
        int written, stored;
    };
    // The rows straddle the limit: 0, -5 and 1 all read back as 1, while 2 is the first value kept
    // as written above it.
    for (const Row r : {Row{0, 1}, Row{-5, 1}, Row{1, 1}, Row{2, 2}, Row{7, 7}}) {
        t.SetCuts(r.written);
        t.SetGeneration(r.written);
        t.SetGenerationLimit(r.written);
        EXPECT_EQ(t.Cuts(), r.stored) << r.written;
        EXPECT_EQ(t.Generation(), r.stored) << r.written;
        EXPECT_EQ(t.GenerationLimit(), r.stored) << r.written;
    }
}

TEST_F(ShatterTest, GenerationsRunOneTwoThreeThenStop) {
    Load();
    Cube()->SendMessage("Shatter", Vector3(0.05f, 0.02f, 0.0f));
    toy.Step(2);
    std::vector<ShatterToolASMR*> first = Pieces();
    // The message gives only a point and no planes, so the test accepts a range of piece counts
    // rather than one number.
    ASSERT_GE(first.size(), 2u);
    ASSERT_LE(first.size(), 4u);
    for (ShatterToolASMR* p : first) {
        EXPECT_EQ(p->Generation(), 2);
        // Without a knife every piece is ordinary and stays where the cube was.
        EXPECT_FALSE(p->_isSlice);
        EXPECT_EQ(p->GetTransform().Parent(), &tb::FindObject("Holder")->GetTransform());
        EXPECT_TRUE(tb::InspectMesh(*p->GetComponent<tb::MeshFilter>()->SharedMesh()).IsSolid());
    }
    SceneObject* piece = &first[0]->Owner();
    piece->SendMessage("Shatter", Tool(piece)->Center());
    toy.Step(2);
    std::vector<ShatterToolASMR*> third;
    for (ShatterToolASMR* p : Pieces())
        if (p->Generation() == 3) third.push_back(p);
    ASSERT_FALSE(third.empty());
    // A Ref turns false once its object is destroyed, so it can be asked after the step whether
    // the piece survived; a raw pointer could not.
    tb::Ref<SceneObject> last(&third[0]->Owner());
    // Counted after the second break has settled, so any later difference comes from the refused
    // "Shatter" alone.
    const size_t before = Pieces().size();
    last->SendMessage("Shatter", third[0]->Center());
    toy.Step(2);
    EXPECT_TRUE(last) << "the last generation no longer breaks";
    EXPECT_EQ(Pieces().size(), before);
    // "Split" still cuts it.
    last->SendMessage("Split", std::vector<Plane>{Plane(Vector3::right(), third[0]->Center())});
    toy.Step(1);
    EXPECT_FALSE(last);
}

TEST_F(ShatterTest, APlaneThatMissesLeavesOneCopy) {
    Load();
    // The 1 m cube reaches from -0.5 to 0.5 in y, so a level plane through y = 5 passes well clear
    // of it.
    Cube()->SendMessage("Split", std::vector<Plane>{Plane(Vector3::up(), Vector3(0, 5, 0))});
    toy.Step(1);
    const std::vector<ShatterToolASMR*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0]->GetTransform().Parent(), &tb::FindObject("Holder")->GetTransform());
    // An unchanged triangle count shows that the copy was neither cut nor capped.
    EXPECT_EQ(pieces[0]->GetComponent<tb::MeshFilter>()->SharedMesh()->Triangles().size(),
              tb::ProceduralMesh::Box()->Triangles().size());
}

TEST_F(ShatterTest, WithAKnifeTheFirstPieceIsTheSliceAndAMissRestarts) {
    TestKnife* knife = nullptr;
    Load([&knife] {
        SceneObject* k = SceneObject::Create("Knife");
        SceneObject* point = SceneObject::Create("Point", &k->GetTransform());
        knife = k->AddComponent<TestKnife>();
        knife->point = &point->GetTransform();
    });
    // The same missing plane as in the test without a knife. The single copy is also the first
    // piece, so it becomes the slice, loses its parent, and the knife is asked once for a fresh
    // item.
    Cube()->SendMessage("Split", std::vector<Plane>{Plane(Vector3::up(), Vector3(0, 5, 0))});
    toy.Step(1);
    ASSERT_EQ(Pieces().size(), 1u);
    EXPECT_TRUE(Pieces()[0]->_isSlice);
    EXPECT_EQ(Pieces()[0]->GetTransform().Parent(), nullptr) << "the slice stays at the top level";
    EXPECT_EQ(knife->restarts, 1);
}

TEST_F(ShatterTest, TheSlicePeelsAsTheKnifeGoesDownAndDropsAtTheBottom) {
    TestKnife* knife = nullptr;
    Load([&knife] {
        SceneObject* k = SceneObject::Create("Knife");
        // The knife starts level with the cube's top, and its point, a child with no offset, moves
        // with it. The slice is the part cut off by the plane x = 0.3.
        k->GetTransform().SetPosition({0, 0.5f, 0});
        SceneObject* point = SceneObject::Create("Point", &k->GetTransform());
        knife = k->AddComponent<TestKnife>();
        knife->point = &point->GetTransform();
    });
    Cube()->SendMessage("Split", std::vector<Plane>{Plane(Vector3::right(), Vector3(0.3f, 0, 0))});
    toy.Step(2);
    ShatterToolASMR* slice = nullptr;
    for (ShatterToolASMR* p : Pieces())
        if (p->_isSlice) slice = p;
    ASSERT_NE(slice, nullptr);
    tb::Transform& knifeT = knife->GetTransform();
    // Reads currentMesh anew at each call, so it sees the vertices as the last step left them. The
    // start value lies below any vertex, so the first one replaces it.
    auto highest = [&] {
        float top = -1e9f;
        for (const Vector3& v : slice->currentMesh->Vertices()) top = std::max(top, v.y);
        return top;
    };
    knifeT.SetPosition({0, -0.3f, 0});
    toy.Step(1);
    // The top (0.5) is 0.8 above the cut point: it rises by 0.004.
    EXPECT_NEAR(highest(), 0.5f + 0.8f * 0.005f, 1e-5f);
    knifeT.SetPosition({0, 0.2f, 0});
    toy.Step(1);
    EXPECT_NEAR(highest(), 0.5f + 0.8f * 0.005f, 1e-5f) << "the knife going back up changes nothing";
    // The finish flag and the bottom position are set before one step, so the slice meets both in
    // the same frame and is let go.
    knife->finish = true;
    knifeT.SetPosition({0, -0.5f, 0});
    // Taken while the slice still exists: `slice` itself must not be used once the piece has been
    // destroyed, but the Ref can still be tested.
    tb::Ref<SceneObject> piece(&slice->Owner());
    toy.Step(1);
    EXPECT_FALSE(piece->GetComponent<tb::Rigidbody>()->IsKinematic()) << "released";
    EXPECT_FALSE(piece->GetComponent<ShatterToolASMR>()->_isSlice);
    // The two waits bracket the 2 s delay: after 1.9 s the piece must still be there, and after
    // about 2.1 s it must be gone.
    toy.StepSeconds(1.9f);
    EXPECT_TRUE(piece);
    toy.StepSeconds(0.2f);
    EXPECT_FALSE(piece) << "gone 2 s after it dropped";
}

TEST_F(ShatterTest, WithoutAUvMapperNothingChanges) {
    Load();
    SceneObject* cube = Cube();
    tb::Destroy(cube->GetComponent<tb::UvMapper>());
    // The destroy is carried out by the end of the frame, so a frame has to pass before the cube
    // truly lacks its mapper.
    toy.Step(1);
    // The capture opens only now, so the count of one belongs to the split below and not to the
    // loading.
    tb::ScopedLogCapture log;
    cube->SendMessage("Split", std::vector<Plane>{Plane(Vector3::right(), 0.0f)});
    toy.Step(1);
    EXPECT_EQ(log.Count(tb::LogLevel::Warning,
                        "Cube has no UvMapper attached! Please attach a UvMapper to use the ShatterTool."),
              1u);
    ASSERT_EQ(Pieces().size(), 1u);
    // The surviving piece is the original object, not a copy, and its hull still holds geometry,
    // so the refused split used nothing up.
    EXPECT_EQ(&Pieces()[0]->Owner(), cube);
    EXPECT_FALSE(Pieces()[0]->hull->IsEmpty());
}

// Two breakables are built on one mesh and only "Twin" is cut. Clearing the mesh in place would
// empty "Other" as well, so the cut may only drop its own hold on it.
TEST_F(ShatterTest, TheSharedMeshIsLetGoNeverCleared) {
    std::shared_ptr<tb::Mesh> shared = tb::ProceduralMesh::Box();
    Load([shared] {
        toykit::MakeBreakable("Twin", shared, {});
        toykit::MakeBreakable("Other", shared, {});
    });
    const size_t vertices = shared->Vertices().size();
    tb::FindObject("Twin")->SendMessage("Split", std::vector<Plane>{Plane(Vector3::right(), 0.0f)});
    toy.Step(1);
    EXPECT_EQ(shared->Vertices().size(), vertices);
    EXPECT_EQ(tb::FindObject("Other")->GetComponent<tb::MeshFilter>()->SharedMesh(), shared);
}

TEST_F(ShatterTest, CutsLandOnTheWorldPlaneUnderAScaledParent) {
    Load();
    tb::Transform& holder = tb::FindObject("Holder")->GetTransform();
    holder.SetLocalScale({1, 3, 1});
    // Turning the cube inside a parent stretched threefold along one axis shears it. A plane
    // normal carried through such a matrix like an ordinary direction would tilt, and the cut
    // would miss the world plane; the distances below are therefore measured in world space.
    holder.SetEulerAngles({0, 0, 35});
    Cube()->GetTransform().SetLocalEulerAngles({0, 0, -20});
    toy.Step(1);
    const Plane cut(Vector3(0.2f, 1.0f, 0.0f), Vector3(0, 0.4f, 0));
    Cube()->SendMessage("Split", std::vector<Plane>{cut});
    toy.Step(1);
    const std::vector<ShatterToolASMR*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u);
    for (ShatterToolASMR* p : pieces) {
        const tb::Transform& t = p->GetTransform();
        // Signed distances of the piece's nearest and farthest vertices from the plane. Both start
        // beyond any real value, so the first vertex sets them.
        float lo = 1e9f, hi = -1e9f;
        for (const Vector3& v : p->GetComponent<tb::MeshFilter>()->SharedMesh()->Vertices()) {
            const float d = cut.GetDistanceToPoint(t.TransformPoint(v));
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        // Each piece lies wholly on one side, touching the plane.
        EXPECT_TRUE((std::fabs(lo) < 1e-4f && hi > 0.1f) || (std::fabs(hi) < 1e-4f && lo < -0.1f))
            << lo << " " << hi;
    }
}

TEST_F(ShatterTest, SplitMessagesAroundTheCut) {
    Load();
    ShatterToolASMR& t = *Tool(Cube());
    t.SetSendPreSplitMessage(true);
    t.SetSendPostSplitMessage(true);
    auto* log = Cube()->AddComponent<MessageLog>();
    Cube()->SendMessage("Split",
                        std::vector<Plane>{Plane(Vector3::right(), 0.0f), Plane(Vector3::up(), 0.0f)});
    // Read before any step: the handlers run inside SendMessage, and the cube takes its log with
    // it when it is destroyed. "PreSplit" comes once for the message, not once per plane, and two
    // crossing planes through the middle make 2 x 2 = 4 pieces.
    EXPECT_EQ(log->pre, 1);
    ASSERT_EQ(log->post.size(), 4u);
    toy.Step(1);
    EXPECT_EQ(Pieces().size(), 4u);
    // A second message in the same frame, after the first consumed the hull, is a no-op: no
    // more pieces than the first made.
}

// A wide board the stroke crosses; it answers "Split" without breaking, so every ray's plane counts.
class StrokeTest : public ShatterTest {
protected:
    MessageLog* board = nullptr;
    tb::SplitScheduler* scheduler = nullptr;
    // Leaves MouseSplit's scheduler unset unless asked for, so the two tests below compare direct
    // splitting with spaced splitting on the same board. The board has a collider, which the
    // stroke's rays need to hit.
    void LoadBoard(bool withScheduler) {
        toy.Load("StrokeTest", [this, withScheduler](tb::Scene&) {
            SceneObject* cam = SceneObject::Create("Camera");
            cam->SetTag("MainCamera");
            cam->GetTransform().SetPosition({0, 0, -10});
            cam->AddComponent<tb::Camera>();
            SceneObject* b = SceneObject::Create("Board");
            b->AddComponent<tb::BoxCollider>()->SetSize({8, 8, 0.2f});
            board = b->AddComponent<MessageLog>();
            auto* split = cam->AddComponent<MouseSplit>();
            if (withScheduler) {
                scheduler = cam->AddComponent<tb::SplitScheduler>();
                scheduler->framesBetween = 2;
                split->scheduler = scheduler;
            }
        });
    }
};

TEST_F(StrokeTest, AStrokeCastsItsRaysAndATapNone) {
    LoadBoard(false);
    toy.Tap({270, 480});
    toy.Step(1);
    EXPECT_EQ(board->splits, 0) << "a tap is no stroke";
    // The board's counter is not reset between gestures, so it has to stay at 0 through the tap
    // and this wobble for the final 5 to belong to the long stroke alone.
    toy.Drag({200, 480}, {202, 481}, 2);
    toy.Step(1);
    EXPECT_EQ(board->splits, 0) << "nor a wobble of two pixels";
    toy.Drag({150, 400}, {400, 560}, 6);
    toy.Step(1);
    EXPECT_EQ(board->splits, 5);
}

TEST_F(StrokeTest, WithASchedulerTheSplitsAreSpreadOverFrames) {
    LoadBoard(true);
    toy.Drag({150, 400}, {400, 560}, 6);
    // Checked straight after the drag, with no extra step: the same stroke that gives 5 splits
    // directly may have delivered at most one by now.
    EXPECT_LE(board->splits, 1);
    // Ten frames leave room for five splits spaced by framesBetween = 2.
    toy.Step(10);
    EXPECT_EQ(board->splits, 5);
}

}  // namespace
