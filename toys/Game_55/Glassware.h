#pragma once

#include <memory>

namespace tb {
class Mesh;
}

namespace Game_55 {

// Solid glass pieces for the cutting room, standing on y = 0 (closed lathes and a block).
std::shared_ptr<tb::Mesh> BottleMesh();
std::shared_ptr<tb::Mesh> VaseMesh();
std::shared_ptr<tb::Mesh> GlassBlockMesh();

}  // namespace Game_55
