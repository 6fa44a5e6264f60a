/*
 * Writes the math types to a stream as readable text. Vectors, quaternions, colours and matrix
 * rows pass their components to WriteTuple, which sets the number format for one tuple and then
 * puts the stream's own back. Boxes, rays and planes add labels and reuse the Vector3 operator.
 */
#include "platform/math/MathIo.h"

#include <ostream>

namespace tb {

namespace {

// Enough digits to tell apart values that differ in the last places, without the caller's
// stream settings leaking in or out.
void WriteTuple(std::ostream& os, std::initializer_list<float> values) {
    const std::streamsize oldPrecision = os.precision(7);
    // Replaces all the flags, so a caller's fixed or showpos does not apply here: 0.5 prints as
    // 0.5, not 0.500000.
    const std::ios::fmtflags oldFlags = os.flags(std::ios::dec);
    os << '(';
    bool first = true;
    for (float v : values) {
        if (!first) os << ", ";
        os << v;
        first = false;
    }
    os << ')';
    // Both settings are put back before returning, so whatever the caller writes next keeps its
    // own format.
    os.flags(oldFlags);
    os.precision(oldPrecision);
}

}  // namespace

std::ostream& operator<<(std::ostream& os, Vector2 v) {
    WriteTuple(os, {v.x, v.y});
    return os;
}

std::ostream& operator<<(std::ostream& os, Vector3 v) {
    WriteTuple(os, {v.x, v.y, v.z});
    return os;
}

std::ostream& operator<<(std::ostream& os, Vector4 v) {
    WriteTuple(os, {v.x, v.y, v.z, v.w});
    return os;
}

std::ostream& operator<<(std::ostream& os, Quaternion q) {
    WriteTuple(os, {q.x, q.y, q.z, q.w});
    return os;
}

std::ostream& operator<<(std::ostream& os, Color c) {
    os << "RGBA";
    WriteTuple(os, {c.r, c.g, c.b, c.a});
    return os;
}

std::ostream& operator<<(std::ostream& os, const Matrix4x4& m) {
    // Row by row, as the matrix is written on paper.
    for (int row = 0; row < 4; ++row) {
        // The newline goes between rows, so the text does not end with one.
        if (row > 0) os << '\n';
        WriteTuple(os, {m(row, 0), m(row, 1), m(row, 2), m(row, 3)});
    }
    return os;
}

std::ostream& operator<<(std::ostream& os, Rect r) {
    os << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ')';
    return os;
}

std::ostream& operator<<(std::ostream& os, const Bounds& b) {
    return os << "Center: " << b.center << ", Extents: " << b.extents;
}

std::ostream& operator<<(std::ostream& os, const Ray& r) {
    return os << "Origin: " << r.origin << ", Dir: " << r.direction;
}

std::ostream& operator<<(std::ostream& os, const Plane& p) {
    return os << "(normal:" << p.normal << ", distance:" << p.distance << ')';
}

}  // namespace tb
