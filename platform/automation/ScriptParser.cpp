/*
 * Turns the text of an automation script into a list of steps and a list of errors. ParseScript
 * cuts the text into lines, drops comments and blanks, and hands each remaining line to ParseLine,
 * which splits it at `;`, looks each command up in kCommands and lets ReadArguments fill the step
 * through a LineReader. A bad line adds one error and no steps, and parsing goes on with the next,
 * so one run reports the problems of a whole script. LoadScriptFile reads a file and does the same
 * with its contents. While a line is parsed its words are views into the text, which must
 * therefore outlive the call.
 */
#include "platform/automation/ScriptParser.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/base/StringUtil.h"
#include "platform/input/InputSystem.h"

namespace tb {
namespace {

// '\r' counts as a blank, so the last word of a line with Windows line ends comes out without it.
// '\n' is not here because ParseScript has already split on it.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Splits at runs of blanks, so "10   20" gives two words and no empty one between them. The words
// are views into `text` and are valid only as long as it is.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !IsSpace(text[i])) ++i;
        // Blanks at the end leave an empty stretch here, which is not a word.
        if (i > start) tokens.push_back(text.substr(start, i - start));
    }
    return tokens;
}

// A line that does not fit its command's shape; carries an optional hint about which word is wrong.
struct BadLine {
    std::string hint;
};

// Parses the arguments of one line. Each accessor reports the first problem it meets and later
// calls then do nothing, so the command parsers read straight through.
class LineReader {
public:
    // Takes the same arguments twice, whole and split into words: some commands need the text with
    // its blanks, the others single words. Both are views, so a reader must not outlive the line.
    LineReader(std::string_view rest, std::vector<std::string_view> args)
        : rest_(rest), args_(std::move(args)) {}

    bool Count(std::size_t n) { return CountBetween(n, n); }
    // Call this before reading by index, because the accessors do not check `i` against the number
    // of words. A wrong count fails with an empty hint, and the error then shows only the expected
    // usage.
    bool CountBetween(std::size_t least, std::size_t most) {
        if (args_.size() < least || args_.size() > most) Fail("");
        return ok_;
    }

    float Float(std::size_t i) {
        // Also keeps args_ from being indexed after a failed count, when there may be no word `i`.
        if (!ok_) return 0.0f;
        const std::optional<float> value = ParseFloat(args_[i]);
        if (!value) Fail("'" + std::string(args_[i]) + "' is not a number");
        return value.value_or(0.0f);
    }

    int NonNegativeInt(std::size_t i, std::string_view what) {
        if (!ok_) return 0;
        const std::optional<int> value = ParseInt(args_[i]);
        if (!value) {
            // Tells "1.5", a number but not a whole one, from "abc", which is no number at all.
            Fail(ParseFloat(args_[i]) ? "'" + std::string(args_[i]) + "' is not a whole number"
                                      : "'" + std::string(args_[i]) + "' is not a number");
            return 0;
        }
        // The negative value is still returned, but the reader has failed by then and ParseLine
        // throws the step away.
        if (*value < 0) Fail(std::string(what) + " must not be negative");
        return *value;
    }

    // False means either `no` or a word that is neither, so the result counts only while Ok()
    // holds. The word is lowered before it is compared, so `yes` and `no` have to be passed in
    // lower case.
    bool Choice(std::size_t i, std::string_view yes, std::string_view no) {
        if (!ok_) return false;
        const std::string word = ToLower(args_[i]);
        if (word == yes) return true;
        if (word != no)
            Fail("'" + std::string(args_[i]) + "' is not " + std::string(yes) + " or " + std::string(no));
        return false;
    }

    // The arguments as one string with inner blanks kept, so an object path may contain spaces.
    // Nothing after the command counts as a failure.
    std::string Rest() {
        if (rest_.empty()) Fail("");
        return std::string(rest_);
    }

    // Unlike the other accessors this one ignores an earlier failure and reads the word anyway, so
    // check the count first.
    std::string_view Arg(std::size_t i) const { return args_[i]; }
    std::size_t Size() const { return args_.size(); }
    bool Ok() const { return ok_; }
    const std::string& Hint() const { return hint_; }
    // The first failure wins: a later one returns at once, and the hint names the leftmost problem
    // that was read.
    void Fail(std::string hint) {
        if (!ok_) return;
        ok_ = false;
        hint_ = std::move(hint);
    }

private:
    std::string_view rest_;
    std::vector<std::string_view> args_;
    bool ok_ = true;
    std::string hint_;
};

