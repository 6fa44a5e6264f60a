#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Rng.h"
#include "platform/math/Vector2.h"
#include "toys/kit/play/ToyHand.h"

namespace tb {
class SceneObject;
}

namespace toykit {

// The seeded player a toy's manifest drives (`ToyManifest::play`, one move a call): a hand on
// the toy and a generator of its own, so the toy's draws from tb::Random stay the toy's and a seed
// gives the same play every time. Moves use the toy's own buttons and gestures; what they got
// through is tallied by name, so a soak that never reached a toy's deeper states can tell.
class ToyPlayer {
public:
    ToyPlayer(ToyHand& hand, uint32_t seed) : hand(hand), rng_(seed) {}

    ToyHand& hand;
    // Moves that got somewhere, by name ("clicks", "games ended" ...).
    std::map<std::string, int> tally;
    // Clicks on buttons the toy should always take that it refused.
    int refusedClicks = 0;

    // Draws.
    int Below(int n) { return rng_.Range(0, n); }
    float Between(float a, float b) { return rng_.Range(a, b); }
    bool Chance(float p) { return rng_.Value() < p; }
    template <class T>
    const T& OneOf(const std::vector<T>& options) {
        return options[static_cast<size_t>(Below(static_cast<int>(options.size())))];
    }
    tb::Vector2 AnyPoint();
    tb::Vector2 Near(tb::Vector2 p, float radius);

    // Where an object found by its path of names shows on screen; a random point when it is gone.
    tb::Vector2 PointOf(const std::string& path);
    // The object is there and active.
    static bool Shown(const std::string& path);

    // Gestures.
    // A rest of up to a second, so that animations also get to run to their end.
    void Idle();
    // Pressed at `from`, dragged to `to` over a random number of frames, let go.
    void Stroke(tb::Vector2 from, tb::Vector2 to);
    // Pressed, wandering around `at` for a while (a squeeze), let go.
    void Squeeze(tb::Vector2 at, float wander);
    // Two fingers down one after the other, moving together, then lifted one after the other.
    void TwoFingers(tb::Vector2 a, tb::Vector2 b, float wander);
    // A button the toy always offers: one it refuses is counted, since the play would miss it.
    void Click(const std::string& path);
    // A click that is only made when the button is there, active and interactable; one the driver
    // refused would stop it for the rest of the run.
    bool TryClick(const std::string& path);
    // One swatch, drawn at random, of the ToyUi::SwatchTray found at `trayPath`.
    void ClickSwatch(const std::string& trayPath);

private:
    tb::Rng rng_;
};

}  // namespace toykit
