#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/physics/tests/PhysicsTestKit.h"
#include "platform/render/Camera.h"

namespace tb::test {
namespace {

class PointerLog : public Component {
public:
    std::vector<std::string> events;
    void OnMouseDown() override { events.push_back("Down"); }
    void OnMouseDrag() override { events.push_back("Drag"); }
    void OnMouseUp() override { events.push_back("Up"); }
    void OnMouseUpAsButton() override { events.push_back("UpAsButton"); }
    void OnMouseEnter() override { events.push_back("Enter"); }
    void OnMouseExit() override { events.push_back("Exit"); }
    void OnMouseOver() override { events.push_back("Over"); }
    // Hands over the list and leaves an empty one, so the next call shows only newer events.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

using Events = std::vector<std::string>;

// A camera at the origin looking along +Z at a box straight ahead (screen centre) and a box seen
// off to the right.
class PointerTest : public ::testing::Test, public PhysicsWorldTest {
protected:
    PointerTest() {
        SceneObject* eye = SceneObject::Create("Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Camera>();
        target = Box({0, 0, 10}, {2, 2, 2}, false, "Target")->AddComponent<PointerLog>();
        other = Box({8, 0, 10}, {2, 2, 2}, false, "Other")->AddComponent<PointerLog>();
        const EngineOptions& o = engine.Options();
        centre = Vector2(o.screenWidth * 0.5f, o.screenHeight * 0.5f);
        right = Vector2(o.screenWidth * 0.95f, o.screenHeight * 0.5f);
    }

    // A button of −1 only moves the pointer, 1 presses and 0 releases at the given position. The
    // frame that follows delivers the callbacks.
    void Mouse(Vector2 at, int button = -1) {
        if (button < 0) {
            engine.Input().FeedMouseMove(at);
        } else {
            engine.Input().FeedMouseButton(0, button == 1, at);
        }
        Steps(1);
    }

    PointerLog* target = nullptr;
    PointerLog* other = nullptr;
    Vector2 centre, right;
};

TEST_F(PointerTest, PressDragAndReleaseOnACollider) {
    Mouse(centre);
    EXPECT_EQ(target->Take(), (Events{"Enter", "Over"}));
    Mouse(centre, 1);
    EXPECT_EQ(target->Take(), (Events{"Over", "Down"}));
    Mouse(centre);
    EXPECT_EQ(target->Take(), (Events{"Over", "Drag"}));
    Mouse(centre, 0);
    // UpAsButton follows Up because the release is over the box that was pressed.
    EXPECT_EQ(target->Take(), (Events{"Over", "Up", "UpAsButton"}));
    EXPECT_TRUE(other->Take().empty());
}

TEST_F(PointerTest, ReleasingElsewhereIsNoButtonPress) {
    Mouse(centre, 1);
    target->Take();
    Mouse(Vector2(1, 1));
    // The pressed box keeps getting Drag while the button is held, even though the pointer has
    // left it.
    EXPECT_EQ(target->Take(), (Events{"Exit", "Drag"}));
    Mouse(Vector2(1, 1), 0);
    EXPECT_EQ(target->Take(), (Events{"Up"}));
}

// A held pointer that jumps across the screen in one frame passes over the box in between, as a
// finger gliding fast over keys would; a pointer that goes down far away jumps, crossing nothing.
TEST_F(PointerTest, AHeldPointerEntersAndLeavesWhatItsPathCrossedInOneFrame) {
    const Vector2 left(engine.Options().screenWidth * 0.05f, centre.y);
    const Vector3 o = Camera::Main()->WorldToScreenPoint({8, 0, 10});
    const Vector2 onOther(o.x, o.y);
    Mouse(left, 1);
    target->Take();
    Mouse(onOther);
    EXPECT_EQ(target->Take(), (Events{"Enter", "Exit"}));
    EXPECT_EQ(other->Take(), (Events{"Enter", "Over"})) << "the end of the path is hovered";
    Mouse(onOther, 0);
    Mouse(left);
    EXPECT_TRUE(target->Take().empty()) << "a mouse moved with no button held hovers only where it ends";
    Mouse(onOther, 1);
    EXPECT_TRUE(target->Take().empty()) << "a press is a jump";
    // A pointer flung far off the screen (a player's drag run on past the edge) is followed
    // coarsely: the frame ends.
    Mouse(Vector2(centre.x, 5e9f));
    Mouse(centre);
    EXPECT_EQ(target->Take(), (Events{"Enter", "Over"}));
}

TEST_F(PointerTest, NothingReachesCollidersThroughTheUi) {
    // Answering true for every pointer covers the whole screen with UI, so not even Enter may
    // arrive.
    engine.Input().SetOverUiQuery([](int) { return true; });
    Mouse(centre, 1);
    Mouse(centre, 0);
    EXPECT_TRUE(target->Take().empty());
    engine.Input().SetOverUiQuery(nullptr);
}

TEST_F(PointerTest, RaycastFromScreenGoesThroughThePixel) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::RaycastFromScreen(*Camera::Main(), Vector3(centre.x, centre.y, 0), 100.0f, hit));
    EXPECT_EQ(hit.collider->Owner().Name(), "Target");
    // The front face is at z = 10 − 1 = 9, and the ray starts on the near plane, which shortens
    // the distance.
    EXPECT_NEAR(hit.distance, 9.0f - Camera::Main()->NearClipPlane(), 1e-3f);
    EXPECT_FALSE(Physics::RaycastFromScreen(*Camera::Main(), Vector3(right.x, right.y, 0), 5.0f, hit));
}

}  // namespace
}  // namespace tb::test
