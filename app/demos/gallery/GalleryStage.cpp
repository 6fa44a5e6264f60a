/*
 * Builds the shelves, props and captions that the pages are made of, and turns the props that
 * spin. Shelf goes through Prop, which hangs a mesh and material on a new child object, while
 * Caption makes its own text object. Shelf and Caption share the plank's measurements, so a
 * caption stays on the front edge when those change.
 */
#include "app/demos/gallery/GalleryStage.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/WorldText.h"
#include "toys/kit/ToyMaterials.h"
#include "toys/kit/ToyPalette.h"

namespace tamblo::gallery {

namespace {
constexpr float kShelfDepth = 1.1f, kShelfThickness = 0.16f;
}  // namespace

tb::SceneObject* Shelf(tb::Transform& page, float top) {
    // Built on the first call and then shared by the shelves, so a change to the mesh or material
    // shows on them all.
    static const std::shared_ptr<tb::Mesh> plank =
        tb::ProceduralMesh::RoundedBox({4.3f, kShelfThickness, kShelfDepth}, 0.05f, 4);
    static const std::shared_ptr<tb::Material> cream = toykit::SiliconeMaterial(toykit::ToyPalette::Cream);
    // The plank is placed by its centre, half a thickness under its top: a top at 2.75 puts it at
    // 2.67.
    return Prop(page, "Shelf", plank, cream, {0, top - 0.5f * kShelfThickness, 0.25f});
}

tb::SceneObject* Prop(tb::Transform& parent, const std::string& name, std::shared_ptr<tb::Mesh> mesh,
                      std::shared_ptr<tb::Material> material, tb::Vector3 position, tb::Vector3 euler,
                      tb::Vector3 scale) {
    tb::SceneObject* o = tb::SceneObject::Create(name, &parent);
    o->GetTransform().SetLocalPosition(position);
    o->GetTransform().SetLocalEulerAngles(euler);
    o->GetTransform().SetLocalScale(scale);
    o->AddComponent<tb::MeshFilter>()->SetSharedMesh(std::move(mesh));
    o->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return o;
}

tb::WorldText* Caption(tb::Transform& page, float shelfTop, float x, const std::string& text) {
    tb::SceneObject* o = tb::SceneObject::Create("Caption", &page);
    // On the shelf's front face, a hair in front of it.
    o->GetTransform().SetLocalPosition(
        {x, shelfTop - 0.5f * kShelfThickness, 0.25f - 0.5f * kShelfDepth - 0.005f});
    auto* label = o->AddComponent<tb::WorldText>();
    label->SetText(text);
    label->SetFontSize(0.1f);
    label->SetColor(toykit::ToyPalette::SoftInk);
    return label;
}

void GallerySpin::Update() {
    tb::Transform& t = GetTransform();
    // Multiplying on the left turns about the parent's axis and keeps a tilted prop's tilt. At 30
    // degrees a second, a 1/60 second frame adds half a degree.
    t.SetLocalRotation(
        tb::Quaternion::AngleAxis(degreesPerSecond * tb::Time::deltaTime(), tb::Vector3::up()) *
        t.LocalRotation());
}

}  // namespace tamblo::gallery
