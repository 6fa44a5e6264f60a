/*
 * Turns the argument list into a CommandLine and holds the help text for the same options. One
 * pass walks the arguments with a shared cursor: a flag that takes a value moves the cursor onto
 * that value, so the loop next lands on a flag again. The first problem is kept as text and ends
 * the pass. It comes back beside the options read so far, so a caller has to check Ok() before
 * using them. Nothing is opened or applied here: Game looks up the scene and loads the script
 * later.
 */
#include "app/CommandLine.h"

#include "platform/base/StringUtil.h"
#include "platform/base/WallClock.h"

namespace tamblo {

namespace {

// Cursor and error sit together so that Value can advance one and set the other for each option.
// `args` is a reference, so a Parser must not outlive the caller's list.
struct Parser {
    const std::vector<std::string>& args;
    size_t i = 0;
    std::string error;

    // Leaves the cursor on the value it took; the loop's own ++ then steps to the next flag. For
    // `--frames 10 --headless`, i goes 0, 1, then 2. The value is taken whatever it looks like:
    // `--scene --headless` asks for a scene named "--headless". A flag at the end of the list sets
    // the error and leaves `out` untouched.
    bool Value(const std::string& flag, std::string& out) {
        if (i + 1 >= args.size()) {
            error = flag + " needs a value";
            return false;
        }
        out = args[++i];
        return true;
    }
};

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    CommandLine& o = result.options;
    Parser p{args};
    // --help does not end the loop, so later arguments are still checked and can still give an
    // error. A missing value leaves by `break`, a refused one through the p.error test; both reach
    // the return below.
    for (p.i = 0; p.i < args.size() && p.error.empty(); ++p.i) {
        const std::string& a = args[p.i];
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--draw-every-frame") {
            o.drawEveryFrame = true;
        } else if (a == "--list-scenes") {
            o.listScenes = true;
        } else if (a == "--frames") {
            if (!p.Value(a, v)) break;
            auto n = tb::ParseInt(v);
            // 0 is refused because a stored 0 means "no limit": `--frames 0` would read as if the
            // option had not been given.
            if (!n || *n <= 0)
                p.error = "--frames expects a number of frames above 0, got '" + v + "'";
            else
                o.frames = *n;
        } else if (a == "--seconds") {
            if (!p.Value(a, v)) break;
            auto s = tb::ParseFloat(v);
            if (!s || *s <= 0)
                p.error = "--seconds expects a number of seconds above 0, got '" + v + "'";
            else
                o.seconds = *s;
        } else if (a == "--scene") {
            // Text options go straight into the result. An empty argument is therefore accepted,
            // and Game, which tests scene.empty(), starts the boot scene for it.
            if (!p.Value(a, o.scene)) break;
        } else if (a == "--data-dir") {
            if (!p.Value(a, o.dataDir)) break;
        } else if (a == "--script") {
            if (!p.Value(a, o.script)) break;
        } else if (a == "--print-script") {
            if (!p.Value(a, o.printScript)) break;
        } else if (a == "--record") {
            if (!p.Value(a, o.record)) break;
        } else if (a == "--seed") {
            if (!p.Value(a, v)) break;
            auto n = tb::ParseInt(v);
            // The sign is tested before the cast, which would turn -1 into 4294967295. 0 is a real
            // seed: the optional tells it apart from no seed.
            if (!n || *n < 0)
                p.error = "--seed expects a non-negative whole number, got '" + v + "'";
            else
                o.seed = static_cast<unsigned>(*n);
        } else if (a == "--local-time") {
            if (!p.Value(a, v)) break;
            o.localTime = tb::WallClock::Parse(v);
            if (!o.localTime) p.error = "--local-time expects YYYY-MM-DDTHH:MM[:SS], got '" + v + "'";
        } else if (a == "--screenshot") {
            if (!p.Value(a, o.screenshot)) break;
        } else if (a == "--shots-dir") {
            if (!p.Value(a, o.shotsDir)) break;
        } else if (a == "--build-settings") {
            if (!p.Value(a, o.buildSettings)) break;
        } else if (a == "--size") {
            if (!p.Value(a, v)) break;
            const auto parts = tb::Split(v, 'x');
            std::optional<int> w, h;
            // Anything but two parts leaves w and h empty, so a lone `540` gets the same error as
            // text that is not a number.
            if (parts.size() == 2) {
                w = tb::ParseInt(parts[0]);
                h = tb::ParseInt(parts[1]);
            }
            // Each side must lie within 16 to 8192, ends included. The empty tests come first
            // because an empty optional must not be read. `8x960` is refused whole: width and
            // height are stored together or not at all.
            if (!w || !h || *w < 16 || *h < 16 || *w > 8192 || *h > 8192) {
                p.error = "--size expects WIDTHxHEIGHT in pixels, got '" + v + "'";
            } else {
                o.width = *w;
                o.height = *h;
            }
        } else if (a == "--ads") {
            if (!p.Value(a, v)) break;
            // `on` writes false instead of doing nothing, so that `--ads off --ads on` ends with
            // ads on, as the last one given wins.
            if (v == "off")
                o.adsOff = true;
            else if (v == "on")
                o.adsOff = false;
            else
                p.error = "--ads expects on or off, got '" + v + "'";
        } else if (a == "--safe-area") {
            if (!p.Value(a, v)) break;
            const auto parts = tb::Split(v, ',');
            std::optional<int> top, bottom;
            if (parts.size() == 2) {
                top = tb::ParseInt(parts[0]);
                bottom = tb::ParseInt(parts[1]);
            }
            if (!top || !bottom || *top < 0 || *bottom < 0) {
                p.error = "--safe-area expects TOP,BOTTOM insets in pixels, got '" + v + "'";
            } else {
                o.safeArea = std::make_pair(*top, *bottom);
            }
        } else {
            p.error = "unknown option '" + a + "'";
        }
    }
    result.error = p.error;
    return result;
}

