#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/math/Plane.h"
#include "platform/mesh/split/Hull.h"

namespace tb {

class SceneObject;

// What a slice reports. The objects live at least until the end of the frame of the callback.
struct SliceResult {
    bool sliced = false;
    int sliceId = 0;
    SceneObject* outObjectPos = nullptr;  // on the side the plane's normal points to
    SceneObject* outObjectNeg = nullptr;
};

// Cuts its object in two along a world plane without holding up the frame: the mesh is copied at
// the call, the hull is built and split on a worker, and on the next frame the two halves are
// made (waiting for the worker there if it has not finished, so the result's frame never depends
// on the threads' timing) (by the object's PieceFactory, taking the object's place under its parent), the
// object is destroyed and the callback told. A plane that leaves only one piece (it misses, or the size check
// drops a sliver) changes nothing and reports sliced = false, as does a slice asked for while one is under
// way or of an object without a mesh or a factory. An object destroyed before its result arrives calls nobody
// back; the worker's result is dropped with it.
class AsyncSliceable : public Component {
public:
    using Callback = std::function<void(const SliceResult&)>;

    bool fillCut = true;
    HullKind hullKind = HullKind::Fast;

    void Slice(const Plane& worldPlane, int sliceId, Callback done);
    bool IsSlicing() const { return static_cast<bool>(job_); }

    void Update() override;
    void OnDestroy() override;
    void DumpFields(nlohmann::json& out) const override;

private:
    struct Job;
    void Finish();

    std::shared_ptr<Job> job_;
};

}  // namespace tb
