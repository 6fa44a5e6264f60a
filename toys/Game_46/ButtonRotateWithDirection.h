#pragma once

#include "platform/math/Vector3.h"
#include "toys/Game_46/CubeControl.h"

namespace Game_46 {

enum class RotateType { XAxis = 0, YAxis = 1, ZAxis = 2 };

// A ridge that only takes note of where it was pressed: the shape has it, and it does nothing
// the player can see.
class ButtonRotateWithDirection : public CubeControl {
public:
    RotateType _rotateType = RotateType::ZAxis;
    tb::Vector3 pointerAtPress;

    void Action() override;
};

}  // namespace Game_46
