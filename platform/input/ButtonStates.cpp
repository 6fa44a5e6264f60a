/*
 * Tracks which sources hold each button as a bit mask, and derives press and release edges from
 * the mask leaving or reaching zero. BeginFrame clears the edges but not the masks, so it has to
 * run before a frame's changes are set. A caller asks WouldUndoEdge before Set, which itself does
 * not refuse a conflicting change.
 */
#include "platform/input/ButtonStates.h"

#include <cstddef>

namespace tb {

// A negative count gives no buttons at all, and IsValid then turns down every index.
ButtonStates::ButtonStates(int count) : buttons_(static_cast<std::size_t>(count > 0 ? count : 0)) {}

void ButtonStates::BeginFrame() {
    for (Button& button : buttons_) {
        button.down = false;
        button.up = false;
    }
}

bool ButtonStates::WouldUndoEdge(int index, std::uint8_t sourceBit, bool down) const {
    if (!IsValid(index)) return false;
    const Button& button = buttons_[static_cast<std::size_t>(index)];
    // Works out the mask Set would leave, without storing it. After a press this frame, releasing
    // the only source gives 0 and conflicts; with a second source still holding, the button stays
    // held and nothing conflicts.
    const std::uint8_t sources = down ? (button.sources | sourceBit) : (button.sources & ~sourceBit);
    const bool wasHeld = button.sources != 0;
    const bool willHold = sources != 0;
    if (wasHeld == willHold) return false;
    return willHold ? button.up : button.down;
}

void ButtonStates::Set(int index, std::uint8_t sourceBit, bool down) {
    if (!IsValid(index)) return;
    Button& button = buttons_[static_cast<std::size_t>(index)];
    const bool wasHeld = button.sources != 0;
    if (down) {
        button.sources |= sourceBit;
    } else {
        button.sources &= static_cast<std::uint8_t>(~sourceBit);
    }
    // With sources 1 and 2: 0 to 1 is a press, 1 to 3 and 3 to 2 are no edge, and 2 to 0 is the
    // release.
    const bool held = button.sources != 0;
    if (!wasHeld && held) button.down = true;
    if (wasHeld && !held) button.up = true;
}

void ButtonStates::ReleaseAll() {
    for (Button& button : buttons_) {
        if (button.sources != 0) button.up = true;
        button.sources = 0;
    }
}

bool ButtonStates::Held(int index) const {
    return IsValid(index) && buttons_[static_cast<std::size_t>(index)].sources != 0;
}
bool ButtonStates::HeldBy(int index, std::uint8_t sourceBit) const {
    return IsValid(index) && (buttons_[static_cast<std::size_t>(index)].sources & sourceBit) != 0;
}
bool ButtonStates::Down(int index) const {
    return IsValid(index) && buttons_[static_cast<std::size_t>(index)].down;
}
bool ButtonStates::Up(int index) const {
    return IsValid(index) && buttons_[static_cast<std::size_t>(index)].up;
}

bool ButtonStates::AnyHeld() const {
    for (const Button& button : buttons_) {
        if (button.sources != 0) return true;
    }
    return false;
}

bool ButtonStates::AnyDown() const {
    for (const Button& button : buttons_) {
        if (button.down) return true;
    }
    return false;
}

}  // namespace tb
