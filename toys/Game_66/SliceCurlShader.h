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
//  - "Slicing/Curl" (the knife): `_PointY` is the knife's progress down its stroke, 0.1 at the
//    top and -0.1 at the bottom, as the slicer sets it; the bend is where the knife's edge is,
//    `_CurlTop` (the top of the stroke, in the item's local space) less `_CurlDrop` (the stroke's
//    length) times the progress. So the peel starts when the blade reaches the slice and follows
//    it down. `_PointX` (the slice's middle, which the slicer sets too) is not needed.
//  - "Slicing/CurlLocal" (the katana): the bend's local height is `_PointY` itself.
// Unset, `_PointY` puts the bend at the top of the stroke (or far above), and nothing curls.
void RegisterSliceCurlShaders();

struct CurlShape {
    float top = 4.0f;
    float drop = 4.0f;
    float radius = 0.5f;
    bool local = false;
};

// A lit material on "Slicing/Curl" (or "Slicing/CurlLocal") showing `texture`.
std::shared_ptr<tb::Material> CurlMaterial(std::shared_ptr<tb::Texture> texture, const CurlShape& shape);

}  // namespace Game_66
