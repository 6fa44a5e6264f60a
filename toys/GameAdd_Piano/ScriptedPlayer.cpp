#include "toys/GameAdd_Piano/ScriptedPlayer.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "toys/kit/play/ToyPlayer.h"

namespace GameAdd_Piano {

void ScriptedMove(toykit::ToyPlayer& p) {
    tb::SceneObject* keys = tb::FindObject("Keys");
    const int n = keys ? keys->GetTransform().ChildCount() : 0;
    if (n == 0) {
        p.Idle();
        return;
    }
    // Towards a key's front: a white key's clear of the black keys, a black key's middle.
    auto key = [&](int i) {
        tb::Transform& k = *keys->GetTransform().GetChild(i);
        const bool black = k.Owner().Name().find('#') != std::string::npos;
        return p.hand.ScreenPointOf(k.TransformPoint({black ? -1.1f : -2.4f, 0.0f, 0.0f}));
    };
    if (p.Chance(0.35f)) {
        // A glide, quick or slow, a little way in from the keys' fronts.
        const tb::Vector2 a = key(p.Below(n)), b = key(p.Below(n));
        const tb::Vector2 along(p.Between(-20.0f, 20.0f), 0.0f);
        p.hand.Drag(a + along, b + along, 3 + p.Below(40));
        ++p.tally["glides"];
    } else {
        p.hand.Tap(key(p.Below(n)));
        ++p.tally["notes"];
    }
    p.hand.StepSeconds(p.Between(0.05f, 0.4f));
}

}  // namespace GameAdd_Piano