// Ignores case and takes both spellings of cancelled; any other word gives nothing.
std::optional<TouchPhase> PhaseFromWord(std::string_view word) {
    const std::string lower = ToLower(word);
    if (lower == "began") return TouchPhase::Began;
    if (lower == "moved") return TouchPhase::Moved;
    if (lower == "stationary") return TouchPhase::Stationary;
    if (lower == "ended") return TouchPhase::Ended;
    if (lower == "cancelled" || lower == "canceled") return TouchPhase::Canceled;
    return std::nullopt;
}

// `name` has to be in lower case, since FindCommand lowers only the word from the script. `usage`
// is quoted in the error for a line that does not fit.
struct CommandShape {
    std::string_view name;
    ScriptCommand command;
    std::string_view usage;
};

// Searched from the top by name. Two names may lead to one command, as `tilt` and `accel` do; the
// usage in an error is that of the name the script used.
constexpr CommandShape kCommands[] = {
    {"wait", ScriptCommand::Wait, "wait <seconds>"},
    {"frames", ScriptCommand::Frames, "frames <n>"},
    {"down", ScriptCommand::Down, "down <x> <y>"},
    {"move", ScriptCommand::Move, "move <x> <y>"},
    {"up", ScriptCommand::Up, "up <x> <y>"},
    {"tap", ScriptCommand::Tap, "tap <x> <y>"},
    {"touch", ScriptCommand::Touch, "touch <id> <began|moved|stationary|ended|cancelled> <x> <y>"},
    {"click", ScriptCommand::Click, "click <object path>"},
    {"launch", ScriptCommand::Launch, "launch <toy scene name>"},
    {"focus", ScriptCommand::Focus, "focus <on|off>"},
    {"pause", ScriptCommand::Pause, "pause <on|off>"},
    {"screenshot", ScriptCommand::Screenshot, "screenshot <file>"},
    {"dump", ScriptCommand::Dump, "dump <file>"},
    {"quit", ScriptCommand::Quit, "quit"},
    {"key", ScriptCommand::Key, "key <name> <down|up>"},
    {"tilt", ScriptCommand::Tilt, "tilt <x> <y> <z>"},
    // The first name of `tilt`, kept so that older scripts still run.
    {"accel", ScriptCommand::Tilt, "accel <x> <y> <z>"},
    {"ads", ScriptCommand::Ads, "ads <on|off>"},
    {"swipe", ScriptCommand::Swipe, "swipe <x1> <y1> <x2> <y2> <seconds> [<id>]"},
    {"shake", ScriptCommand::Shake, "shake <seconds>"},
    {"wheel", ScriptCommand::Wheel, "wheel <x> <y>"},
    {"button", ScriptCommand::Button, "button <n> <down|up> <x> <y>"},
    {"mousetouch", ScriptCommand::MouseTouch, "mousetouch <on|off>"},
    {"tour", ScriptCommand::Tour, "tour [toy scene name]"},
};

// The argument of these is the rest of the line, so nothing can follow them after a `;`.
bool TakesRestOfLine(ScriptCommand command) {
    // ParseLine looks for no `;` behind these, so it becomes part of the argument: "click A/B; up
    // 2 2" clicks the path "A/B; up 2 2". One of them can still come last in a group, as in "down
    // 2 2; click A/B".
    return command == ScriptCommand::Click || command == ScriptCommand::Launch ||
           command == ScriptCommand::Screenshot || command == ScriptCommand::Dump;
}

// Steps that act once, in the frame before which they are fed, may share that frame.
bool CanShareFrame(ScriptCommand command) {
    switch (command) {
        case ScriptCommand::Wait:
        case ScriptCommand::Frames:
        case ScriptCommand::Tap:
        case ScriptCommand::Swipe:
        case ScriptCommand::Shake:
        case ScriptCommand::Screenshot:
        case ScriptCommand::Dump:
        case ScriptCommand::Quit:
        case ScriptCommand::Tour:
            return false;
        // A new command may share a frame unless it is listed above, so one that takes several
        // frames or acts after the frame has to be added there.
        default:
            return true;
    }
}

