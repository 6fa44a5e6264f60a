#pragma once

#include <string>

#include "shell/common/Action.h"
#include "shell/dialogs/DialogParam.h"

// What the message dialog shows; with a callback it also shows its action button.
struct DialogMessageParam : DialogParam {
    std::string _title;
    std::string _bodyText;
    Action callBack;
};
