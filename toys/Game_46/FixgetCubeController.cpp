/*
 * Decides for each press whether it works a control or turns the cube, and holds that choice until
 * the release. PressTest casts a ray and sets either isCheck with nowAction, or isRotate; Update
 * then goes by those flags, so a held control keeps the cube still. TurningStep moves the cube by
 * the pointer's change since the last step.
 */
#include "toys/Game_46/FixgetCubeController.h"

#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "toys/kit/PointerPick.h"
#include "toys/kit/ToyServices.h"

namespace Game_46 {

void FixgetCubeController::Update() {
    if (isRotate) {
        if (!isCheck && useRotate) TurningStep();
    } else if (!isCheck) {
        PressTest();
    }
    // Tested after PressTest, so a press and release seen in one update still send Action before
    // DeAction. The state is cleared before the message, so the handler finds no control held.
    if (tb::Input::PointerUp()) {
        if (tb::Transform* control = nowAction.Get()) {
            isCheck = false;
            nowAction.Reset();
            control->Owner().SendMessage("DeAction", {}, tb::SendMessageOptions::DontRequireReceiver);
        }
    }
}

void FixgetCubeController::PressTest() {
    if (!tb::Input::PointerDown() || tb::Input::IsPointerOverUI()) return;
    posStart = tb::Input::PointerPosition();
    tb::RaycastHit hit;
    tb::Transform* hitTransform = nullptr;
    if (toykit::PointerPick::UnderPointer(mainCamera.Get(), rangeCheck, layerCheck, hit))
        hitTransform = hit.transform.Get();
    if (hitTransform && hitTransform->Owner().CompareTag("Item")) {
        isCheck = true;
        nowAction = hitTransform;
        hitTransform->Owner().SendMessage("Action", {}, tb::SendMessageOptions::DontRequireReceiver);
        return;
    }
    if (useRotate) isRotate = true;
}

void FixgetCubeController::TurningStep() {
    if (!tb::Input::PointerHeld()) {
        isRotate = false;
        return;
    }
    if (tb::Input::IsPointerOverUI()) return;
    tb::Transform* cube = fixgetTrans.Get();
    const tb::Vector3 pointer = tb::Input::PointerPosition();
    const tb::Vector3 delta = pointer - posStart;
    if (cube) {
        // World axes keep the drag matched to the screen however the cube lies. With speedRotate
        // at 2, 10 pixels to the right turn it -20 degrees about y.
        cube->Rotate(tb::Vector3::right(), delta.y * speedRotate, tb::Space::World);
        cube->Rotate(tb::Vector3::up(), -delta.x * speedRotate, tb::Space::World);
    }
    posStart = pointer;
}

void FixgetCubeController::ChangeTexture2D(const std::shared_ptr<tb::Texture>& texture2D) {
    if (!texture2D || !_mainMaterials) return;
    const std::shared_ptr<tb::Texture> current = _mainMaterials->MainTexture();
    // Textures count as the same when their names match, so picking the shown skin again neither
    // sets nor reports it.
    if (current && current->Name() == texture2D->Name()) return;
    _mainMaterials->SetMainTexture(texture2D);
    toykit::ToyServices::SendTypePlay(texture2D->Name());
}

void FixgetCubeController::DumpFields(nlohmann::json& out) const {
    out["isRotate"] = isRotate;
    out["isCheck"] = isCheck;
}

}  // namespace Game_46
