#pragma once

#include <string_view>

// The shell's dialogs, by the game's own numbers.
enum class DialogIndex {
    DialogMessage = 1,
    DialogRate = 2,
    DialogTextPopUp = 3,
};

// The enum value's name, which is also its template's name under "Dialog/".
std::string_view DialogIndexName(DialogIndex index);
