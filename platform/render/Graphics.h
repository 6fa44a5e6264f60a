#pragma once

#include <memory>

namespace tb {

class Material;
class RenderTexture;
class Texture;

// Full-target passes through the current RenderSystem (nothing happens without one).
namespace Graphics {

// Draws `material`'s pass `pass` (-1: all passes in order) as one triangle over the whole of
// `destination` (null: the screen), with `source` as "_MainTex" and its "_MainTex_TexelSize".
// A source that is also the destination is not bound (that would read what is being written).
// Blending follows the material's "_SrcBlend"/"_DstBlend"; there is no depth test.
void Blit(const Texture* source, RenderTexture* destination, const Material* material = nullptr,
          int pass = -1);
void Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& destination,
          const std::shared_ptr<Material>& material = nullptr, int pass = -1);

}  // namespace Graphics

}  // namespace tb
