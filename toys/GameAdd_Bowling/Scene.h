#pragma once

namespace tb {
class Scene;
}

namespace GameAdd_Bowling {

struct LaneOptions {
    // Off: the scene without its pins, or without its ball, as broken scene data would leave it.
    bool pins = true;
    bool ball = true;
};

// A polished maple lane seen from behind the ball, ten pins at its far end and a curtained pit
// behind them; the controller ("BowlingToy") plays the pins' knocks.
void BuildScene(tb::Scene& scene);
void BuildLane(const LaneOptions& options);

}  // namespace GameAdd_Bowling
