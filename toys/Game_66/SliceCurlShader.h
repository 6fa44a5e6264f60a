#pragma once

#include <memory>

namespace tb {
class Material;
class Texture;
}  // namespace tb

namespace Game_66 {

// The curling shaders of the slices, lit like "Standard". The part of a slice above its bend
// rolls away from the blade (the world plane x = `_CurlX`, the slice on its +x side) round a
// cylinder of `_CurlRadius`, as a shaving curls off a plane.
//  - "Slicing/Curl" (the knife): the bend's local height is `_PointX` (the slice's middle) plus
//    `_PointY` / 0.2 of `_CurlHeight` (the item's height), so `_PointY` 0.1 is its top and -0.1
//    its bottom; unset, `_PointX` is far above anything and nothing curls.
//  - "Slicing/CurlLocal" (the katana): the bend's local height is `_PointY` itself.
void RegisterSliceCurlShaders();

// A lit material on "Slicing/Curl" or "Slicing/CurlLocal" for an item of `height`.
std::shared_ptr<tb::Material> CurlMaterial(std::shared_ptr<tb::Texture> texture, float height, bool local = false);

}  // namespace Game_66
