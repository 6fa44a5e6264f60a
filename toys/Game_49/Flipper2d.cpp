/*
 * Turns a held or released press into an upward or downward force on the flipper's body, meant to
 * be called on every physics step.
 */
#include "toys/Game_49/Flipper2d.h"

#include <nlohmann/json.hpp>

#include "platform/physics2d/Rigidbody2D.h"
#include "toys/Game_49/MusicManager.h"

namespace Game_49 {

void Flipper2d::Awake() {
    if (!rb) rb = GetComponent<tb::Rigidbody2D>();
}

void Flipper2d::FlipUp() {
    if (tb::Rigidbody2D* body = rb.Get()) body->AddForce({0.0f, flipForce});
    // FlipUp repeats while the press is held, so the flag lets only its first call sound until
    // FlipDown rearms it.
    if (canPlaySound) {
        MusicManager::Instance.If([](MusicManager& m) { m.PlayFlipperUp(); });
        canPlaySound = false;
    }
}

void Flipper2d::FlipDown() {
    if (tb::Rigidbody2D* body = rb.Get()) body->AddForce({0.0f, -flipForce});
    canPlaySound = true;
}

void Flipper2d::DumpFields(nlohmann::json& out) const {
    out["flipForce"] = flipForce;
    out["canPlaySound"] = canPlaySound;
}

}  // namespace Game_49
