#pragma once

#include <span>
#include <string_view>

#include "platform/ui/sprites/SdfPicture.h"

namespace tb {
class Scene;
}

namespace toykit {

class ToyPlayer;

// A scene inside a toy that the toy opens from its own buttons (a room it leads to): registered
// with the toy, reached by name, with no tile of its own.
struct ToyRoom {
    std::string_view scene;
    void (*build)(tb::Scene& scene) = nullptr;
};

// Everything the game knows of a toy, exported by the toy's folder as one constant
// (`<namespace>::kManifest`, declared in the folder's Manifest.h). The app's catalogue names it
// with one line; the home menu, the scene list, the demo tour, the soak and the frame benchmark
// all read the toy from here. Plain data and function pointers, so it is constant-initialised:
// tables built before main (test parameters) may read it.
struct ToyManifest {
    // The toy's namespace, which is its scene name, its name in analytics and in its tile's path.
    std::string_view scene;
    // The title on its tile.
    std::string_view title;
    // It raises "OnStressOut", and the play overlay shows the calm meter while it is played.
    bool feedsCalmMeter = false;
    // Builds the scene as the game ships it.
    void (*build)(tb::Scene& scene) = nullptr;
    // The picture on its tile, drawn in the toy's folder; the shell frames it.
    tb::SdfPicture tile;
    // One move of the toy's scripted player (a tap, a squeeze, a button of the toy's own ...),
    // drawn from the player's seeded generator; the soak and the benchmark call it in a loop.
    void (*play)(ToyPlayer& player) = nullptr;
    // The toy's part of the demo tour, in the automation script grammar: what runs between the
    // tour's `launch <scene>` and its press of the overlay's home button. It starts with the wait
    // for the load and names its screenshots after the toy ("Game_63.png", "Game_63-star.png").
    std::string_view tour;
    // Rooms inside the toy.
    std::span<const ToyRoom> rooms = {};
};

}  // namespace toykit
