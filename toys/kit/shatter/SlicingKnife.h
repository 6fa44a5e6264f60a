#pragma once

#include "platform/engine/Ref.h"

namespace tb {
class Component;
class Transform;
}  // namespace tb

namespace toykit {

// What the mesh shatter asks of the slicing toy's controller, when there is one: the knife's cut
// point (which the first piece of a cut follows as it peels), whether the knife has reached the
// bottom of its stroke (which releases the peel), and a fresh item after a cut that left at most
// one piece. The controller registers itself while it lives; breakables in scenes without a knife
// (the shredder, the plate smash) find none and make ordinary pieces.
class SlicingKnife {
public:
    virtual tb::Transform* PointSlicing() const = 0;
    virtual bool FinishSlice() const = 0;
    virtual void OnSetUpAfterTime() = 0;

    // The live knife, or null.
    static SlicingKnife* Current();
    // `owner` is the component that is the knife; the registration ends when it is destroyed.
    static void Register(tb::Component& owner, SlicingKnife& knife);
    // Only if `knife` is still the registered one.
    static void Unregister(const SlicingKnife& knife);

protected:
    ~SlicingKnife() = default;
};

}  // namespace toykit
