/*
 * Each shortcut builds a getter and a setter over one material property or sprite colour, hands
 * them to To with the end value and duration, and ties the tween to an object through SetTarget.
 * The Renderer overloads fetch the renderer's own material and forward to the Material overloads
 * with the renderer as owner. The sprite versions work on the sprite's own colour and need no
 * material.
 */
#include "platform/render/RenderTweens.h"

#include <string>

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace tb::Tweens {

// The setters hold the material itself (a renderer may swap its material mid-tween; the old one
// then lives until the tween ends) and never run once the owner is destroyed.
TweenHandle MaterialColor(std::shared_ptr<Material> material, Object& owner, Color end, float duration,
                          std::string_view property) {
    // With no material nothing is started and the caller gets a default, empty handle.
    if (!material) return {};
    const int id = Shader::PropertyToID(property);
    // The closures outlive this call, so the name is copied out of the caller's string_view; the
    // setter uses the interned id instead.
    std::string name(property);
    return To([material, name] { return material->GetColor(name); },
              [material, id](Color c) { material->SetColor(id, c); }, end, duration)
        .SetTarget(&owner);
}

TweenHandle MaterialFade(std::shared_ptr<Material> material, Object& owner, float end, float duration,
                         std::string_view property) {
    if (!material) return {};
    const int id = Shader::PropertyToID(property);
    std::string name(property);
    return To([material, name] { return material->GetColor(name).a; },
              [material, id, name](float a) {
                  // The colour is read again on each step, so changes made meanwhile to red, green
                  // or blue survive: (0.2, 0.4, 0.6, 1) at a = 0.5 becomes (0.2, 0.4, 0.6, 0.5).
                  Color c = material->GetColor(name);
                  c.a = a;
                  material->SetColor(id, c);
              },
              end, duration)
        .SetTarget(&owner);
}

TweenHandle MaterialFloat(std::shared_ptr<Material> material, Object& owner, std::string_view property,
                          float end, float duration) {
    if (!material) return {};
    const int id = Shader::PropertyToID(property);
    std::string name(property);
    return To([material, name] { return material->GetFloat(name); },
              [material, id](float v) { material->SetFloat(id, v); }, end, duration)
        .SetTarget(&owner);
}

TweenHandle MaterialVector(std::shared_ptr<Material> material, Object& owner, std::string_view property,
                           Vector4 end, float duration) {
    if (!material) return {};
    const int id = Shader::PropertyToID(property);
    std::string name(property);
    // All four components are written on each step, so two tweens on different components of one
    // property would overwrite each other.
    return To([material, name] { return material->GetVector(name); },
              [material, id](Vector4 v) { material->SetVector(id, v); }, end, duration)
        .SetTarget(&owner);
}

TweenHandle MaterialColor(Renderer& renderer, Color end, float duration, std::string_view property) {
    // The material is fetched once, here; a material given to the renderer later is not picked up
    // by this tween.
    return MaterialColor(renderer.GetMaterial(), renderer, end, duration, property);
}

TweenHandle MaterialFade(Renderer& renderer, float end, float duration, std::string_view property) {
    return MaterialFade(renderer.GetMaterial(), renderer, end, duration, property);
}

TweenHandle MaterialFloat(Renderer& renderer, std::string_view property, float end, float duration) {
    return MaterialFloat(renderer.GetMaterial(), renderer, property, end, duration);
}

TweenHandle MaterialVector(Renderer& renderer, std::string_view property, Vector4 end, float duration) {
    return MaterialVector(renderer.GetMaterial(), renderer, property, end, duration);
}

TweenHandle ColorTo(SpriteRenderer& sprite, Color end, float duration) {
    // The closures hold a plain pointer that keeps nothing alive; SetTarget is what ends the tween
    // with the sprite.
    SpriteRenderer* s = &sprite;
    return To([s] { return s->GetColor(); }, [s](Color c) { s->SetColor(c); }, end, duration).SetTarget(s);
}

TweenHandle Fade(SpriteRenderer& sprite, float end, float duration) {
    SpriteRenderer* s = &sprite;
    return To([s] { return s->GetColor().a; },
              [s](float a) {
                  Color c = s->GetColor();
                  c.a = a;
                  s->SetColor(c);
              },
              end, duration)
        .SetTarget(s);
}

}  // namespace tb::Tweens
