#pragma once

#include <functional>

namespace Game_74 {

// A board button: pressed, and let go. `callback`, when given, runs when the movement ends.
class IButtonSensory {
public:
    virtual ~IButtonSensory() = default;
    virtual void OnAction(std::function<void()> callback) = 0;
    virtual void OnDeAction(std::function<void()> callback) = 0;
};

}  // namespace Game_74
