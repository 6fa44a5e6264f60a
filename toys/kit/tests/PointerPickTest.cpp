/*
 * Casts picking rays from a camera at two balls, one behind the other on its line of sight. A
 * table varies layer mask and range and names the ball to be hit, then the pick is repeated from
 * the pointer after a press. The scene is loaded first because the camera and the screen point
 * depend on it.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace toykit {
namespace {

class Marker : public tb::Component {};

TEST(PointerPick, FindsTheNearestColliderOnTheToysLayersWithinRange) {
    ToySceneHarness toy({.managers = false});
    toy.Load("pick", [](tb::Scene&) {
        tb::SceneObject* cam = tb::SceneObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0, 0, -10});
        cam->AddComponent<tb::Camera>();
        // Two balls on the same line of sight, the nearer one on another layer.
        for (auto [name, z, layer] : {std::tuple{"Near", -2.0f, 9}, std::tuple{"Far", 2.0f, 8}}) {
            tb::SceneObject* o = tb::SceneObject::Create(name);
            o->SetLayer(layer);
            o->GetTransform().SetPosition({0, 0, z});
            o->AddComponent<tb::SphereCollider>()->SetRadius(1.0f);
            o->AddComponent<Marker>();
        }
    });
    const tb::Camera* camera = tb::Camera::Main();
    const tb::Vector2 centre = toy.ScreenPointOf(tb::Vector3(0, 0, 0));
    const tb::Vector3 at(centre.x, centre.y, 0);
    tb::RaycastHit hit;
    struct Case {
        const char* what;
        int mask;
        float range;
        const char* hit;
    };
    // Far's surface is at z 1, 11 units from the camera at z -10, so range 30 reaches it and range
    // 10 does not. Mask 1 << 8 admits layer 8 only, which lets the ray pass Near on layer 9.
    for (const Case& c :
         {Case{"all layers", ~0, 30, "Near"}, Case{"the toy's layer", 1 << 8, 30, "Far"},
          Case{"too short", 1 << 8, 10, nullptr}, Case{"no such layer", 1 << 3, 30, nullptr}}) {
        const bool found = PointerPick::At(camera, at, c.range, c.mask, hit);
        ASSERT_EQ(found, c.hit != nullptr) << c.what;
        if (found) {
            EXPECT_EQ(hit.transform->Owner().Name(), c.hit) << c.what;
            EXPECT_NE(PointerPick::Component<Marker>(hit), nullptr);
        }
    }
    EXPECT_FALSE(PointerPick::At(nullptr, at, 30, ~0, hit));
    // UnderPointer is given no screen point, so the press first puts the pointer over the balls.
    toy.PressAt(centre);
    EXPECT_TRUE(PointerPick::UnderPointer(camera, 30, 1 << 8, hit));
}

}  // namespace
}  // namespace toykit
