/*
 * Keeps one nail's state through its blows and its return on a fresh board. The component's own
 * object marks the nail's place, while its first child, the body, is what sinks. The controller
 * calls HammerTap for each blow and OnReset for each new place; at the last blow the nail raises
 * the controller's count and asks it to check the whole board.
 */
#include "toys/Game_42/Rusty.h"

#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "toys/Game_42/HammerController.h"

namespace Game_42 {

namespace {

const tb::Color kRust(0.34117648f, 0.34117648f, 0.34117648f, 1.0f);

void Paint(tb::Transform* body, tb::Color color) {
    if (!body) return;
    if (auto* renderer = body->Owner().GetComponent<tb::MeshRenderer>();
        renderer && renderer->SharedMaterial())
        renderer->GetMaterial()->SetMainColor(color);
}

}  // namespace

void Rusty::Awake() {
    if (tb::Transform* body = Body()) posStart = body->LocalPosition();
}

tb::Transform* Rusty::Body() const {
    const tb::Transform& t = GetTransform();
    return t.ChildCount() > 0 ? t.GetChild(0) : nullptr;
}

void Rusty::HammerTap() {
    if (isDone) return;
    ++numberState;
    if (numberState >= kHits) {
        HammerController* controller = HammerController::Instance();
        if (controller) Paint(Body(), controller->_colorDone);
        if (tb::BoxCollider* c = boxCollider.Get()) c->SetEnabled(false);
        isDone = true;
        if (controller) {
            controller->SetNumber(controller->Number() + 1);
        }
    }
    if (tb::Transform* body = Body()) body->SetPosition(body->Position() + tb::Vector3(0.0f, 0.0f, kDrive));
    // Comes after the move because CheckComplete may start the swap at once, and that reads the
    // body's position for the top left behind and hides this nail.
    if (isDone) {
        if (HammerController* controller = HammerController::Instance()) controller->CheckComplete();
    }
}

// Undoes all that the blows changed: depth, collider, counters and colour.
void Rusty::OnReset(tb::Vector3 pos) {
    if (tb::Transform* body = Body()) body->SetLocalPosition(posStart);
    if (tb::BoxCollider* c = boxCollider.Get()) c->SetEnabled(true);
    numberState = 0;
    isDone = false;
    GetTransform().SetPosition(pos);
    Paint(Body(), kRust);
}

void Rusty::DumpFields(nlohmann::json& out) const {
    out["isDone"] = isDone;
    out["numberState"] = numberState;
}

}  // namespace Game_42
