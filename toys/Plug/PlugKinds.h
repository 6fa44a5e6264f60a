#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace Plug {

// One pin of a plug (and the hole it goes into), on the plug's face: round pins have a radius,
// flat ones a width and a height.
struct PinShape {
    tb::Vector2 at;
    tb::Vector2 size;
    bool round = false;
};

// A kind of plug and the socket it fits, in metres on the face (x right, y up as the socket is seen).
struct PlugKind {
    std::string name;
    tb::Color color;
    std::vector<tb::Vector2> outline;
    std::vector<PinShape> pins;
    // 1 seats at the socket's second seat (the three-pin plug, whose earth pin sits low).
    int typePlug = 0;

    std::string SocketName() const { return "Socket_" + name; }
    std::string PlugName() const { return "Plug_" + name; }
};

// Round two-pin, square three-pin, star, heart and slot, in the order the boards deal them.
std::span<const PlugKind> PlugKinds();

}  // namespace Plug
