/*
 * Builds the kit's shared looks as parameter sets on two shaders. Each function creates a
 * material, gives it a colour or a texture, then sets its sheen and rim, and leaves the result to
 * the caller. Only glass starts from "Transparent"; the others use "Standard" and differ in their
 * numbers.
 */
#include "toys/kit/ToyMaterials.h"

#include "platform/render/Material.h"

namespace toykit {

std::shared_ptr<tb::Material> SiliconeMaterial(tb::Color color, bool twoSided) {
    auto m = tb::Material::Create("Standard");
    m->SetColor("_Color", color);
    m->SetFloat("_Glossiness", 0.42f);
    m->SetFloat("_Specular", 0.26f);
    m->SetColor("_RimColor", tb::Color(1, 1, 1, 0.20f));
    // 0 turns culling off, so both faces are drawn; otherwise the parameter is left at the
    // shader's default.
    if (twoSided) m->SetInt("_Cull", 0);
    return m;
}

}  // namespace toykit

namespace toykit {

std::shared_ptr<tb::Material> PlasticMaterial(tb::Color color, float glossiness) {
    auto m = tb::Material::Create("Standard");
    m->SetColor("_Color", color);
    m->SetFloat("_Glossiness", glossiness);
    m->SetFloat("_Specular", 0.45f);
    m->SetColor("_RimColor", tb::Color(1, 1, 1, 0.14f));
    return m;
}

std::shared_ptr<tb::Material> PictureMaterial(std::shared_ptr<tb::Texture> picture, float glossiness) {
    auto m = tb::Material::Create("Standard");
    m->SetTexture("_MainTex", std::move(picture));
    m->SetFloat("_Glossiness", glossiness);
    m->SetFloat("_Specular", 0.18f);
    m->SetColor("_RimColor", tb::Color(1, 1, 1, 0.08f));
    return m;
}

std::shared_ptr<tb::Material> SurfaceMaterial(std::shared_ptr<tb::Texture> texture, const SurfaceLook& look) {
    auto m = tb::Material::Create("Standard");
    m->SetMainTexture(std::move(texture));
    // x and y hold the repeats, z and w the offset: a tiling of (4, 2) is sent as (4, 2, 0, 0).
    if (look.tiling) m->SetVector("_MainTex_ST", tb::Vector4(look.tiling->x, look.tiling->y, 0, 0));
    m->SetFloat("_Glossiness", look.glossiness);
    m->SetFloat("_Specular", look.specular);
    // Skipped when empty, since any value written here would replace the shader's own rim.
    if (look.rim) m->SetColor("_RimColor", *look.rim);
    if (look.rimPower) m->SetFloat("_RimPower", *look.rimPower);
    return m;
}

std::shared_ptr<tb::Material> GlassMaterial(tb::Color color) {
    auto m = tb::Material::Create("Transparent");
    m->SetColor("_Color", color);
    m->SetFloat("_Glossiness", 0.85f);
    m->SetFloat("_Specular", 0.8f);
    m->SetColor("_RimColor", tb::Color(1, 1, 1, 0.35f));
    m->SetInt("_Cull", 0);
    return m;
}

}  // namespace toykit
