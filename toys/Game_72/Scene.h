#pragma once

namespace tb {
class Scene;
}

namespace Game_72 {

// An upright zip down the front of a tan canvas jacket, seen straight on from 8 in front: two
// denim-blue tapes ("Zip/TapeLeft", "Zip/TapeRight") with brass teeth, and the brass pull ("Pull",
// its collider on the zip's layer) with its tab ("Pull/Tab"). "Toy" holds the controller and the
// sounds. Above the pull the tapes stand apart over the jacket's red lining.
void BuildScene(tb::Scene& scene);

}  // namespace Game_72
