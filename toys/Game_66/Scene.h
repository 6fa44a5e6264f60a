#pragma once

namespace tb {
class Scene;
}

namespace Game_66 {

struct SlicerOptions {
    // Open at the katana stand instead of the cutting board.
    bool katana = false;
};

// A cutting board on a kitchen counter with a chef's knife over it; loaves, cheese, cake and soap
// glide under the blade. The corner button goes to the katana stand, where a watermelon block and
// a katana are moved by two sliders.
void BuildScene(tb::Scene& scene);
void BuildSlicer(const SlicerOptions& options);

// The katana stand is this far behind the board, along z: both cut in the world plane x = 0.
inline constexpr float kKatanaRoomZ = 100.0f;

}  // namespace Game_66
