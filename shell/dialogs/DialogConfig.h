#pragma once

#include <array>

#include "shell/dialogs/DialogIndex.h"

// The dialogs DialogManager creates, in this order.
struct DialogConfig {
    static constexpr std::array<DialogIndex, 3> indices = {
        DialogIndex::DialogRate, DialogIndex::DialogMessage, DialogIndex::DialogTextPopUp};
};
