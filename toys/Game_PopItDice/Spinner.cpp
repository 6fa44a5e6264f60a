#include "toys/Game_PopItDice/Spinner.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Game_PopItDice {

void Spinner::Update() {
    // Unscaled, like the HUD's other motion: a paused game still shows a live end screen.
    GetTransform().Rotate({0.0f, 0.0f, degreesPerSecond * tb::Time::unscaledDeltaTime()});
}

}  // namespace Game_PopItDice
