#pragma once

namespace tb {

// Life of one finger on the screen. Ended and Canceled are listed for exactly one frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

}  // namespace tb
