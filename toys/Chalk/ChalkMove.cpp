#include "toys/Chalk/ChalkMove.h"

#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "toys/kit/FollowPointer.h"

namespace Chalk {

void ChalkMove::Start() {
    soundChalk = GetComponent<tb::AudioSource>();
    ApplyMode();
}

void ChalkMove::Update() {
    pressedFrame_ = false;
    // 1. Follow the finger while it is on the board.
    if (isClicking) MoveToPointer();
    // 2. A press. The chalk goes to the finger in this frame, before anything draws, so the new
    // line starts under the finger instead of where the last one ended.
    if (tb::Input::PointerDown()) {
        blocked_ = tb::Input::IsPointerOverUI();
        if (!blocked_) {
            isClicking = true;
            pressedFrame_ = true;
            MoveToPointer();
            if (tb::AudioSource* source = soundChalk.Get()) {
                source->Stop();
                source->SetTime(0.0f);
                source->Play();
            }
        }
    }
    // 3. A release: the sponge's rub stops with the finger, the chalk's scratch plays out.
    if (tb::Input::PointerUp()) {
        const bool wasClicking = isClicking;
        isClicking = false;
        blocked_ = false;
        if (wasClicking && cleaning) {
            if (tb::AudioSource* source = soundChalk.Get()) source->Stop();
        }
    }
}

void ChalkMove::MoveToPointer() {
    const tb::Camera* camera = tb::Camera::Main();
    if (!camera) return;
    const tb::Vector3 pointer = tb::Input::PointerPosition();
    mousePosition = tb::Vector3(pointer.x, pointer.y, moveSpeed);
    posMove = toykit::PointerAtDepth(*camera, {pointer.x, pointer.y}, moveSpeed);
    GetTransform().SetPosition({posMove.x, posMove.y, 0.0f});
}

void ChalkMove::changeColor(const tb::Image* img) {
    if (!img) return;
    chalkColor_ = img->GetColor();
    chalkColor_.a = 1.0f;
    if (!cleaning) {
        if (tb::SpriteRenderer* sprite = spChalk.Get()) sprite->SetColor(chalkColor_);
    }
}

void ChalkMove::changeEraser(int state) {
    cleaning = state != 0;
    ApplyMode();
}

void ChalkMove::ApplyMode() {
    if (tb::AudioSource* source = soundChalk.Get()) {
        source->SetLoop(cleaning);
        source->SetClip(cleaning ? clipEraser : clipChalk);
    }
    if (tb::SpriteRenderer* sprite = spChalk.Get()) {
        if (cleaning ? spriteSponge : spriteChalk) sprite->SetSprite(cleaning ? spriteSponge : spriteChalk);
        sprite->SetColor(cleaning ? tb::Color::white() : chalkColor_);
    }
}

void ChalkMove::DumpFields(nlohmann::json& out) const {
    out["cleaning"] = cleaning;
    out["isClicking"] = isClicking;
    out["posMove"] = {posMove.x, posMove.y, posMove.z};
}

}  // namespace Chalk