// Needs step.command to be set and fills only the fields that command uses; the others keep their
// defaults. It returns nothing: a problem is left in the reader, and the step may then be half
// filled, so the caller must look at Ok() before using it.
void ReadArguments(ScriptStep& step, LineReader& in) {
    switch (step.command) {
        case ScriptCommand::Wait:
            if (in.Count(1)) {
                step.seconds = in.Float(0);
                // 0 is allowed here, unlike for swipes and shakes: such a wait is already due when
                // it starts.
                if (in.Ok() && step.seconds < 0.0) in.Fail("seconds must not be negative");
            }
            return;
        case ScriptCommand::Frames:
            if (in.Count(1)) step.frames = in.NonNegativeInt(0, "n");
            return;
        case ScriptCommand::Down:
        case ScriptCommand::Move:
        case ScriptCommand::Up:
        case ScriptCommand::Tap:
        case ScriptCommand::Wheel:
            // The braces matter: they fix the order of the two reads from left to right, so when
            // both words are bad the hint names the first. Call parentheses would leave the order
            // open.
            if (in.Count(2)) step.position = Vector2{in.Float(0), in.Float(1)};
            return;
        case ScriptCommand::Swipe:
            if (!in.CountBetween(5, 6)) return;
            step.position = Vector2{in.Float(0), in.Float(1)};
            step.to = Vector2{in.Float(2), in.Float(3)};
            step.seconds = in.Float(4);
            // Written as "not above 0" so that a value that is not a number would fail as well. A
            // gesture needs a span of time to spread its samples over.
            if (in.Ok() && !(step.seconds > 0.0)) in.Fail("seconds must be above 0");
            // The id is optional; with five words the step keeps its default finger.
            if (in.Size() == 6) step.fingerId = in.NonNegativeInt(5, "id");
            return;
        case ScriptCommand::Shake:
            if (in.Count(1)) {
                step.seconds = in.Float(0);
                if (in.Ok() && !(step.seconds > 0.0)) in.Fail("seconds must be above 0");
            }
            return;
        case ScriptCommand::Touch: {
            // Must come first, because Arg() below does no checking of its own.
            if (!in.Count(4)) return;
            step.fingerId = in.NonNegativeInt(0, "id");
            if (!in.Ok()) return;
            const std::optional<TouchPhase> phase = PhaseFromWord(in.Arg(1));
            if (!phase) {
                in.Fail("'" + std::string(in.Arg(1)) + "' is not a phase");
                return;
            }
            step.phase = *phase;
            step.position = Vector2{in.Float(2), in.Float(3)};
            return;
        }
        case ScriptCommand::Click:
        case ScriptCommand::Launch:
        case ScriptCommand::Screenshot:
        case ScriptCommand::Dump:
            step.text = in.Rest();
            return;
        case ScriptCommand::Focus:
        case ScriptCommand::Pause:
        case ScriptCommand::MouseTouch:
        case ScriptCommand::Ads:
            if (in.Count(1)) step.on = in.Choice(0, "on", "off");
            return;
        case ScriptCommand::Quit:
            // The result is not needed here: a word after `quit` makes the reader fail, and
            // ParseLine sees that.
            in.Count(0);
            return;
        case ScriptCommand::Key: {
            if (!in.Count(2)) return;
            // Names are looked up while parsing, so a misspelt key is reported with its line
            // before the script starts.
            const std::optional<KeyCode> key = KeyCodeFromName(in.Arg(0));
            if (!key) {
                in.Fail("'" + std::string(in.Arg(0)) + "' is not a key name");
                return;
            }
            step.key = *key;
            step.on = in.Choice(1, "down", "up");
            return;
        }
        case ScriptCommand::Button:
            if (!in.Count(4)) return;
            step.button = in.NonNegativeInt(0, "n");
            // Buttons count from 0, so MouseButtonCount itself is already out of range.
            if (in.Ok() && step.button >= InputSystem::MouseButtonCount)
                in.Fail("n must be below " + std::to_string(InputSystem::MouseButtonCount));
            step.on = in.Choice(1, "down", "up");
            step.position = Vector2{in.Float(2), in.Float(3)};
            return;
        case ScriptCommand::Tilt:
            if (in.Count(3)) step.acceleration = Vector3{in.Float(0), in.Float(1), in.Float(2)};
            return;
        // Count(0) settles both remaining cases: it passes when there is no name, which leaves the
        // text at its default, and fails for two words or more.
        case ScriptCommand::Tour:
            // One name or none: a scene name holds no spaces.
            if (in.Size() == 1)
                step.text = std::string(in.Arg(0));
            else
                in.Count(0);
            return;
    }
}

}  // namespace

