#pragma once

#include "toys/Game_10/WearCase.h"

namespace Game_10 {

// Plaque along the upper teeth, filed down to under half its size.
class Teeth_Case_2 : public WearCase {
public:
    static constexpr float kDoneScale = 0.45f;
    Teeth_Case_2() : WearCase(kDoneScale) {}
};

}  // namespace Game_10
