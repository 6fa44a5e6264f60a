#pragma once

#include <memory>
#include <vector>

#include "platform/math/Color.h"

namespace tb {
class AudioClip;
class Material;
class Mesh;
}  // namespace tb

namespace Plug {

struct PlugKind;

// A chunky plug of `kind`: its body cut from the kind's outline with a cable sleeve at the back
// (submesh 0, coloured in its vertices) and metal pins in front (submesh 1). Pins point along +Z
// from the origin; the body lies behind it.
std::shared_ptr<tb::Mesh> PlugModel(const PlugKind& kind);
// The socket's face: a rim of the kind's colour round a recessed plate with the pins' holes, the
// face looking down -Z with its front at z = 0.
std::shared_ptr<tb::Mesh> SocketModel(const PlugKind& kind);
// The strip itself, around its middle: a pastel block whose face (at x = -depth / 2, looking down
// -X) has a shallow bay at each socket place (heights from the middle) and a rocker switch with
// its light above them, coloured in its vertices.
std::shared_ptr<tb::Mesh> StripModel(float depth, float height, float width, const std::vector<float>& bays);
// The rubbery cable of a plug: a line shaded like a tube across its width, in `color`.
std::shared_ptr<tb::Material> CableMaterial(tb::Color color);

// A click and a clunk as a plug goes home, and a pop as it comes out.
std::vector<std::shared_ptr<tb::AudioClip>> PlugInSounds();
std::vector<std::shared_ptr<tb::AudioClip>> PlugOutSounds();

}  // namespace Plug
