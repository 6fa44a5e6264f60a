#pragma once

#include <string_view>

// The shell's screens. The numbers are the game's own and are not contiguous.
enum class ViewIndex {
    EmptyView = 0,
    StartView = 1,
    PlayView = 7,
};

// The enum value's name, which is also its template's name under "View/".
std::string_view ViewIndexName(ViewIndex index);
