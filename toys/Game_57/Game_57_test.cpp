/*
 * Checks the toy on two levels. The first tests call the pure rules directly: where a pushed
 * vertex goes, how colour runs are handed out and which renderer counts as a shape's body. The
 * scene tests build the real scene in a harness, feed it touches and button clicks, step frames,
 * and then read the controller's state together with the sounds, haptics, analytics events and
 * stress notifications that came out. The outcome depends on how many frames pass between input
 * and check, so the step counts are part of what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/pattern/Observer.h"
#include "platform/base/ScopedLogCapture.h"
#include "platform/base/testing/ParamName.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Mathf.h"
#include "platform/mesh/Mesh.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "toys/Game_57/Bubble.h"
#include "toys/Game_57/BubbleBody.h"
#include "toys/Game_57/BubbleController.h"
#include "toys/Game_57/BubbleV2.h"
#include "toys/Game_57/ColorCustom_MultipleColor.h"
#include "toys/Game_57/ColorCustom_SingleColor.h"
#include "toys/Game_57/Scene.h"
#include "toys/Game_57/ShapeDesigns.h"
#include "toys/Game_57/Tour.h"
#include "toys/kit/build/Obj.h"
#include "toys/kit/testing/TourBlock.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace Game_57 {
namespace {

using tb::Color;
using tb::Vector3;

TEST(Game57Rules, PushedShapeRules) {
    struct Case {
        bool typeNew, typeScale;
        float addRange;
        Vector3 in, out;
    };
    // The first three rows mirror z through 0.05, so 0.8 becomes 0.1 - 0.8 = -0.7, and leave alone
    // what is at or below that plane. In the scale rows addRange is twice the height of the mirror
    // plane: -1.8 - 0.4 = -2.2 and -1.8 + 1.2 = -0.6, on both sides of it.
    const Case cases[] = {
        {false, false, 0.0f, {1, 2, 0.8f}, {1, 2, -0.7f}},   // mirrored through z = 0.05
        {false, false, 0.0f, {1, 2, 0.05f}, {1, 2, 0.05f}},  // the plane itself stays
        {false, false, 0.0f, {1, 2, -0.3f}, {1, 2, -0.3f}},  // below it stays
        {true, false, 0.0f, {1, -2, 0.8f}, {1, 2, 0.8f}},    // y folded up
        {true, true, -1.8f, {1, -2, 0.4f}, {1, -2, -2.2f}},  // scale wins over new
        {false, true, -1.8f, {1, 2, -1.2f}, {1, 2, -0.6f}},  // the whole bubble mirrored
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bubble::TargetVertex(c.in, c.typeNew, c.typeScale, c.addRange), c.out)
            << c.typeNew << c.typeScale << " " << c.in.z;
    }
    // Z and Y subtract the coordinate from addRange: 0.5 - 3 = -2.5 and 0.5 - 2 = -1.5. X is
    // expected to add instead, 0.5 + 1 = 1.5. The other two coordinates stay as they were.
    EXPECT_EQ(BubbleV2::TargetVertex({1, 2, 3}, Axis::Z, 0.5f), Vector3(1, 2, -2.5f));
    EXPECT_EQ(BubbleV2::TargetVertex({1, 2, 3}, Axis::Y, 0.5f), Vector3(1, -1.5f, 3));
    EXPECT_EQ(BubbleV2::TargetVertex({1, 2, 3}, Axis::X, 0.5f), Vector3(1.5f, 2, 3));
}

TEST(Game57Rules, MultipleColourRunsThenWhiteAndAnEmptyListIsWhiteAndLogged) {
    tb::Engine engine;
    tb::SceneObject* o = tb::SceneObject::Create("Shape");
    auto* runs = o->AddComponent<ColorCustom_MultipleColor>();
    const Color red(1, 0, 0), blue(0, 0, 1), white = Color::white();
    runs->_color = {red, blue};
    runs->_Number = {3, 2};
    runs->OnReset();
    std::vector<Color> got;
    // Runs of 3 and 2 cover five calls, so the sixth is the first one past the last run and shows
    // the white.
    for (int i = 0; i < 6; ++i) got.push_back(runs->OnGetColor());
    EXPECT_EQ(got, (std::vector<Color>{red, red, red, blue, blue, white}));
    runs->OnReset();
    EXPECT_EQ(runs->OnGetColor(), red);

    runs->_Number.clear();
    // The capture has to exist before OnReset, because that call is the first to meet the empty
    // list and logs the error. The two OnGetColor calls meet it again but stay silent, which is
    // why the count is 1 and not 3.
    tb::ScopedLogCapture log;
    runs->OnReset();
    EXPECT_EQ(runs->OnGetColor(), white);
    EXPECT_EQ(runs->OnGetColor(), white);
    EXPECT_EQ(log.Count(tb::LogLevel::Error), 1u);
}

TEST(Game57Rules, TheBodyIsTheRootsRendererElseTheFirstOutsideTheBubbles) {
    tb::Engine engine;
    auto mesh = tb::Mesh::Create();
    auto material = tb::Material::Create("Standard");
    int made = 0;
    // Builds a shape whose bubble comes before its plate in child order, so a search that simply
    // took the first renderer would find the bubble. The counter gives the roots the names Shape0,
    // Shape1 and Shape2, and the path looked up below relies on the second call having made
    // Shape1.
    auto shape = [&](bool rootRenderer, bool plate) {
        toykit::Obj root("Shape" + std::to_string(made++));
        if (rootRenderer) root.Mesh(mesh, material);
        toykit::Obj bubbles("Bubbles", root);
        toykit::Obj("Bubble_0", bubbles).Mesh(mesh, material);
        toykit::Obj deco("Deco", root);
        if (plate) toykit::Obj("Plate", deco).Mesh(mesh, material);
        return root.Get();
    };
    tb::SceneObject* a = shape(true, true);
    EXPECT_EQ(BubbleController::BodyRenderer(*a), a->GetComponent<tb::MeshRenderer>());
    tb::SceneObject* b = shape(false, true);
    EXPECT_EQ(&BubbleController::BodyRenderer(*b)->Owner(), tb::FindObject("Shape1/Deco/Plate"));
    // A bubble's renderer is never taken for the body.
    EXPECT_EQ(BubbleController::BodyRenderer(*shape(false, false)), nullptr);
}

// --- The scene ---

class ShapesTest : public ::testing::Test {
protected:
    int stressEvents = 0;
    Observer::CallBackObsever counter{[this](tb::Component*) { ++stressEvents; }};
    // Declared after the counter and therefore destroyed before it, so the scene is gone while the
    // observer object still exists.
    toykit::ToySceneHarness toy;

    void SetUp() override { Observer::Instance().AddObserver(kOnStressOut, counter); }
    void TearDown() override { Observer::Instance().RemoveObserver(kOnStressOut, counter); }

    void Load(const std::string& first = "Star") {
        toy.Load("Game_57", [first](tb::Scene&) { BuildShapes({.first = first}); });
        // Cleared after the scene is built, so that a test counts only what its own input sets
        // off.
        stressEvents = 0;
    }
    BubbleController& Controller() { return *BubbleController::Instance(); }
    tb::SceneObject& Shape() { return *Controller()._currentFidgetBubble.Get(); }
    Bubble& BubbleAt(size_t k) { return *Controller()._bubbles.at(k).Get(); }
    tb::Vector2 At(size_t k) {
        // The collider's middle, which is where the finger lands on the dome.
        return toy.ScreenPointOf(BubbleAt(k).Owner());
    }
    float Yaw() { return Shape().GetTransform().LocalEulerAngles().y; }
    size_t DoneCount() {
        size_t n = 0;
        for (const auto& b : Controller()._bubbles) n += b.Get()->IsDone ? 1 : 0;
        return n;
    }
    // Presses every bubble not yet in, one tap each, each left to settle; with `catchTurn` it
    // stops as soon as the shape begins to turn.
    void PressAll(bool catchTurn = false) {
        // Each tap gets up to 30 frames. For the last bubble those frames must cover both its push
        // and the turn that follows, since callers check the finished state straight afterwards.
        // With catchTurn the controller is looked at before each step, so the return comes on the
        // first frame that has canInteractive off, with the turn still running.
        for (size_t k = 0; k < Controller()._bubbles.size(); ++k) {
            if (BubbleAt(k).IsDone) continue;
            toy.Tap(At(k));
            for (int frame = 0; frame < 30; ++frame) {
                if (catchTurn && !Controller().canInteractive) return;
                toy.Step();
            }
        }
    }
    std::vector<std::string> TypePlays() {
        std::vector<std::string> out;
        for (const std::string& e : toy.AnalyticsEvents()) {
            // Comparing rfind with 0 makes this a prefix test: the event has to begin with the
            // text, not merely contain it.
            if (e.rfind("engine Type_Play", 0) == 0) out.push_back(e);
        }
        return out;
    }
};

struct KindCase {
    const char* shape;
    bool feedback;  // mesh bubbles pop, tap and calm; animator bubbles only move
};
class ShapesKindTest : public ShapesTest, public ::testing::WithParamInterface<KindCase> {};

// Takes one shape through two full cycles. The same steps run for the four kinds of bubble, and
// only the expected feedback differs: animator bubbles are expected to move without sound, haptic
// tap or stress event.
TEST_P(ShapesKindTest, AHeldFingerPressesOnceAndTheCycleEndTurnsReArmsAndIgnoresPressesMeanwhile) {
    const KindCase kind = GetParam();
    Load(kind.shape);
    ASSERT_GT(Controller()._bubbles.size(), 3u);
    toy.PressAt(At(1));
    // The finger stays down for 40 frames, longer than a push takes, so a press that repeated
    // while held would show up as a second sound.
    toy.Step(40);
    EXPECT_TRUE(BubbleAt(1).IsDone);
    EXPECT_TRUE(BubbleAt(1).IsInteractive);
    toy.Release();
    EXPECT_EQ(toy.OneShotCount(), kind.feedback ? 1u : 0u);
    EXPECT_EQ(toy.HapticTapCount(), kind.feedback ? 1u : 0u);
    EXPECT_EQ(stressEvents, kind.feedback ? 1 : 0);
    // Pressed again in the same cycle: nothing.
    toy.Tap(At(1));
    toy.Step(20);
    EXPECT_EQ(toy.OneShotCount(), kind.feedback ? 1u : 0u);

    // Every bubble but the last, then the last: the shape turns and every bubble re-arms.
    const float yaw = Yaw();
    PressAll();
    EXPECT_EQ(DoneCount(), 0u);
    // DeltaAngle compares the angles around the circle. A shape that starts at 180 should end at
    // 360, which may read back as 0, and a plain subtraction would call that a full turn of error.
    EXPECT_NEAR(tb::Mathf::DeltaAngle(yaw + 180.0f, Yaw()), 0.0f, 0.01f);
    EXPECT_TRUE(Controller().canInteractive);
    // The two flags live for different spans. IsDone is cleared when the cycle ends, while
    // IsInteractive stays as the press left it: true after the first cycle with the bubbles pushed
    // through, and false again after the second.
    for (const auto& b : Controller()._bubbles) EXPECT_TRUE(b.Get()->IsInteractive);

    // A press during the next turn is ignored.
    PressAll(true);
    ASSERT_FALSE(Controller().canInteractive);
    // Taken while the shape is turning, after the last bubble's own pop, so any sound added by the
    // next tap would come from a press that should have been ignored.
    const size_t shots = toy.OneShotCount();
    toy.Tap(toy.ScreenPointOf(Shape().GetTransform().Position()));
    // Long enough for the turn to end, so the checks below also prove that the ignored tap was not
    // kept and carried out later.
    toy.StepSeconds(0.4f);
    EXPECT_EQ(toy.OneShotCount(), shots);
    EXPECT_EQ(DoneCount(), 0u);
    // The second cycle brought every bubble back out.
    for (const auto& b : Controller()._bubbles) EXPECT_FALSE(b.Get()->IsInteractive);
}

TEST_F(ShapesTest, TwoRegionsOfOneBodyMoveAtOnceAndEachEndsOnItsOwnVertices) {
    Load("Heart");
    auto* a = dynamic_cast<BubbleV2*>(&BubbleAt(0));
    auto* b = dynamic_cast<BubbleV2*>(&BubbleAt(1));
    ASSERT_TRUE(a && b);
    BubbleBody& body = *Shape().GetComponent<BubbleBody>();
    // A copy, because the press rewrites the vertices of this same mesh. The later `after` can be
    // a reference, as nothing moves any more by then.
    const std::vector<Vector3> before = body.Mesh()->Vertices();
    // Each region is its dome (five rings and the top) and nothing behind its base.
    for (BubbleV2* region : {a, b}) {
        // Five rings of 24 vertices and the top one make 121. A larger count would mean that the
        // radius also catches vertices of the plate, which would then be dragged along with the
        // dome.
        EXPECT_EQ(region->popItBubbleV2s.size(), 5u * 24u + 1u);
        for (const int i : region->popItBubbleV2s) EXPECT_GE(before[static_cast<size_t>(i)].z, 0.0f);
    }
    const int recalculations = body.Recalculations();
    // Both touches begin before the same step, so the two regions start moving in the same frame
    // and share its recalculation.
    toy.Engine().Input().FeedTouch(0, tb::TouchPhase::Began, At(0));
    toy.Engine().Input().FeedTouch(1, tb::TouchPhase::Began, At(1));
    toy.Step(1);
    EXPECT_TRUE(a->isChange && b->isChange);
    toy.Step(29);
    EXPECT_FALSE(a->isChange || b->isChange);
    // One recalculation a frame for both, only while something moved.
    EXPECT_LE(body.Recalculations() - recalculations, 17);
    EXPECT_GE(body.Recalculations() - recalculations, 15);
    const std::vector<Vector3>& after = body.Mesh()->Vertices();
    std::vector<bool> moved(after.size(), false);
    for (BubbleV2* region : {a, b}) {
        for (size_t k = 0; k < region->popItBubbleV2s.size(); ++k) {
            const auto i = static_cast<size_t>(region->popItBubbleV2s[k]);
            moved[i] = true;
            EXPECT_EQ(after[i], region->targetVertices()[k]);
        }
    }
    // Vertices outside both regions must be exactly equal to their old values, not merely close,
    // which shows that a press writes nothing beyond its own region.
    for (size_t i = 0; i < after.size(); ++i) {
        if (!moved[i]) {
            EXPECT_EQ(after[i], before[i]) << i;
        }
    }
}

TEST_F(ShapesTest, RefusedSwitchesMakeNothingAndSendNothing) {
    Load();
    const size_t objects = toy.Engine().Scenes().ActiveScene().ObjectCount();
    ASSERT_TRUE(toy.Click("ToyCanvas/Shapes/Shape_Star"));
    // Serves as a marker. A switch that goes through sets numberColor to -1, as checked further
    // down, so finding 1 still in place shows that the refused clicks did not get that far.
    Controller().numberColor = 1;
    // The current shape.
    ASSERT_TRUE(toy.Click("ToyCanvas/Shapes/Shape_Star"));
    // During a turn.
    PressAll(true);
    ASSERT_FALSE(Controller().canInteractive);
    ASSERT_TRUE(toy.Click("ToyCanvas/Shapes/Shape_Heart"));
    EXPECT_EQ(toy.Engine().Scenes().ActiveScene().ObjectCount(), objects);
    EXPECT_TRUE(TypePlays().empty());
    EXPECT_EQ(Controller().numberColor, 1);
    EXPECT_EQ(Shape().Name(), "Star");

    // Once the turn is over it goes ahead: a new shape, coloured before its first frame.
    toy.StepSeconds(0.4f);
    // Calls the controller directly and checks the colours without a step in between, so they must
    // already be set when the call returns.
    Controller().Button_ChangeFidget(
        {"Octopus", tb::Prefab([](tb::Transform* p) { return MakeShape("Octopus", p); })});
    EXPECT_EQ(Shape().Name(), "Octopus");
    EXPECT_EQ(Controller().numberColor, -1);
    EXPECT_EQ(TypePlays(),
              std::vector<std::string>{R"(engine Type_Play {"LevelName":"Game_57","Type":"Octopus"})"});
    const auto* runs = Shape().GetComponent<ColorCustom_MultipleColor>();
    ASSERT_NE(runs, nullptr);
    // The first bubble belongs to the first run and the last bubble to the last run, so these two
    // checks fail if the run lengths do not add up to the number of bubbles.
    EXPECT_EQ(BubbleAt(0)._meshRenderer->GetMaterial()->GetMainColor(), runs->_color.front());
    EXPECT_EQ(BubbleAt(Controller()._bubbles.size() - 1)._meshRenderer->GetMaterial()->GetMainColor(),
              runs->_color.back());
    // The shape that was left is switched off and kept under its name, not destroyed, which is
    // what lets the next click bring the same object back.
    EXPECT_FALSE(Controller()._popitContain.at("Star")->ActiveSelf());
    // Back to the star: the one made at the start, with its bubbles as they were left.
    ASSERT_TRUE(toy.Click("ToyCanvas/Shapes/Shape_Star"));
    EXPECT_EQ(Shape().GetComponentsInChildren<Bubble>().size(), Controller()._bubbles.size());
    // One event for the octopus and one for the return to the star; the refused clicks before them
    // added none.
    EXPECT_EQ(TypePlays().size(), 2u);
}

TEST_F(ShapesTest, ColoursPaintTheShapeAndTheColourButtonComesBackToItsOwnStyle) {
    Load("Heart");
    const Color own = Controller()._currentLevelMaterials->GetMainColor();
    // The button walks through the colours in list order. One click more than there are colours
    // leads back to index -1, the shape's own style.
    for (size_t k = 0; k < Controller().colors.size(); ++k) {
        ASSERT_TRUE(toy.Click("ToyCanvas/Shapes/ButtonColors"));
        EXPECT_EQ(Controller()._currentLevelMaterials->GetMainColor(), Controller().colors[k]);
    }
    ASSERT_TRUE(toy.Click("ToyCanvas/Shapes/ButtonColors"));
    EXPECT_EQ(Controller().numberColor, -1);
    EXPECT_EQ(Controller()._currentLevelMaterials->GetMainColor(), own);

    // A swatch paints the body and every bubble; on the star the bubbles are their own objects.
    ASSERT_TRUE(toy.Click("ToyCanvas/Shapes/Shape_Star"));
    ASSERT_TRUE(toy.Click("ToyCanvas/Swatches/Swatch_2/Color"));
    const Color swatch = Controller()._currentLevelMaterials->GetMainColor();
    // The star's body material starts out white, so without this check the comparison below could
    // pass although no swatch had been applied.
    EXPECT_NE(swatch, Color::white());
    EXPECT_EQ(BubbleAt(3)._meshRenderer->GetMaterial()->GetMainColor(), swatch);
    EXPECT_EQ(BubbleAt(3)._meshRenderer->GetMaterial()->MainTexture(), nullptr);
}

TEST_F(ShapesTest, APressLeansTheShapesTowardItAndTheyComeBack) {
    Load();
    tb::Transform& parent = *Controller()._parentFidget.Get();
    const Vector3 rest = parent.Forward();
    // A bubble on the right of the screen (world +x).
    size_t right = 0;
    // Looks for the bubble with the greatest world x. The shape's root is turned by 180 degrees,
    // so local x runs the other way and could not be used here.
    for (size_t k = 0; k < Controller()._bubbles.size(); ++k) {
        if (BubbleAt(k).GetTransform().Position().x > BubbleAt(right).GetTransform().Position().x) right = k;
    }
    toy.Tap(At(right));
    toy.Step(4);
    // Checked after only 4 frames, while the parent is still leaning; half a second later it must
    // have come back to rest.
    EXPECT_GT(parent.Forward().x, rest.x + 0.05f);
    toy.StepSeconds(0.5f);
    EXPECT_LT((parent.Forward() - rest).Magnitude(), 1e-3f);
}

TEST_F(ShapesTest, AnObjectOnTheBubbleLayerWithoutABubbleIsPassedOver) {
    Load();
    // Stands at the middle of the board but 3 units nearer the camera, so the tap meets it before
    // the shape. The bubbles behind it must stay unpressed as well: the hit is dropped with a
    // warning and not passed on to them.
    tb::SceneObject* stray =
        toykit::Obj("Stray").AtWorld({0.0f, 1.12f, -3.0f}).Layer(kBubbleLayer).Sphere(0.3f);
    toy.Step();
    tb::ScopedLogCapture log;
    toy.Tap(toy.ScreenPointOf(*stray));
    toy.Step(20);
    EXPECT_EQ(DoneCount(), 0u);
    EXPECT_EQ(log.Count(tb::LogLevel::Warning, "no Bubble"), 1u);
}

// One shape for each way of moving a bubble: the star mirrors part of a separate mesh, the heart
// moves regions of one body, the dinosaur plays animator states and the octopus mirrors the whole
// bubble.
INSTANTIATE_TEST_SUITE_P(Kinds, ShapesKindTest,
                         ::testing::Values(KindCase{"Star", true}, KindCase{"Heart", true},
                                           KindCase{"Dinosaur", false}, KindCase{"Octopus", true}),
                         [](const auto& p) { return tb::test::ParamName(p.param.shape); });

// The tour's block as the driver plays it: star bubbles, then the dinosaur's.
TEST_F(ShapesTest, TheTourPushesInBubblesOfTheStarAndTheDinosaur) {
    Load();
    ASSERT_TRUE(toy.Play(toykit::TourWithoutPictures(kTour)));
    EXPECT_EQ(Shape().Name(), "Dinosaur");
    // The dinosaur is the shape shown at the end, so these are its bubbles. They make no sound,
    // which is why the pops counted below must come from the star.
    EXPECT_GE(DoneCount(), 2u);
    EXPECT_GE(toy.OneShotCount(), 1u) << "the star's pops";
}

}  // namespace
}  // namespace Game_57
