#pragma once

namespace tb {
class Scene;
}

namespace Game_83 {

// The money gun on a party-purple stage, seen from behind its left shoulder: "Gun" (the
// controller and the whirr, which turns to aim), its first child "Gun/Skin" (the painted shell),
// the trim, the note magazine and "Gun/Notes" (the spray at its mouth). A tray along the bottom
// holds three note buttons ("ToyCanvas/Tray/Note_0" …) and the skin button ("ToyCanvas/Tray/Skin").
struct SceneOptions {
    bool ui = true;
    // The scene without any gun skins, as bad scene data would give it.
    bool skins = true;
};
void BuildGun(const SceneOptions& options);
void BuildScene(tb::Scene& scene);

}  // namespace Game_83
