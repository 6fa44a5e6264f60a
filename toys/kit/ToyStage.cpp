/*
 * Builds the camera, the light and the surroundings a toy is shown in, and returns the camera. One
 * builder looks at the toy from the front and closes the view with a gradient backdrop sized from
 * the camera's own numbers; the other looks straight down and leaves the ground to the toy. Both
 * write the global render settings, so the stage built last decides the ambient light and fog for
 * everything.
 */
#include "toys/kit/ToyStage.h"

#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace toykit {

tb::Camera* BuildToyStage(const ToyStageOptions& options) {
    tb::SceneObject* o = tb::SceneObject::Create("Main Camera");
    o->SetTag("MainCamera");
    o->GetTransform().SetPosition(options.cameraPosition);
    o->GetTransform().LookAt(options.lookAt);
    auto* camera = o->AddComponent<tb::Camera>();
    camera->SetFieldOfView(options.fieldOfView);
    // This flag also picks the backdrop's size formula below, so camera and backdrop agree on the
    // projection.
    const bool flat = options.orthographicSize > 0.0f;
    if (flat) {
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(options.orthographicSize);
    }
    camera->SetKeepWidthBelowAspect(kToyDesignAspect);
    camera->SetNearClipPlane(1.0f);
    // The backdrop is clipped away too if the look-at distance plus `backdropDistance` passes 60;
    // the defaults put it at about 26.
    camera->SetFarClipPlane(60.0f);
    camera->SetBackgroundColor(options.bottom);

    tb::RenderSettings::ambient = tb::Color(0.66f, 0.64f, 0.74f);
    tb::RenderSettings::groundAmbient = tb::Color(0.46f, 0.40f, 0.44f);
    tb::RenderSettings::fog = false;
    tb::SceneObject* sun = tb::SceneObject::Create("Sun");
    sun->GetTransform().SetEulerAngles(options.lightEuler);
    auto* light = sun->AddComponent<tb::Light>();
    light->SetColor(tb::Color(1.0f, 0.96f, 0.90f));
    light->SetIntensity(0.95f);
    if (options.shadowStrength > 0.0f) {
        light->SetShadows(true);
        light->SetShadowStrength(options.shadowStrength);
    }

    // Large enough to fill the view at its distance on the narrowest phone, whose view is the
    // tallest, facing the camera, colours from the top down.
    const tb::Vector3 toTarget = options.lookAt - options.cameraPosition;
    // Measured from the camera, through the look-at point and on to the backdrop: about 12 + 14 =
    // 26 by default.
    const float distance = toTarget.Magnitude() + options.backdropDistance;
    // 0.5625 / 0.4 is about 1.41: with the width kept, the narrowest screen sees that much more
    // height than the design shape.
    const float stretch = kToyDesignAspect / kToyNarrowestAspect;
    // Half the visible height at the backdrop. An orthographic view has the same height at every
    // depth; a perspective one grows with distance, here 26 * tan(19°), about 9.
    const float halfView = flat ? options.orthographicSize
                                : distance * std::tan(0.5f * options.fieldOfView * tb::Mathf::Deg2Rad);
    // A factor of 2 would just cover the full height, so 2.4 leaves a fifth to spare. By default
    // that makes a square of about 30 units.
    const float height = 2.4f * stretch * halfView;
    auto mesh = tb::ProceduralMesh::Plane(height, height, 1, 8);
    std::vector<tb::Color> colors;
    for (const tb::Vector3& v : mesh->Vertices()) {
        // The plane is centred on its origin, so z runs from -height/2 to height/2 and t from 0 to
        // 1; z = 0 gives an even mix of both colours.
        const float t = tb::Mathf::Clamp01(v.z / height + 0.5f);
        colors.push_back(tb::Color::Lerp(options.bottom, options.top, t));
    }
    mesh->SetColors(std::move(colors));
    tb::SceneObject* backdrop = tb::SceneObject::Create("Backdrop");
    backdrop->GetTransform().SetPosition(options.cameraPosition + toTarget.Normalized() * distance);
    // The plane is built lying flat. This tilt, applied within the camera's rotation, stands it up
    // to face the camera with its +z edge, the `top` colour, uppermost.
    backdrop->GetTransform().SetRotation(o->GetTransform().Rotation() *
                                         tb::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    backdrop->AddComponent<tb::MeshFilter>()->SetSharedMesh(std::move(mesh));
    backdrop->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(tb::Material::Create("Unlit"));
    return camera;
}

tb::Camera* BuildTopDownStage(const TopDownStageOptions& options) {
    tb::SceneObject* o = tb::SceneObject::Create("Main Camera");
    o->SetTag("MainCamera");
    o->GetTransform().SetPosition(options.lookAt + tb::Vector3(0.0f, options.height, 0.0f));
    // A pitch of 90 degrees points the view straight down and, with no yaw, keeps world +Z at the
    // top of the screen.
    o->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    auto* camera = o->AddComponent<tb::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(options.orthographicSize);
    camera->SetKeepWidthBelowAspect(kToyDesignAspect);
    // From the eye itself, so that screen depth 0 is a point the camera draws.
    camera->SetNearClipPlane(0.0f);
    // Reaches as far below the look-at point as the camera is above it: at height 10, anything
    // down to 10 units under it is drawn.
    camera->SetFarClipPlane(options.height * 2.0f);
    camera->SetBackgroundColor(options.background);

    tb::RenderSettings::ambient = tb::Color(0.66f, 0.64f, 0.70f);
    tb::RenderSettings::groundAmbient = tb::Color(0.42f, 0.38f, 0.40f);
    tb::RenderSettings::fog = false;
    tb::SceneObject* sun = tb::SceneObject::Create("Sun");
    sun->GetTransform().SetEulerAngles(options.lightEuler);
    auto* light = sun->AddComponent<tb::Light>();
    light->SetColor(tb::Color(1.0f, 0.96f, 0.90f));
    light->SetIntensity(0.9f);
    if (options.shadowStrength > 0.0f) {
        light->SetShadows(true);
        light->SetShadowStrength(options.shadowStrength);
    }
    return camera;
}

}  // namespace toykit
