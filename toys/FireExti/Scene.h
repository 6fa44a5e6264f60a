#pragma once

namespace tb {
class Scene;
}

namespace FireExti {

struct ExtinguisherOptions {
    // Another collider on each fire (the data of some fires has two).
    bool twoColliderFires = false;
};

// A brick wall (its face at z −3.85) on which the controller ("Wall/Fires") lights its fires at
// z −3.93, and the extinguisher's red horn ("Nozzle", z −5) with its hose, pointing at the wall
// and a little down. The nozzle's kinematic body carries its spray trigger ("Nozzle/Spray"),
// which reaches the wall from 0.09 to 1.07 below the nozzle and 0.45 to either side, so every
// place a fire can be is within reach of some place the nozzle can go. The count of fires put out
// is "Canvas/Count".
void BuildExtinguisher(const ExtinguisherOptions& options);
void BuildScene(tb::Scene& scene);

}  // namespace FireExti
