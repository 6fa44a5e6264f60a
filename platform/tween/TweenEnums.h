#pragma once

#include <cstdint>

namespace tb {

// What a tween does when one loop ends and another begins.
enum class LoopType : uint8_t {
    Restart,      // jump back to the start value
    Yoyo,         // play the loop backwards, along the same curve
    Incremental,  // carry on from where the loop ended, adding the same change again
};

// How a rotation tween gets from where it is to the angles it was given.
enum class RotateMode : uint8_t {
    Fast,           // the shortest turn to the target rotation; 0 -> 360 does not turn at all
    FastBeyond360,  // blend the Euler angles, so 0 -> 360 spins a full turn
    WorldAxisAdd,   // turn by the given angles about the world (parent) axes, on top of the rotation
    LocalAxisAdd,   // the same about the object's own axes
};

enum class PathType : uint8_t {
    Linear,      // straight lines between the waypoints
    CatmullRom,  // a smooth curve through every waypoint
};

}  // namespace tb
