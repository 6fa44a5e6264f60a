/*
 * Queued splits wait in a first-in, first-out list that Update drains as frames pass. Each split
 * sent starts a countdown that holds back the next one.
 */
#include "platform/mesh/split/SplitScheduler.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"

namespace tb {

void SplitScheduler::Queue(SceneObject* target, std::vector<Plane> planes) {
    if (!target || planes.empty()) return;
    tasks_.push_back({target, std::move(planes)});
}

void SplitScheduler::Update() {
    if (wait_ > 0) --wait_;
    while (wait_ == 0 && !tasks_.empty()) {
        // Off the queue before the message goes out, so a handler that queues more splits leaves
        // this task intact.
        Task task = std::move(tasks_.front());
        tasks_.pop_front();
        SceneObject* target = task.target.Get();
        if (!target || target->IsDestroyPending()) continue;
        target->SendMessage("Split", task.planes, SendMessageOptions::DontRequireReceiver);
        // At least 1, so a setting of 0 still ends the loop after one split; with 3, a split on
        // frame 10 lets the next go on frame 13.
        wait_ = std::max(framesBetween, 1);
    }
}

void SplitScheduler::DumpFields(nlohmann::json& out) const {
    out["framesBetween"] = framesBetween;
    out["pending"] = tasks_.size();
}

}  // namespace tb
