#pragma once

#include <any>
#include <functional>

// The shell's completion callbacks. Any of them may be empty, and an empty one is skipped.
using Action = std::function<void()>;
// A completion that hands on a piece of data (views and dialogs hand on none).
using ActionObject = std::function<void(std::any)>;
