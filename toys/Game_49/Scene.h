#pragma once

namespace tb {
class Scene;
}

namespace Game_49 {

struct TableOptions {
    // Off, as broken scene data would leave the table: no ball template, no star template, no
    // spawn points.
    bool ballTemplate = true;
    bool starTemplate = true;
    bool spawnPoints = true;
    // The light strips' lamps; off: a strip with a renderer but no materials.
    bool lamps = true;
};

// An endless pinball table: a thumb on either half of the screen raises that side's flipper; the
// ball bongs off bumpers and collects the stars that appear one at a time.
void BuildScene(tb::Scene& scene);
void BuildTable(const TableOptions& options);

}  // namespace Game_49
