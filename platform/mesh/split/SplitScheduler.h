#pragma once

#include <deque>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Plane.h"

namespace tb {

class SceneObject;

// Spreads splits over frames: queued tasks (an object and its world planes) are sent as "Split"
// messages, at most one every `framesBetween` frames, oldest first. A task whose object has gone
// by its turn is dropped without using the turn.
class SplitScheduler : public Component {
public:
    int framesBetween = 1;

    void Queue(SceneObject* target, std::vector<Plane> planes);
    size_t Pending() const { return tasks_.size(); }

    void Update() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    struct Task {
        Ref<SceneObject> target;
        std::vector<Plane> planes;
    };
    std::deque<Task> tasks_;
    int wait_ = 0;
};

}  // namespace tb
