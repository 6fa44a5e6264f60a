/*
 * Plays one toy for several visits and compares censuses, which are counts by name taken after the
 * toy has been brought to rest. RunSoak loads the scene, plays a warm-up and counts, plays on and
 * counts again, then loads an empty scene and counts a third time. Compare turns a count that grew
 * into a line in the report's problems, and the report passes when that list stays empty. One
 * harness serves all the visits, so what a visit leaves behind in the engine is still there at the
 * next count.
 */
#include "toys/kit/testing/ToySoak.h"

#include <cstdlib>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/base/Str.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "toys/kit/ToyManifest.h"
#include "toys/kit/play/ToyPlayer.h"
#include "toys/kit/testing/ToySceneHarness.h"

namespace toykit {
namespace {

constexpr const char* kBetweenVisits = "SoakBetweenVisits";

// Tweens and voices get an entry only while their system exists. Compare reads a missing earlier
// name as zero, so a census without them can still be compared.
Census Count(ToySceneHarness& harness, const SoakOptions& options) {
    Census census;
    census["live objects"] = tb::LiveObjectCount();
    size_t sceneObjects = 0;
    size_t listeners = 0;
    for (tb::Scene* scene : harness.Engine().Scenes().LoadedScenes()) {
        sceneObjects += scene->ObjectCount();
        // Hidden panels included: a listener wired again on every game would pile up there too.
        for (tb::SceneObject* o : scene->AllObjects()) {
            for (tb::Button* b : o->GetComponents<tb::Button>()) {
                listeners +=
                    static_cast<size_t>(b->onClick.PersistentListenerCount() + b->onClick.ListenerCount());
            }
        }
    }
    census["scene objects"] = sceneObjects;
    census["button listeners"] = listeners;
    census["routines"] = harness.Engine().Routines().Count();
    census["timed calls"] = harness.Engine().Calls().Count();
    if (const tb::TweenSystem* tweens = tb::TweenSystem::Find()) census["tweens"] = tweens->ActiveCount();
    if (tb::AudioSystem* audio = tb::AudioSystem::Current()) {
        census["voices"] = static_cast<size_t>(audio->GetMixer().ActiveVoiceCount());
    }
    // Map merge takes over only names not yet present, so a toy's own count needs a name that
    // differs from the ones above, or it is left out.
    if (options.handlers) census.merge(options.handlers());
    return census;
}

// Every count of `later` above its count in `earlier`, as problems.
void Compare(const Census& earlier, const Census& later, const std::string& what,
             std::vector<std::string>& problems) {
    for (const auto& [name, count] : later) {
        const auto before = earlier.find(name);
        // A name first seen in the later census counts from zero: a handler list that appears with
        // 2 entries is reported as grown from 0 to 2.
        const size_t was = before == earlier.end() ? 0 : before->second;
        if (count > was) problems.push_back(tb::Str(what, ": ", name, " grew from ", was, " to ", count));
    }
}

}  // namespace

SoakLength DefaultSoakLength() {
    const char* longMode = std::getenv("TAMBLO_SOAK_LONG");
    // Unset, empty and "0" keep the default lengths. Other values, even "false", choose 60 + 600
    // seconds a visit, and the number of visits stays at ten.
    if (longMode && *longMode && std::string(longMode) != "0") return {.warmSeconds = 60, .playSeconds = 600};
    return {};
}

std::ostream& operator<<(std::ostream& os, const SoakReport& report) {
    for (const std::string& problem : report.problems) os << "\n  " << problem;
    os << "\n  at rest, first visit:";
    for (const auto& [name, count] : report.firstVisit) os << " " << name << " " << count << ";";
    os << "\n  at rest, last visit: ";
    for (const auto& [name, count] : report.lastVisit) os << " " << name << " " << count << ";";
    return os;
}

SoakReport RunSoak(const ToyManifest& toy, const SoakOptions& options, SoakLength length) {
    SoakReport report;
    std::vector<std::string>& problems = report.problems;
    if (!toy.play) {
        problems.push_back(tb::Str(toy.scene, " has no scripted player"));
        return report;
    }
    ToySceneHarness harness({.seed = 7});
    harness.Engine().Scenes().Register(-1, kBetweenVisits, [](tb::Scene&) {});
    ToyPlayer player(harness, 2024);
    const std::string scene(toy.scene);
    const tb::SceneBuilder build = options.build ? options.build : tb::SceneBuilder(toy.build);
    auto rest = [&] {
        if (options.rest)
            options.rest(player);
        else
            player.hand.StepSeconds(3.0f);
    };
    // False once the driver has stopped: every later gesture would then take no time.
    auto playFor = [&](float seconds) {
        // The end is in game time and is tested only between calls of the toy's player, so the
        // last call runs to its end and the play may last somewhat longer than asked.
        const double end = tb::Time::timeAsDouble() + seconds;
        while (tb::Time::timeAsDouble() < end) {
            toy.play(player);
            if (player.hand.Stopped()) {
                problems.push_back("the play stopped: " + player.hand.StopReason());
                return false;
            }
        }
        rest();
        return !player.hand.Stopped();
    };

    Census firstLeft;
    for (int visit = 1; visit <= length.visits; ++visit) {
        harness.Load(scene, build);
        if (!playFor(length.warmSeconds)) return report;
        const Census warm = Count(harness, options);
        if (!playFor(length.playSeconds)) return report;
        const Census played = Count(harness, options);
        Compare(warm, played, tb::Str("visit ", visit, ", ", length.playSeconds, " s of play"), problems);

        harness.Engine().Scenes().LoadScene(kBetweenVisits);
        // These frames pass before the count, so what goes away within them is not taken for
        // something left behind.
        harness.Step(3);
        const Census left = Count(harness, options);
        // Visits between the first and the last are compared only within themselves. Over ten
        // visits, one object leaked per visit shows up at the tenth as 9 more than at the first.
        // With a single visit there is no such comparison and lastVisit stays empty.
        if (visit == 1) {
            report.firstVisit = warm;
            firstLeft = left;
        } else if (visit == length.visits) {
            report.lastVisit = warm;
            Compare(report.firstVisit, warm, tb::Str("visit ", visit, " against the first"), problems);
            Compare(firstLeft, left, tb::Str("left behind after visit ", visit), problems);
        }
    }

    // Refused clicks and milestones are totals over all visits, so they are judged only when the
    // last visit has finished.
    if (player.refusedClicks > 0)
        problems.push_back(
            tb::Str(player.refusedClicks, " clicks on buttons the toy should take were refused"));
    for (const std::string& what : options.milestones) {
        if (player.tally[what] == 0) problems.push_back("the play never got to " + what);
    }
    return report;
}

}  // namespace toykit
