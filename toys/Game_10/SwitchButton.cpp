/*
 * Swaps a sprite between two pictures, with a sound, on each "Do_Action" message. The renderer's
 * current sprite is the only record of the state, so the picture and IsShowingOn cannot disagree.
 */
#include "toys/Game_10/SwitchButton.h"

#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "toys/kit/ToyFeedback.h"

namespace Quenlo::GameAdd::Game_10 {

void SwitchButton::Awake() {
    RegisterMessage("Do_Action", [this](const std::any&) { Do_Action(); });
}

void SwitchButton::Do_Action() {
    toykit::ToyFeedback::PlayOneShot(_audioSource.Get(), audioClip);
    tb::SpriteRenderer* renderer = _sprite.Get();
    if (!renderer) return;
    // Whatever is showing, if it is not the off picture, turns to off first.
    renderer->SetSprite(renderer->GetSprite() == _Sprite_Off ? _Sprite_On : _Sprite_Off);
}

bool SwitchButton::IsShowingOn() const {
    const tb::SpriteRenderer* renderer = _sprite.Get();
    return renderer && renderer->GetSprite() == _Sprite_On;
}

void SwitchButton::DumpFields(nlohmann::json& out) const {
    out["on"] = IsShowingOn();
}

}  // namespace Quenlo::GameAdd::Game_10
