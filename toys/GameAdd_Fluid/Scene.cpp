#include "toys/GameAdd_Fluid/Scene.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "toys/GameAdd_Fluid/FluidBehaviourScript.h"
#include "toys/GameAdd_Fluid/FluidPanel.h"
#include "toys/GameAdd_Fluid/FluidShaders.h"
#include "toys/GameAdd_Fluid/ShaderBuildinHelper.h"
#include "toys/kit/ToyChassis.h"

namespace GameAdd_Fluid {

void BuildScene(tb::Scene&) {
    tb::SceneObject* shaders = tb::SceneObject::Create("ShaderBuildinHelper");
    auto* helper = shaders->AddComponent<ShaderBuildinHelper>();
    helper->shaderlist = FluidShaders::All();

    // The camera films nothing; it is the fluid's canvas, and its image goes to the screen with
    // the fluid painted over it.
    tb::SceneObject* cameraObject = tb::SceneObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<tb::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    // The fluid's backdrop covers every pixel of the image, so clearing it first would be a
    // full-screen pass for nothing.
    camera->SetClearFlags(tb::CameraClearFlags::Nothing);
    camera->SetBackgroundColor(tb::Color::black());
    toykit::AddToyChassis(*cameraObject);
    auto* fluid = cameraObject->AddComponent<FluidBehaviourScript>();
    fluid->shaderBuildinHelper = helper;
    // Splats a little larger than the default: on a phone the finger covers more than a mouse.
    fluid->splat_radius = 0.15f;

    BuildFluidPanel(helper, fluid);
}

}  // namespace GameAdd_Fluid
