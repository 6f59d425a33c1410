/*
 * Builds, chains and inverts affine transforms: a.then(b) applies a first, and the result of
 * inverted() takes transformed points back, up to rounding.
 */
#include "platform/display/Matrix.h"

#include <algorithm>
#include <cmath>

namespace platform {

Matrix Matrix::fromTransform(double x, double y, double scaleX, double scaleY, double rotation) {
    if (rotation == 0.0) {
        return {scaleX, 0.0, 0.0, scaleY, x, y};
    }
    const double cos = std::cos(rotation);
    const double sin = std::sin(rotation);
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, x, y};
}

Rect Matrix::transformBounds(const Rect& rect) const {
    const Point corners[] = {transform({rect.left(), rect.top()}), transform({rect.right(), rect.top()}),
                             transform({rect.left(), rect.bottom()}), transform({rect.right(), rect.bottom()})};
    // A rotation or a negative scale can make any corner the extreme one, so all four are
    // compared: scaleX -1 turns x 0..10 into -10..0, giving left -10 and width 10.
    double left = corners[0].x;
    double right = corners[0].x;
    double top = corners[0].y;
    double bottom = corners[0].y;
    for (const Point& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    return {left, top, right - left, bottom - top};
}

Matrix Matrix::then(const Matrix& other) const {
    return {a * other.a + b * other.c,
            a * other.b + b * other.d,
            c * other.a + d * other.c,
            c * other.b + d * other.d,
            tx * other.a + ty * other.c + other.tx,
            tx * other.b + ty * other.d + other.ty};
}

std::optional<Matrix> Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // Besides the zero scale, this turns away infinite and NaN values, which would otherwise
    // spread into every field of the inverse.
    if (determinant == 0.0 || !std::isfinite(determinant)) {
        return std::nullopt;
    }
    const double ia = d / determinant;
    const double ib = -b / determinant;
    const double ic = -c / determinant;
    const double id = a / determinant;
    // The old translation goes through the inverted linear part and is negated: scale 2 with tx 10
    // gives ia 0.5 and tx -5, so x 3 maps to 16 and back to 3.
    return Matrix{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

} // namespace platform