// Kept by hand beside the parser: a new option needs a branch above and an entry here. The default
// size repeats CommandLine's initial values, and exit codes 4 and 5 repeat Game's constants, so
// these change together.
std::string UsageText() {
    return R"(Usage: tamblo [options]

  --help                 show this text
  --headless             no window: offscreen rendering, fixed 1/60 s frames; the
                         screen is drawn only on frames a screenshot reads
  --draw-every-frame     headless: draw the screen on every frame all the same
  --frames N             stop after N frames (N > 0; without it, no limit)
  --seconds S            stop after S seconds of game time (S > 0; without it, no limit)
  --scene NAME|INDEX     start in this scene instead of the boot scene
  --list-scenes          list the scenes --scene takes, with their menu titles
  --data-dir DIR         where the save, the event log and crash reports go
                         (default: $TAMBLO_DATA_DIR, else $XDG_DATA_HOME/tamblo)
  --script FILE          run an automation script (see docs/architecture.md)
  --print-script FILE    print FILE as it would run, the toys' tour blocks filled in
                         for its `tour` lines, and exit
  --record FILE          write this run's input (touches, mouse, keys, tilt, focus)
                         as a script that replays it: --script FILE with the --seed,
                         --scene and --size it names; windowed runs then keep 1/60 s
                         frames, as headless ones do, so the replay is exact
  --shots-dir DIR        folder for a script's relative screenshot and dump paths
                         (default: the current folder)
  --screenshot FILE      write a PNG of the last frame at exit (a relative FILE is
                         from the current folder)
  --seed N               seed the game's random generator
  --local-time T         the local date and time the game shows, standing still at
                         T (YYYY-MM-DDTHH:MM[:SS]), instead of the device's clock
  --size WxH             window or offscreen size in pixels (default 540x960)
  --safe-area TOP,BOTTOM mimic a phone's notch and home bar insets in pixels
  --build-settings FILE  replaces config/build-settings.json
  --ads on|off           off: the stand-in ad network never fills

Options may repeat; the last one given wins.

In a window: the mouse is finger 0, Left Ctrl + click pins more fingers; with no
accelerometer the arrow keys tilt the device and Space shakes it.

Exit codes: 0 done, 2 bad command line, unknown scene or bad script (nothing is
saved or sent then), 3 a script step failed, 4 the --screenshot at exit failed,
5 the --record file could not be written to the end.
Problems are printed on stderr.
)";
}

}  // namespace tamblo
