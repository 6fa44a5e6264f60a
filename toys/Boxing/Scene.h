#pragma once

namespace tb {
class Scene;
}

namespace Boxing {

struct TargetOptions {
    // The AudioManager the scene carries (a scene may run without one).
    bool audioManager = true;
    bool isEffectDisplayInFront = true;
};

// A red leather punching pad with white rings ("Target/Pad", its face towards the camera at z
// -0.32, its centre "Target/Pad/Centre" about (0, 1.45, 0)) on a coil spring atop a black post
// on a weighted base, in a dim gym. The pad turns about the spring's middle; its animator holds
// the six recoils.
void BuildTarget(const TargetOptions& options);
void BuildScene(tb::Scene& scene);

}  // namespace Boxing
