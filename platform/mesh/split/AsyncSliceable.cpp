#include "platform/mesh/split/AsyncSliceable.h"

#include <nlohmann/json.hpp>

#include "platform/base/JobHandle.h"
#include "platform/base/Jobs.h"
#include "platform/base/Log.h"
#include "platform/base/Str.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/split/LocalPlane.h"
#include "platform/mesh/split/PieceFactory.h"
#include "platform/mesh/split/UvMapper.h"
#include "platform/render/MeshFilter.h"

namespace tb {

struct AsyncSliceable::Job {
    // Written before the work starts, read by the worker.
    std::shared_ptr<const Mesh> mesh;
    LocalPlane plane;
    bool fill = true;
    HullKind kind = HullKind::Fast;
    CapUvMapper mapper;
    // Written by the worker, read after Complete.
    HullPieces pieces;
    // Main thread only.
    int sliceId = 0;
    int64_t frame = 0;
    Callback done;
    bool refused = false;
    JobHandle handle;
};

void AsyncSliceable::Slice(const Plane& worldPlane, int sliceId, Callback done) {
    if (job_) {
        // One slice at a time; a refusal is still answered on a later frame, like any slice.
        LogOnce(Str("slice.busy.", InstanceId()), LogLevel::Info,
                Str(Owner().Name(), ": a slice was asked for while one is under way; it is refused"));
        if (done) {
            CallLater("slice.refused", 0.0f, [fn = std::move(done), sliceId] {
                fn(SliceResult{false, sliceId});
            });
        }
        return;
    }
    auto job = std::make_shared<Job>();
    job->sliceId = sliceId;
    job->frame = Time::frameCount();
    job->done = std::move(done);
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->SharedMesh() || !GetComponent<PieceFactory>()) {
        job->refused = true;
        job_ = std::move(job);
        return;
    }
    job->mesh = filter->SharedMesh()->Clone();
    job->plane = ToLocalSpace(GetTransform(), worldPlane);
    job->fill = fillCut;
    job->kind = hullKind;
    if (const UvMapper* mapper = GetComponent<UvMapper>())
        job->mapper = mapper->Mapping();
    else
        job->mapper.localToWorld = GetTransform().LocalToWorldMatrix();
    Job* raw = job.get();
    job->handle = Schedule([raw] {
        Hull hull = Hull::FromMesh(*raw->mesh, raw->kind);
        raw->pieces = hull.Split(raw->plane.point, raw->plane.normal, raw->fill, raw->mapper);
    });
    job_ = std::move(job);
}

void AsyncSliceable::Update() {
    if (!job_) return;
    // An object on its way out makes no pieces and tells nobody.
    if (IsDestroyPending() || Owner().IsDestroyPending()) {
        job_.reset();
        return;
    }
    // The result comes on the frame after the ask, always: the worker has had the rest of that
    // frame, and a frame that finds it still busy waits for it (a split takes a millisecond or
    // two), so what happens when does not hang on the threads' timing and a run replays exactly.
    if (job_->frame != Time::frameCount()) Finish();
}

void AsyncSliceable::Finish() {
    std::shared_ptr<Job> job = std::move(job_);
    job->handle.Complete();
    SliceResult result;
    result.sliceId = job->sliceId;
    const PieceFactory* factory = GetComponent<PieceFactory>();
    if (!job->refused && factory && !job->pieces.above.IsEmpty() && !job->pieces.below.IsEmpty()) {
        SceneObject& self = Owner();
        Transform* parent = GetTransform().Parent();
        auto make = [&](const Hull& hull, const char* side) -> SceneObject* {
            SceneObject* piece = factory->MakePiece(self, hull.MakeMesh(Str(self.Name(), ".", side)));
            if (piece) piece->GetTransform().SetParent(parent, true);
            return piece;
        };
        result.outObjectPos = make(job->pieces.above, "pos");
        result.outObjectNeg = make(job->pieces.below, "neg");
        result.sliced = result.outObjectPos && result.outObjectNeg;
        if (result.sliced) {
            Destroy(&self);
        } else {
            // Half a result is no result: take back whatever was made.
            if (result.outObjectPos) Destroy(result.outObjectPos);
            if (result.outObjectNeg) Destroy(result.outObjectNeg);
            result.outObjectPos = result.outObjectNeg = nullptr;
        }
    }
    if (job->done) job->done(result);
}

void AsyncSliceable::OnDestroy() {
    // Waits for the worker (a few milliseconds at most) and drops its result and the callback.
    job_.reset();
}

void AsyncSliceable::DumpFields(nlohmann::json& out) const {
    out["fillCut"] = fillCut;
    out["slicing"] = IsSlicing();
}

}  // namespace tb
