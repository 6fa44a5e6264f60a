/*
 * Checks the transform hierarchy: how poses combine through parents, how reparenting, rotation and
 * sibling moves change them, and how children are found by path. Each test builds a small tree in
 * a fresh engine and compares poses within a tolerance, as rotations bring float rounding.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace tb {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
protected:
    Engine engine;
};

// The parent applies scale, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), then (2,
// 0, 0), and adding (1, 2, 3) gives (3, 2, 3).
TEST_F(TransformTest, ChildWorldPoseComposesParentTRS) {
    Transform& parent = SceneObject::Create("p")->GetTransform();
    Transform& child = SceneObject::Create("c", &parent)->GetTransform();
    parent.SetPosition({1, 2, 3});
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({0, 0, 1});
    // Forward of a parent yawed +90° is +X; the parent's scale doubles the offset.
    ExpectNear(child.Position(), {3, 2, 3});
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(child.InverseTransformPoint(child.Position()), {0, 0, 0});
    ExpectNear(parent.InverseTransformPoint({3, 2, 3}), {0, 0, 1});
    ExpectNear(child.LossyScale(), {2, 2, 2});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseWhenAsked) {
    Transform& a = SceneObject::Create("a")->GetTransform();
    Transform& b = SceneObject::Create("b")->GetTransform();
    a.SetPosition({5, 0, 0});
    a.SetEulerAngles({0, 45, 0});
    b.SetPosition({1, 1, 1});
    // With true, the local pose is recomputed so that the world pose stays put, even under a
    // rotated parent.
    b.SetParent(&a, true);
    ExpectNear(b.Position(), {1, 1, 1});
    b.SetParent(nullptr, true);
    ExpectNear(b.Position(), {1, 1, 1});
    // With false, the local values are kept as they are, and the world pose shifts with the new
    // parent.
    b.SetParent(&a, false);
    ExpectNear(b.LocalPosition(), {1, 1, 1});
    EXPECT_EQ(a.ChildCount(), 1);
}

TEST_F(TransformTest, MovingAParentBumpsTheChildsVersion) {
    Transform& a = SceneObject::Create("a")->GetTransform();
    Transform& b = SceneObject::Create("b", &a)->GetTransform();
    (void)b.Position();
    const uint32_t v = b.Version();
    a.SetPosition({0, 1, 0});
    // The version must differ before b's pose is read again, so it can be polled to notice a
    // parent's move.
    EXPECT_NE(b.Version(), v);
    ExpectNear(b.Position(), {0, 1, 0});
}

TEST_F(TransformTest, RotateAroundAndLookAt) {
    Transform& t = SceneObject::Create("t")->GetTransform();
    t.SetPosition({0, 0, 1});
    // A positive turn about up takes +Z to +X.
    t.RotateAround({0, 0, 0}, Vector3::up(), 90);
    ExpectNear(t.Position(), {1, 0, 0});
    t.LookAt(Vector3{1, 0, 5});
    ExpectNear(t.Forward(), {0, 0, 1});
    t.SetLocalEulerAngles({0, -30, 0});
    // Angles read back in the range from 0 to 360, so -30 returns as 330.
    EXPECT_NEAR(t.LocalEulerAngles().y, 330.0f, 1e-3f);
}

TEST_F(TransformTest, FindWalksPathsAndRefusesCycles) {
    Transform& root = SceneObject::Create("Canvas")->GetTransform();
    Transform& view = SceneObject::Create("StartView", &root)->GetTransform();
    Transform& button = SceneObject::Create("ButtonPlay", &view)->GetTransform();
    // The path starts below the transform that is searched, whereas Path() includes the root's own
    // name.
    EXPECT_EQ(root.Find("StartView/ButtonPlay"), &button);
    EXPECT_EQ(root.Find("StartView/Nope"), nullptr);
    EXPECT_EQ(button.Owner().Path(), "Canvas/StartView/ButtonPlay");
    root.SetParent(&button);  // would make a cycle: refused
    EXPECT_EQ(root.Parent(), nullptr);
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
    Transform& root = SceneObject::Create("r")->GetTransform();
    Transform& a = SceneObject::Create("a", &root)->GetTransform();
    Transform& b = SceneObject::Create("b", &root)->GetTransform();
    Transform& c = SceneObject::Create("c", &root)->GetTransform();
    // The order goes from a, b, c to c, a, b, and moving a to the end then gives c, b, a.
    c.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &c);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    a.SetAsLastSibling();
    EXPECT_EQ(root.GetChild(1), &b);
    EXPECT_EQ(root.GetChild(2), &a);
}

}  // namespace
}  // namespace tb
