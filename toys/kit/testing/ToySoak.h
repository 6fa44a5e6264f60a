#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"

namespace toykit {

struct ToyManifest;
class ToyPlayer;

// What a leak would make grow, by name.
using Census = std::map<std::string, size_t>;

struct SoakOptions {
    // The scene as the soak loads it, often lighter than the game's (coarser meshes); empty: the
    // manifest's builder.
    tb::SceneBuilder build;
    // Brings the toy to a quiet moment that is the same state at every count: no finger down,
    // animations run out (the duel: back on its mode screen). Empty: three seconds of rest.
    std::function<void(ToyPlayer&)> rest;
    // Class-wide lists the toy keeps (its static events' handlers ...), counted with the rest.
    std::function<Census()> handlers;
    // Tallies the play must have moved, or the soak never reached those states (a toy with no
    // buttons of its own leaves out "clicks").
    std::vector<std::string> milestones = {"clicks"};
};

struct SoakLength {
    int visits = 10;
    // Of each visit: play before the first count, then the play that must not grow it.
    float warmSeconds = 20;
    float playSeconds = 40;
};
// Ten visits of a minute each; with TAMBLO_SOAK_LONG set (a nightly run), of eleven minutes.
SoakLength DefaultSoakLength();

struct SoakReport {
    // Empty when nothing grew and the play got everywhere it should.
    std::vector<std::string> problems;
    Census firstVisit;
    Census lastVisit;
    bool Passed() const { return problems.empty(); }
};
std::ostream& operator<<(std::ostream& os, const SoakReport& report);

// Plays the toy with its manifest's scripted player, visit after visit, each on a fresh load
// left for an empty scene, as a player going home and back. Within a visit, what the toy holds
// at rest after its warm-up may not grow over the rest of the visit's play; the last visit may
// hold no more at rest than the first, and what stays behind once a visit is left may not grow
// either. Counted: live objects, scene objects, button listeners, routines, timed calls, tweens,
// voices and the toy's own `handlers`. A driver that stops, a button that refused its click or a
// milestone never reached is a problem too.
SoakReport RunSoak(const ToyManifest& toy, const SoakOptions& options = {},
                   SoakLength length = DefaultSoakLength());

}  // namespace toykit
