#pragma once

namespace tb {
class Engine;
}

// Makes the automation driver's `launch <toy scene name>` start a toy the way its tile does
// (interstitial offered, play overlay, play state, analytics, load behind the loading overlay).
// A scene that is not in the toy catalogue loads by name behind the loading overlay.
void InstallToyLaunchHandler(tb::Engine& engine);
