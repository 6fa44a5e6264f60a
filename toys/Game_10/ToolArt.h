#pragma once

#include <memory>

namespace tb {
class Mesh;
}

namespace Game_10 {

// The three dental tools, modelled with their working point at the origin, reaching into the
// tooth along +Z, and the handle running down along -Y from there.
namespace ToolArt {

// A contra-angle handpiece: a gold cone burr in a steel head, a pale blue body and its hose.
std::shared_ptr<tb::Mesh> Drill();
// A flat bevelled rasp, gold with grit, on a steel shank and a pink hexagonal handle.
std::shared_ptr<tb::Mesh> File();
// A swept hook pick on a tapered shank and a knurled steel handle.
std::shared_ptr<tb::Mesh> Pick();

}  // namespace ToolArt

}  // namespace Game_10
