/*
 * Holds the one registered knife in a static slot; a later registration replaces the earlier.
 */
#include "toys/kit/shatter/SlicingKnife.h"

#include "platform/engine/Component.h"

namespace toykit {

namespace {

struct Registration {
    tb::Ref<tb::Component> owner;
    SlicingKnife* knife = nullptr;
};

Registration& Slot() {
    static Registration slot;
    return slot;
}

}  // namespace

SlicingKnife* SlicingKnife::Current() {
    Registration& slot = Slot();
    return slot.owner ? slot.knife : nullptr;
}

void SlicingKnife::Register(tb::Component& owner, SlicingKnife& knife) {
    Slot() = {tb::Ref<tb::Component>(&owner), &knife};
}

void SlicingKnife::Unregister(const SlicingKnife& knife) {
    // A knife that was already replaced must not clear its successor's entry.
    if (Slot().knife == &knife) Slot() = {};
}

}  // namespace toykit
