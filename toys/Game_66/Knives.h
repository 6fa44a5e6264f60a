#pragma once

namespace tb {
class SceneObject;
class Transform;
}  // namespace tb

namespace Game_66 {

// A chef's knife whose blade lies in its object's local YZ plane, edge down at y = 0, point
// towards +z and the handle towards -z: polished steel with a bright highlight, a dark wooden
// handle with two rivets. Its first child is the cut point, on the edge.
tb::SceneObject* MakeKnife(tb::Transform* parent);
// A katana the same way round: a long, gently curved blade, a round guard and a wrapped grip.
tb::SceneObject* MakeKatana(tb::Transform* parent);

}  // namespace Game_66
