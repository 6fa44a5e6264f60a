#pragma once

#include <memory>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Vector4.h"
#include "platform/tween/TweenHandle.h"

namespace tb {
class Material;
class Object;
class Renderer;
class SpriteRenderer;
}  // namespace tb

// Tween shortcuts for what renderers draw. The Renderer overloads change the renderer's own
// material (Renderer::GetMaterial, its per-object copy, made on the first call) and target the
// renderer. The Material overloads change a material that others may share and run for as long
// as `owner` lives: pass the object whose look it is, so a scene load or a destroyed prop stops
// the tween. Either way Tweens::Kill(&target) stops it and a destroyed target drops it silently.
namespace tb::Tweens {

TweenHandle MaterialColor(Renderer& renderer, Color end, float duration,
                          std::string_view property = "_Color");
// Only the alpha of a colour property; the colour's other channels stay free for other tweens.
TweenHandle MaterialFade(Renderer& renderer, float end, float duration, std::string_view property = "_Color");
TweenHandle MaterialFloat(Renderer& renderer, std::string_view property, float end, float duration);
TweenHandle MaterialVector(Renderer& renderer, std::string_view property, Vector4 end, float duration);

TweenHandle MaterialColor(std::shared_ptr<Material> material, Object& owner, Color end, float duration,
                          std::string_view property = "_Color");
TweenHandle MaterialFade(std::shared_ptr<Material> material, Object& owner, float end, float duration,
                         std::string_view property = "_Color");
TweenHandle MaterialFloat(std::shared_ptr<Material> material, Object& owner, std::string_view property,
                          float end, float duration);
TweenHandle MaterialVector(std::shared_ptr<Material> material, Object& owner, std::string_view property,
                           Vector4 end, float duration);

// A sprite's tint (SpriteRenderer::SetColor), which needs no material of its own.
TweenHandle ColorTo(SpriteRenderer& sprite, Color end, float duration);
TweenHandle Fade(SpriteRenderer& sprite, float end, float duration);

}  // namespace tb::Tweens
