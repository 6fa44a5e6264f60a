#include "toys/Game_82/SquishyJob.h"

#include <cmath>

namespace Game_82 {

float SquishyJob::Share(float factor, float falloff, tb::Vector3 p) {
    const float length = p.Magnitude();
    const float squared = static_cast<float>(static_cast<double>(length) * static_cast<double>(length));
    const float q = squared / factor;
    if (q == 0.0f) return 0.0f;
    const double base = std::fabs(static_cast<double>(q));
    // The usual falloffs are exact as products (q is a float, so q² fits a double exactly), and
    // they skip the general power, which is most of the job's time.
    double power;
    if (falloff == 2.0f) {
        power = base * base;
    } else if (falloff == 1.0f) {
        power = base;
    } else if (falloff == 0.0f) {
        power = 1.0;
    } else {
        power = std::pow(base, static_cast<double>(falloff));
    }
    float t = factor * static_cast<float>(1.0 / power);
    if (std::isnan(t) || t > 1.0f) t = 1.0f;
    if (t < kLowestShare) t = kLowestShare;
    return t;
}

void SquishyJob::Execute(int index) const {
    const tb::Vector3 v = vertices[index];
    const float t = Share(factor, falloff, meshToAxis.MultiplyPoint3x4(v));
    if (t == 0.0f) return;
    // The share of the way to the centre in centre space is the same share in mesh space (the
    // maps are affine), so the way back is one step toward the centre's mesh-space position
    // instead of a second transform of every vertex.
    const tb::Vector3 centre(axisToMesh.m[12], axisToMesh.m[13], axisToMesh.m[14]);
    vertices[index] = v + (centre - v) * t;
}

}  // namespace Game_82
