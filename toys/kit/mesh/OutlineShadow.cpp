/*
 * Turns an outline into a small alpha texture by measuring each texel's signed distance to the
 * loop, then shows that texture on a quad. MakeOutlineShadow also returns the padded box it
 * rendered; AddShadowQuad scales its quad by the box's size but doesn't use its centre, so placing
 * the quad is up to the caller.
 */
#include "toys/kit/mesh/OutlineShadow.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/mesh/ProceduralMesh.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "toys/kit/mesh/Outline2D.h"

namespace toykit {

using tb::Vector2;

OutlineShadow MakeOutlineShadow(const std::vector<Vector2>& outline, float blur, int resolution) {
    OutlineShadow out;
    // With fewer than three points the texture stays null.
    if (outline.size() < 3) return out;
    // A blurred silhouette needs no fine outline; a coarse one keeps the build quick.
    float perimeter = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i)
        perimeter += (outline[(i + 1) % outline.size()] - outline[i]).Magnitude();
    // Every texel walks all edges of this loop, so the perimeter / 96 floor on spacing holds it to
    // about 96 points.
    const std::vector<Vector2> coarse =
        Outline2D::Resample(outline, std::max(perimeter / 96.0f, blur * 0.25f));
    Vector2 lo = outline.front(), hi = outline.front();
    // The box is taken from the full outline, because resampling can cut off its extreme corners.
    for (const Vector2& p : outline) {
        lo = Vector2(std::min(lo.x, p.x), std::min(lo.y, p.y));
        hi = Vector2(std::max(hi.x, p.x), std::max(hi.y, p.y));
    }
    // The fade ends one blur outside the edge, so two blurs of padding leave a fully clear margin.
    const Vector2 pad(2.0f * blur, 2.0f * blur);
    lo = lo - pad;
    hi = hi + pad;
    out.centre = (lo + hi) * 0.5f;
    out.size = hi - lo;
    const float aspect = out.size.y / std::max(out.size.x, 1e-6f);
    const int w = std::max(8, resolution);
    // Height follows the box's aspect to keep texels roughly square: a 10 by 20 box at 40 wide
    // becomes 40 by 80.
    const int h = std::max(8, static_cast<int>(std::lround(static_cast<float>(w) * aspect)));
    out.texture = tb::Texture2D::Create(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Vector2 p(lo.x + (static_cast<float>(x) + 0.5f) / static_cast<float>(w) * out.size.x,
                            lo.y + (static_cast<float>(y) + 0.5f) / static_cast<float>(h) * out.size.y);
            // A smoothstep across the edge reads as a soft penumbra.
            const float d = Outline2D::SignedDistance(coarse, p);
            // Gives 1 at one blur inside the edge, 0.5 on it and 0 at one blur outside.
            const float t = tb::Mathf::Clamp01(0.5f - d / (2.0f * blur));
            out.texture->SetPixel(x, y, tb::Color(0, 0, 0, t * t * (3.0f - 2.0f * t)));
        }
    }
    out.texture->Apply();
    return out;
}

tb::SceneObject* AddShadowQuad(const OutlineShadow& shadow, float scale, float strength,
                               tb::Transform* parent) {
    tb::SceneObject* o = tb::SceneObject::Create("Shadow", parent);
    o->GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    // The plane lies in x and z before it is turned, so the outline's y extent goes into the z
    // scale.
    o->GetTransform().SetLocalScale({shadow.size.x * scale, 1.0f, shadow.size.y * scale});
    auto material = tb::Material::Create("Unlit/Transparent");
    material->SetTexture("_MainTex", shadow.texture);
    material->SetColor("_Color", tb::Color(0.28f, 0.16f, 0.22f, strength));
    o->AddComponent<tb::MeshFilter>()->SetSharedMesh(tb::ProceduralMesh::Plane(1.0f, 1.0f));
    o->AddComponent<tb::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return o;
}

}  // namespace toykit
