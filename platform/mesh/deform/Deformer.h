#pragma once

#include "platform/base/JobHandle.h"
#include "platform/engine/Component.h"
#include "platform/mesh/deform/DataFlag.h"
#include "platform/mesh/deform/MeshData.h"

namespace tb {

struct DeformerInfo;

// One step of a deformable's stack: it reads and changes the working mesh data, usually through
// a job, and says which parts of the data it changes. A deformer keeps no state between updates
// unless it says so; it is handed the current buffer each time. Put it on any object (its
// transform often serves as a handle in the scene) and list it on the Deformable it acts on.
class Deformer : public Component {
public:
    // The parts of the mesh data Process changes.
    virtual DataFlag DataFlags() const = 0;
    // Called on the main thread once per update of each deformable that lists this deformer.
    // Schedules the work on `data` to run after `dependency` and returns the handle that completes
    // when it is done, or `dependency` itself when there is nothing to do. `data` and its buffer
    // stay valid until that handle has completed.
    virtual JobHandle Process(MeshData& data, JobHandle dependency) = 0;

    // The name and description the class was registered under; null when it never was.
    const DeformerInfo* Info() const;
};

}  // namespace tb
