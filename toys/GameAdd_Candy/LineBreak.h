#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Vector3.h"

namespace GameAdd_Candy {

// One break line of a candy piece: its points in order, in the line's own space (what a designer
// would place as point objects; a candy's lines hold a hundred points or more each, so they are
// kept as positions rather than as objects of their own).
class LineBreak : public tb::Component {
public:
    // Set in the scene.
    std::vector<tb::Vector3> _lines;

    // The points where they are now.
    std::vector<tb::Vector3> WorldPoints() const;
};

}  // namespace GameAdd_Candy
