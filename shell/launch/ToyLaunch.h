#pragma once

#include <string>

// What a launch button knows of its toy: its name (the scene name when it has no build index, and
// its name in analytics and in the play state), its build index or -1, and whether it feeds the
// calm meter.
struct ToyLaunch {
    std::string nameChange;
    int numberScene = -1;
    bool IsContainStressOut = false;
};

// The toy launch: an interstitial is offered; once it has closed (or at once) the play overlay
// comes in, the play state is recorded, the start is counted and reported, and the toy's scene
// loads behind the loading overlay.
namespace ToyLauncher {

void Launch(const ToyLaunch& toy);
// The part after the interstitial.
void StartToy(const ToyLaunch& toy);
// The analytics name of the `playNumber`-th start when it is a milestone ("event_play_5" up to
// "event_play_60"); empty otherwise.
std::string PlayMilestone(int playNumber);

}  // namespace ToyLauncher
