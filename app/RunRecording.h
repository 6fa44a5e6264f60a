#pragma once

#include <memory>
#include <string>

#include "app/CommandLine.h"

namespace tb {
class ScriptRecorder;
}

namespace tamblo {

// `--record FILE`: the recorder for this run. Null, with the reason in `error`, when FILE is the
// script this run plays (a recording must never overwrite the script it replays) or cannot be
// written.
std::unique_ptr<tb::ScriptRecorder> OpenRecording(const CommandLine& options, std::string& error);

// The recording's header: how to play it again. `options.seed` must be set (an unseeded run could
// not be replayed); the screen is the game's own in pixels (a window's frame, which a high-density
// display makes larger than --size).
void DescribeRecording(tb::ScriptRecorder& recorder, const CommandLine& options, int screenWidth,
                       int screenHeight);

// The options that make a replay start as this run did, after `--script FILE`.
std::string ReplayOptions(const CommandLine& options, int screenWidth, int screenHeight);

// A seed for a run that records without one, within what --seed takes.
unsigned ChooseSeed();

}  // namespace tamblo
