#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tb {
class SplitScheduler;
}

// A stroke across the screen cuts what it crosses: when the pointer lifts, `raycastCount` rays
// along the stroke look for objects, and each one hit gets the plane through the hit that holds
// the stroke and the view direction, as "Split" (or as a task on `scheduler`, which spreads the
// splits over frames). A stroke shorter than `minStrokePixels` is a tap and cuts nothing, and one
// that begins over the UI is no stroke.
class MouseSplit : public tb::Component {
public:
    tb::Ref<tb::SplitScheduler> scheduler;
    int raycastCount = 5;
    bool started = false;
    tb::Vector3 start;
    tb::Vector3 end;
    // A tap gives no line to cut along (its planes' normals would be zero, read as level cuts).
    float minStrokePixels = 6.0f;

    void Update() override;
    void DumpFields(nlohmann::json& out) const override;
};
