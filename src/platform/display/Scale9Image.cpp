/*
 * Cuts a texture into three rows and columns of source pieces and pairs each with its place in the
 * picture. The constructor fixes the grid, setSize() changes only the target area, and slices()
 * derives the pieces from both on every call.
 */
#include "platform/display/Scale9Image.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

// The three spans along one axis: fixed start border, stretching middle, fixed end border.
std::array<double, 3> spans(double startBorder, double endBorder, double size) {
    const double borders = startBorder + endBorder;
    if (size >= borders) {
        return {startBorder, size - borders, endBorder};
    }
    // Borders 10 and 30 in a size of 20 become 5 and 15 with no middle. The end takes the
    // remainder, so the spans still add up to the size.
    const double start = borders > 0.0 ? startBorder * size / borders : 0.0;
    return {start, 0.0, size - start};
}

} // namespace

Scale9Image::Scale9Image(Texture texture, Rect grid)
    : m_texture(texture) {
    setOwnSize(texture.width, texture.height);
    const Rect whole{0.0, 0.0, texture.width, texture.height};
    // Cutting the grid to the texture keeps the right and bottom borders that slices() subtracts
    // from going negative.
    m_grid = grid.intersection(whole);
    if (m_grid != grid) {
        logWarning("scale-9 picture: grid outside its texture " + std::to_string(texture.id) + " was cut to it");
    }
}

void Scale9Image::setSize(double width, double height) {
    // A negative or NaN size becomes 0, for which slices() returns nothing.
    setOwnSize(std::max(0.0, width), std::max(0.0, height));
}

std::vector<Scale9Image::Slice> Scale9Image::slices() const {
    const std::array<double, 3> sourceX{m_grid.x, m_grid.width, m_texture.width - m_grid.right()};
    const std::array<double, 3> sourceY{m_grid.y, m_grid.height, m_texture.height - m_grid.bottom()};
    const Rect size = ownArea();
    const auto targetX = spans(sourceX[0], sourceX[2], size.width);
    const auto targetY = spans(sourceY[0], sourceY[2], size.height);

    std::vector<Slice> pieces;
    double sy = 0.0;
    double ty = 0.0;
    for (std::size_t row = 0; row < 3; ++row) {
        double sx = 0.0;
        double tx = 0.0;
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect source{sx, sy, sourceX[column], sourceY[row]};
            const Rect target{tx, ty, targetX[column], targetY[row]};
            if (!source.isEmpty() && !target.isEmpty()) {
                pieces.push_back({source, target});
            }
            // The offsets move on even past a piece that was left out, so the later ones keep
            // their places.
            sx += sourceX[column];
            tx += targetX[column];
        }
        sy += sourceY[row];
        ty += targetY[row];
    }
    return pieces;
}

} // namespace platform
