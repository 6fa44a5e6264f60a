#pragma once

#include <optional>
#include <string_view>

namespace tb {

// Keys the game can ask about. The window layer maps its platform key codes to these, so nothing
// above it depends on the windowing library. Keep the order in step with the name table in KeyCode.cpp.
// clang-format off
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, CapsLock,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Plus, Minus, Equals, Comma, Period, Slash, Backslash, Semicolon, Quote,
    LeftBracket, RightBracket, BackQuote,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadEnter, KeypadPlus, KeypadMinus, KeypadMultiply, KeypadDivide, KeypadPeriod,
    Count  // not a key: the number of codes above
};
// clang-format on

inline constexpr int KeyCodeCount = static_cast<int>(KeyCode::Count);

// The enumerator's own name ("LeftControl", "Alpha1"); "None" for anything out of range.
std::string_view KeyCodeName(KeyCode key);

// Inverse of KeyCodeName, ignoring case, so scripts may write "space" or "leftcontrol".
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace tb
