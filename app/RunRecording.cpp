/*
 * Prepares a run's recording so that it can be played again: it picks a seed, opens the file and
 * heads it with the command that repeats the run. Game::CheckStart settles the seed before opening
 * the recorder; the header is written once the engine exists and the screen size is known.
 */
#include "app/RunRecording.h"

#include <ctime>
#include <filesystem>
#include <random>
#include <system_error>

#include "platform/automation/ScriptRecorder.h"
#include "platform/base/Str.h"

namespace tamblo {
namespace {

// Both names reach the same file (links included); a file that is not there yet is no other.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

// Empty text becomes '' so that it still counts as an argument. A single quote closes the quoting,
// is escaped, and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    if (!text.empty() && text.find_first_of(" \t'\"\\$`") == std::string::npos) return text;
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

std::string ReplayOptions(const CommandLine& o, int screenWidth, int screenHeight) {
    std::string text = tb::Str("--seed ", o.seed.value_or(0), " --size ", screenWidth, "x", screenHeight);
    if (!o.scene.empty()) text += " --scene " + Quoted(o.scene);
    if (o.localTime) {
        // YYYY-MM-DDTHH:MM:SS takes 19 characters and a terminator, so 24 holds a four-digit year.
        char when[24];
        const size_t n = std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%S", &*o.localTime);
        text += " --local-time " + std::string(when, n);
    }
    if (o.adsOff) text += " --ads off";
    if (o.safeArea) text += tb::Str(" --safe-area ", o.safeArea->first, ",", o.safeArea->second);
    if (!o.buildSettings.empty()) text += " --build-settings " + Quoted(o.buildSettings);
    return text;
}

std::unique_ptr<tb::ScriptRecorder> OpenRecording(const CommandLine& o, std::string& error) {
    // Tested before OpenFile, so a match is refused while the script has not been opened for
    // writing.
    if (!o.script.empty() && SameFile(o.script, o.record)) {
        error = tb::Str("tamblo: --record ", o.record,
                        " is the script this run plays (--script); record to another file\n");
        return nullptr;
    }
    std::string reason;
    std::unique_ptr<tb::ScriptRecorder> recorder = tb::ScriptRecorder::OpenFile(o.record, reason);
    if (!recorder) {
        error = "tamblo: " + reason + "\n";
        return nullptr;
    }
    return recorder;
}

void DescribeRecording(tb::ScriptRecorder& recorder, const CommandLine& o, int screenWidth,
                       int screenHeight) {
    recorder.Comment(tb::Str(
        "The input of a tamblo run, frame by frame: each line one frame's steps, `frames n` for n frames\n"
        "without any. Play it again, on a save like the one the run began with (a fresh --data-dir\n"
        "for a run that began on one), with:\n"
        "  tamblo --script ",
        Quoted(o.record), " ", ReplayOptions(o, screenWidth, screenHeight), o.headless ? " --headless" : "",
        "\n(The run's screenshots and dumps are not in it: what drove it is.)"));
}

unsigned ChooseSeed() {
    // Clearing the top bit keeps the seed at or below 2147483647, the largest 32-bit int, since
    // --seed reads it back through ParseInt. A draw of 0x80000005 becomes 5.
    std::random_device device;
    return device() & 0x7fffffffu;
}

}  // namespace tamblo