namespace {

// Ignores case, so "TAP" finds `tap`. The result points into the constant table and is never the
// caller's to free; an unknown or empty word gives null.
const CommandShape* FindCommand(std::string_view word) {
    const std::string lower = ToLower(word);
    for (const CommandShape& candidate : kCommands) {
        if (candidate.name == lower) return &candidate;
    }
    return nullptr;
}

// One line: one step, or several joined by `;` that share a frame. Appends the steps only when
// every one of them parsed, so that a bad line never runs in part.
void ParseLine(std::string_view line, int lineNumber, ScriptParseResult& result) {
    // Steps gather here first and move to the result only at the end, so each early return below
    // leaves result.steps untouched.
    std::vector<ScriptStep> steps;
    std::string_view rest = line;
    while (true) {
        // The scan begins at the first character, so `rest` must not start with a blank; both the
        // caller and the loop trim it. The word also ends at a `;`, so "mousetouch on;down 3 3"
        // needs no blank around it.
        std::size_t wordEnd = 0;
        while (wordEnd < rest.size() && !IsSpace(rest[wordEnd]) && rest[wordEnd] != ';') ++wordEnd;
        const std::string_view word = rest.substr(0, wordEnd);
        const CommandShape* shape = FindCommand(word);
        if (!shape) {
            result.errors.push_back({result.fileName, lineNumber,
                                     word.empty() ? "an empty step beside a ';'"
                                                  : "unknown command '" + std::string(word) + "'"});
            return;
        }
        // Everything up to the next `;`, or the rest of the line for the commands that take it.
        std::string_view segment = rest;
        std::string_view next;
        // Stays true even if nothing follows the `;`. "down 1 1;" therefore goes round once more,
        // finds an empty word and is reported as an empty step.
        bool more = false;
        if (!TakesRestOfLine(shape->command)) {
            if (const std::size_t semicolon = rest.find(';'); semicolon != std::string_view::npos) {
                segment = rest.substr(0, semicolon);
                next = Trim(rest.substr(semicolon + 1));
                more = true;
            }
        }
        const std::string_view arguments = Trim(segment.substr(wordEnd));

        ScriptStep step;
        step.command = shape->command;
        step.line = lineNumber;
        // False for the first step of a line and true for those joined to it; this is how a group
        // is marked in the flat list of steps.
        step.sameFrame = !steps.empty();
        LineReader reader(arguments, Tokens(arguments));
        ReadArguments(step, reader);
        if (!reader.Ok()) {
            // "tap 10 abc" gives: expected 'tap <x> <y>', got 'tap 10 abc' ('abc' is not a
            // number). Only this step is quoted, not the whole line.
            std::string message =
                "expected '" + std::string(shape->usage) + "', got '" + std::string(Trim(segment)) + "'";
            if (!reader.Hint().empty()) message += " (" + reader.Hint() + ")";
            result.errors.push_back({result.fileName, lineNumber, std::move(message)});
            return;
        }
        // Looks both ways: `more` catches "wait 1; down 1 1", where the command comes first, and
        // sameFrame catches "down 1 1; wait 1", where it comes last. Alone on its line neither is
        // set.
        if ((more || step.sameFrame) && !CanShareFrame(step.command)) {
            result.errors.push_back(
                {result.fileName, lineNumber,
                 "'" + std::string(shape->name) +
                     "' cannot share a frame with other steps; give it a line of its own"});
            return;
        }
        steps.push_back(std::move(step));
        if (!more) break;
        rest = next;
    }
    for (ScriptStep& step : steps) result.steps.push_back(std::move(step));
}

}  // namespace

// Errors do not stop the loop, so the result may hold steps and errors side by side; check Ok()
// before running the steps. Each line adds at most one error.
ScriptParseResult ParseScript(std::string_view text, std::string_view fileName) {
    ScriptParseResult result;
    result.fileName = std::string(fileName);
    int lineNumber = 0;
    std::size_t lineStart = 0;
    // `<=` gives the text behind the last line break a turn, even when it is empty. The loop still
    // ends, because lineStart then moves to one past the size.
    while (lineStart <= text.size()) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = text.size();
        std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        // Counted before comments and blank lines are dropped, so the numbers match what an editor
        // shows.
        ++lineNumber;

        // A `#` starts a comment wherever it stands, also inside an argument, so object paths and
        // file names cannot contain one.
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        line = Trim(line);
        if (!line.empty()) ParseLine(line, lineNumber, result);
    }
    return result;
}

ScriptParseResult LoadScriptFile(const std::string& path) {
    // A directory opens as a stream on Linux and then reads as nothing, so it is turned away first.
    std::error_code ignored;
    // This overload reports through the error code and does not throw. A missing path simply
    // counts as no directory, and the stream check below catches it.
    const bool isDirectory = std::filesystem::is_directory(path, ignored);
    // Binary leaves the line ends as they are; a '\r' left over is treated as a blank when the
    // words are split.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    // Copying an empty file sets the fail bit of `text`, not of `file`. The check below asks only
    // `file`, so an empty file is a script without steps and not an error.
    if (file && !isDirectory) text << file.rdbuf();
    if (isDirectory || !file || file.bad()) {
        ScriptParseResult result;
        result.fileName = path;
        result.errors.push_back({path, 0, "cannot read the script file"});
        return result;
    }
    // The temporary string lives until ParseScript has returned, which covers the views taken
    // while parsing; arguments kept in a step are copied out as strings.
    return ParseScript(text.str(), path);
}

}  // namespace tb
