#pragma once

namespace tb {

// A deformer whose whole effect is scaled by one number, so scenes and animations can fade it in
// and out without knowing the class (0 switches most such deformers off).
class IFactor {
public:
    virtual ~IFactor() = default;
    virtual float Factor() const = 0;
    virtual void SetFactor(float value) = 0;
};

}  // namespace tb
