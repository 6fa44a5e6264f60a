#pragma once

namespace tb {
class Scene;
}

namespace MirrorGlass {

// Layers: the toys a tap can hop, and each glass's own, which its mirror camera leaves out.
constexpr int kToyLayer = 8;
constexpr int kGlassLayerFacing = 20;
constexpr int kGlassLayerBehind = 21;

struct RoomOptions {
    // The mirror on the wall behind the viewer, which makes the corridor of reflections.
    bool secondMirror = true;
    bool ui = true;
    // The mirror textures' size: the glass's own shape.
    struct Pixels {
        int x = 360;
        int y = 640;
    } texturePixels;
    // How far from the facing glass the viewer starts.
    float distance = 3.9f;
};

// A small warm room with a tall brass-framed mirror and another facing it, toys on the floor,
// a lamp and a plant; the viewer looks into the facing mirror.
void BuildScene(tb::Scene& scene);
void BuildRoom(const RoomOptions& options);

}  // namespace MirrorGlass
