#pragma once

namespace FireExti {

// Where the fires burn and where the nozzle may go, in world x and y. A tablet's squarer screen
// shows more of the wall, so both areas widen on it.
struct Area {
    float xMin = 0;
    float xMax = 0;
    float yMin = 0;
    float yMax = 0;
};

// A screen whose height over width lies in [1.33, 1.7], ends included.
bool IsTabletShape(float heightOverWidth);
Area FireArea(float heightOverWidth);
Area NozzleArea(float heightOverWidth);
// The running screen's height over its width (a phone's portrait shape when it has no size).
float ScreenShape();

}  // namespace FireExti
