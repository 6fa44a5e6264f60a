/*
 * Converts key codes to names and back through one constexpr table indexed by the enumerator's
 * value. Code to name is a bounds-checked index, and name to code is a linear scan of the same
 * table that ignores case. Static asserts compare the table with the enum at compile time.
 */
#include "platform/input/KeyCode.h"

#include <array>
#include <cctype>

namespace tb {
namespace {

// clang-format off
constexpr std::array<std::string_view, KeyCodeCount> kNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Space", "Return", "Escape", "Backspace", "Tab", "Delete", "Insert", "Home", "End", "PageUp", "PageDown",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt", "CapsLock",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Plus", "Minus", "Equals", "Comma", "Period", "Slash", "Backslash", "Semicolon", "Quote",
    "LeftBracket", "RightBracket", "BackQuote",
    "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8",
    "Keypad9",
    "KeypadEnter", "KeypadPlus", "KeypadMinus", "KeypadMultiply", "KeypadDivide", "KeypadPeriod",
};
// clang-format on

// An empty slot would mean the table fell out of step with the enum.
constexpr bool AllNamed() {
    // Missing trailing initialisers become empty views, so one forgotten name anywhere leaves the
    // last slot empty. A surplus name already fails to compile.
    for (std::string_view name : kNames) {
        if (name.empty()) return false;
    }
    return true;
}
static_assert(AllNamed(), "every KeyCode needs a name");
// KeypadPeriod is the last real key, so a net shift among the earlier names moves it off its slot.
static_assert(kNames[static_cast<int>(KeyCode::KeypadPeriod)] == "KeypadPeriod");

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, and a plain char may be
        // negative; hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    const int index = static_cast<int>(key);
    if (index < 0 || index >= KeyCodeCount) return kNames[0];
    return kNames[static_cast<std::size_t>(index)];
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // Skips slot 0 so that "None" gives nullopt, not a key.
    for (std::size_t i = 1; i < kNames.size(); ++i) {
        if (EqualsIgnoringCase(name, kNames[i])) return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

}  // namespace tb
