#pragma once

namespace tb {
class Scene;
}

namespace GameAdd_Football {

struct PitchOptions {
    // The balls the queue cycles through (four in the game).
    int balls = 4;
};

// A striped pitch seen from behind the penalty spot, a goal with a sagging net and a toy
// goalkeeper shuffling between the posts; the controller ("FootballToy") plays the kicks.
void BuildScene(tb::Scene& scene);
void BuildPitch(const PitchOptions& options);

}  // namespace GameAdd_Football
