#pragma once

#include "platform/math/Plane.h"
#include "platform/math/Vector3.h"

namespace tb {

class Transform;

// A cutting plane in an object's local space, as a hull takes it.
struct LocalPlane {
    Vector3 point;
    Vector3 normal;
};

// The world plane in `t`'s local space: the plane's point nearest the world origin carried in as
// a point, and its normal carried in through the transpose of the local-to-world matrix, which is
// the inverse rotation followed by the world (lossy) scale wherever the hierarchy has no shear,
// then normalised (zero when shorter than 1e-5; a split takes zero as up). The object's own scale
// alone would tilt the plane under a scaled parent.
LocalPlane ToLocalSpace(const Transform& t, const Plane& worldPlane);

}  // namespace tb
