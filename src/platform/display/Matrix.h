// A 2D affine transform, mapping (x, y) to (a·x + c·y + tx, b·x + d·y + ty). Display objects
// use it to move points and rectangles between their coordinate spaces.
#pragma once

#include "platform/display/Point.h"
#include "platform/display/Rect.h"

#include <optional>

namespace platform {

struct Matrix {
    double a = 1.0;
    double b = 0.0;
    double c = 0.0;
    double d = 1.0;
    double tx = 0.0;
    double ty = 0.0;

    // Scale first, then rotate (radians, clockwise on screen), then translate.
    static Matrix fromTransform(double x, double y, double scaleX, double scaleY, double rotation);

    Point transform(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    // The bounds of the transformed rectangle's four corners.
    Rect transformBounds(const Rect& rect) const;
    // This transform followed by the other one.
    Matrix then(const Matrix& other) const;
    // None when the transform squashes everything onto a line or a point (a scale of 0).
    std::optional<Matrix> inverted() const;

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace platform
