#pragma once

#include <memory>

namespace tb {
class Mesh;
}

namespace Game_34::BulbModel {

// A household bulb standing on +Y with its base's tip at y -0.36 and the top of its glass at
// y 1.0, 0.8 across at its widest.
std::shared_ptr<tb::Mesh> Glass();
// The screw base: threaded metal, a black insulating band and the brass tip.
std::shared_ptr<tb::Mesh> Screw();
std::shared_ptr<tb::Mesh> Tip();
// The glass stem and the two support wires, and the coiled filament strung between them.
std::shared_ptr<tb::Mesh> Wires();
std::shared_ptr<tb::Mesh> Filament();

inline constexpr float kGlowAt = 0.55f;

}  // namespace Game_34::BulbModel
