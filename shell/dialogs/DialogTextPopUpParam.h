#pragma once

#include <string>

#include "shell/dialogs/DialogParam.h"

// The line of text the pop-up floats.
struct DialogTextPopUpParam : DialogParam {
    std::string message;
};
