/*
 * Declares the << operators that let math values be written straight into a stream. <iosfwd>
 * merely forward-declares std::ostream, so code that uses these operators also needs a full stream
 * header such as <ostream> or <sstream>.
 */
#pragma once

#include <iosfwd>

#include "platform/math/Math.h"

// Stream output for logs and test failure messages, e.g. "(1, 0.5, -2)".
namespace tb {

std::ostream& operator<<(std::ostream& os, Vector2 v);
std::ostream& operator<<(std::ostream& os, Vector3 v);
std::ostream& operator<<(std::ostream& os, Vector4 v);
std::ostream& operator<<(std::ostream& os, Quaternion q);
std::ostream& operator<<(std::ostream& os, Color c);
// Prints four lines of text, one per row.
std::ostream& operator<<(std::ostream& os, const Matrix4x4& m);
std::ostream& operator<<(std::ostream& os, Rect r);
std::ostream& operator<<(std::ostream& os, const Bounds& b);
std::ostream& operator<<(std::ostream& os, const Ray& r);
std::ostream& operator<<(std::ostream& os, const Plane& p);

}  // namespace tb
