#pragma once

#include "toys/Game_10/WearCase.h"

namespace Game_10 {

// Decay on the back teeth, drilled out until little of it is left.
class Teeth_Case_4 : public WearCase {
public:
    static constexpr float kDoneScale = 0.3f;
    Teeth_Case_4() : WearCase(kDoneScale) {}
};

}  // namespace Game_10
