#pragma once

namespace tb {
class Scene;
}

namespace Plug {

// The layer of the sockets, which a plug's snapping ray looks for.
constexpr int kSocketLayer = 9;

struct BoardOptions {
    // Spawn slots (a socket place and a plug place each) and socket-and-plug template pairs the
    // scene offers, at most five of each; fewer is what short scene data would leave.
    int slots = 5;
    int templates = 5;
    bool sounds = true;
};

// A pastel socket strip on a shelf, with chunky plugs hanging from a rail on short cables; a new
// board is dealt on the other side (x + 22) whenever every plug of one is in.
void BuildScene(tb::Scene& scene);
void BuildBoard(const BoardOptions& options);

}  // namespace Plug
