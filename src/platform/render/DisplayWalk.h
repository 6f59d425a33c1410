// The one walk of display trees in drawing order, shared by the renderer, which draws what it is
// handed, and the frame damage, which keeps where it lands: each object that draws, by its kind,
// with what it inherits from the objects above it. Hidden and transparent objects, and those
// clipped away whole, are left out with everything in them.
#pragma once

#include "platform/display/BlendMode.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rect.h"

#include <optional>
#include <span>

namespace platform {

class DisplayObject;
class Image;
class Quad;
class Scale9Image;
class TextField;

// One tree of a frame and where it goes: the placement maps the space the tree's root sits in
// onto the target (a stage fitted into a view port, a layer in screen pixels).
struct DisplayLayer {
    const DisplayObject* root = nullptr;
    Matrix placement;
};

// What an object inherits from the objects above it.
struct DrawPaint {
    Matrix toTarget;
    double alpha = 1.0;
    BlendMode blend = BlendMode::Normal;
    std::optional<Rect> clip;

    // What the object draws with under this paint; nothing for an object that draws nothing
    // (hidden, transparent, or clipped away whole).
    std::optional<DrawPaint> of(const DisplayObject& object) const;
};

// What a walk hands each object that draws.
class DisplayVisitor {
public:
    virtual ~DisplayVisitor() = default;
    virtual void visitImage(const Image& image, const DrawPaint& paint) = 0;
    virtual void visitQuad(const Quad& quad, const DrawPaint& paint) = 0;
    virtual void visitScale9(const Scale9Image& image, const DrawPaint& paint) = 0;
    virtual void visitText(const TextField& field, const DrawPaint& paint) = 0;
};

class DisplayWalk {
public:
    // The layers first to last, each from its placement, everything under the clip when one is given.
    static void walk(std::span<const DisplayLayer> layers, const std::optional<Rect>& clip, DisplayVisitor& visitor);

private:
    static void visit(const DisplayObject& object, const DrawPaint& above, DisplayVisitor& visitor);
};

} // namespace platform
