#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace tamblo {

// Everything the `tamblo` executable can be told on its command line.
struct CommandLine {
    bool help = false;
    bool headless = false;
    // Headless runs draw the screen only on frames whose pixels are read; this draws every one.
    bool drawEveryFrame = false;
    int frames = 0;      // 0: not given, no limit (the command line takes only N > 0)
    double seconds = 0;  // 0: not given, no limit (game time; only S > 0 is taken)
    std::string scene;   // a name or a build index; empty: the boot scene
    bool listScenes = false;
    std::string dataDir;
    std::string script;
    std::string printScript;  // print this script as it would run (its tour filled in) and exit
    std::string record;       // where the run's input is written as a script that replays it
    std::optional<unsigned> seed;
    std::optional<std::tm> localTime;  // the local time the game shows, standing still
    std::string screenshot;            // a PNG of the last frame, written at exit
    int width = 540;
    int height = 960;
    std::string shotsDir;  // where a script's relative screenshot and dump paths go
    std::string buildSettings;
    bool adsOff = false;
    std::optional<std::pair<int, int>> safeArea;  // top, bottom insets in pixels
};

struct CommandLineResult {
    CommandLine options;
    std::string error;  // empty when the line parsed
    bool Ok() const { return error.empty(); }
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace tamblo
