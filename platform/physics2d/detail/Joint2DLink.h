#pragma once

namespace tb {
class Joint2D;
}

class b2Joint;

namespace tb::detail {

class World2D;

// The world's bookkeeping for one enabled joint.
struct Joint2DLink {
    World2D* world = nullptr;
    b2Joint* joint = nullptr;
};

}  // namespace tb::detail
