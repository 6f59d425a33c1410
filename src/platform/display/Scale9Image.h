// A picture that stretches without distorting its border: the grid marks the centre part of the
// texture, which stretches both ways; the corners keep their size and the edges stretch along
// one axis. When the picture is smaller than its borders, the borders shrink proportionally.
// Dialog backgrounds and the dim layer are scale-9 pictures.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

#include <vector>

namespace platform {

class Scale9Image : public DisplayObject {
public:
    // The grid is in the texture's own coordinates; a grid reaching outside the texture is cut
    // to it with a warning. The picture starts at the texture's size.
    Scale9Image(Texture texture, Rect grid);

    // One piece to draw: the part of the texture (in its own coordinates) and where it goes.
    struct Slice {
        Rect source;
        Rect target;
    };

    const Texture& texture() const { return m_texture; }
    const Rect& grid() const { return m_grid; }
    // Resizes the picture itself, in its own coordinates; the scale is left alone.
    void setSize(double width, double height);
    void setWidth(double width) override { setSize(width, ownArea().height); }
    void setHeight(double height) override { setSize(ownArea().width, height); }
    // The up to nine pieces, top row first; pieces of no size are left out.
    std::vector<Slice> slices() const;

private:
    Texture m_texture;
    Rect m_grid;
};

} // namespace platform
