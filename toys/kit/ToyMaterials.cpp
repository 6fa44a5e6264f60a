/*
 * Fills in a Standard material with fixed gloss and a white rim, leaving only the colour and
 * back-face culling to the caller.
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
    if (twoSided) m->SetInt("_Cull", 0);
    return m;
}

}  // namespace toykit
