#pragma once

#include "platform/tween/TweenRecord.h"

namespace tb::detail {

// Reads and writes the values a tween animates. Callers have checked that the target and the
// Transform are still alive.
class TweenValues {
public:
    // Reads the value the tween starts from and works out where it ends (relative offsets, From).
    static void Capture(TweenRecord& r);
    // Writes the value at eased progress `eased` of loop pass `increments` (nonzero only for
    // incremental loops).
    static void Apply(TweenRecord& r, float eased, int increments);

private:
    static Vector4 Read(TweenRecord& r);
    static void Write(TweenRecord& r, Vector4 value);
    static void WriteVector(TweenRecord& r, Vector3 value);
    static void WriteRotation(TweenRecord& r, Quaternion q);
};

}  // namespace tb::detail
