#pragma once

#include <string>

#include "platform/input/KeyCode.h"
#include "platform/input/TouchPhase.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace tb {

enum class ScriptCommand {
    Wait,        // seconds
    Frames,      // frames
    Down,        // position
    Move,        // position
    Up,          // position
    Tap,         // position
    Touch,       // fingerId, phase, position
    Click,       // text: object path
    Launch,      // text: toy scene name
    Focus,       // on
    Pause,       // on
    Screenshot,  // text: file
    Dump,        // text: file
    Quit,        // no arguments
    Key,         // key, on (true: down)
    Tilt,        // acceleration (g)
    Ads,         // on
    Swipe,       // position (from), to, seconds; finger fingerId
    Shake,       // seconds
    Wheel,       // position: the scroll amount (x, y)
    Button,      // button, on (true: down), position
    Tour,        // text: a toy's scene name, or empty for every toy; filled in before the run
    MouseTouch   // on: the left mouse button is also finger 0
};

// One parsed line of an automation script. Only the fields its command names are meaningful.
struct ScriptStep {
    ScriptCommand command = ScriptCommand::Frames;
    // 1-based line in the script file; 0 for steps made in code.
    int line = 0;
    // Where the step was read from when that is not the script's own file (a toy's tour block);
    // messages about the step name it.
    std::string file;
    double seconds = 0.0;
    int frames = 0;
    Vector2 position{};
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    std::string text;
    bool on = false;
    KeyCode key = KeyCode::None;
    Vector3 acceleration{};
    Vector2 to{};
    // A mouse button: 0 left, 1 right, 2 middle, then extra buttons.
    int button = 0;
    // Acts in the same frame as the step before it (written after a `;` on that step's line).
    bool sameFrame = false;
};

}  // namespace tb
