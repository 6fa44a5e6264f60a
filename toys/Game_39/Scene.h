#pragma once

namespace tb {
class Scene;
}

namespace Game_39 {

struct TableOptions {
    // Above 0: one straight run of this many dominoes up the middle of the table, instead of the
    // S-curve and the two rows.
    int row = 0;
    // Off: the marble pool has no template (a scene missing its data still runs).
    bool marbles = true;
};

// A warm wooden tabletop seen from 40° above with about forty ivory dominoes set in an S-curve
// and two rows; the controller ("DominoToy") fires the marbles and keeps their pool.
void BuildScene(tb::Scene& scene);
void BuildTable(const TableOptions& options);

}  // namespace Game_39
