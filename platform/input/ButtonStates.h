#pragma once

#include <cstdint>
#include <vector>

namespace tb {

// Held state and this frame's edges for a fixed set of buttons (mouse buttons, keys). A button may be
// held by several sources at once (the mouse itself and a finger standing in for it); it is held
// while any source holds it, so a second source never produces a second press.
class ButtonStates {
public:
    explicit ButtonStates(int count);

    void BeginFrame();

    // True when the change would release a button that went down this frame (or press one that went
    // up this frame); the caller then keeps the change for the next frame so that no edge is lost.
    bool WouldUndoEdge(int index, std::uint8_t sourceBit, bool down) const;
    void Set(int index, std::uint8_t sourceBit, bool down);
    void ReleaseAll();

    bool Held(int index) const;
    bool HeldBy(int index, std::uint8_t sourceBit) const;
    bool Down(int index) const;
    bool Up(int index) const;
    bool AnyHeld() const;
    bool AnyDown() const;
    bool IsValid(int index) const { return index >= 0 && index < static_cast<int>(buttons_.size()); }

private:
    struct Button {
        std::uint8_t sources = 0;
        bool down = false;
        bool up = false;
    };
    std::vector<Button> buttons_;
};

}  // namespace tb
