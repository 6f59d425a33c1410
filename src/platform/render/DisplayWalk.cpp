/*
 * Turns display trees into calls on a visitor, depth first, so a container's children arrive in
 * the order it holds them. `walk` starts each layer with a paint built from its placement and the
 * shared clip. `visit` asks `DrawPaint::of` for the object's own paint, then either passes that on
 * to the children or hands it to the visitor. Nothing is kept between calls, as the inherited
 * state travels down the recursion as an argument.
 */
#include "platform/render/DisplayWalk.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"

namespace platform {

std::optional<DrawPaint> DrawPaint::of(const DisplayObject& object) const {
    if (!object.visible() || object.alpha() <= 0.0) {
        return std::nullopt;
    }
    // Alpha multiplies on the way down, so 0.5 inside 0.5 draws at 0.25, while `Auto` takes the
    // blend mode from above.
    DrawPaint paint{object.transformationMatrix().then(toTarget), alpha * object.alpha(),
                    object.blendMode() == BlendMode::Auto ? blend : object.blendMode(), clip};
    if (const auto& clipRect = object.clipRect()) {
        // The clip goes through the object's own transform too, and can only narrow the one
        // inherited.
        const Rect area = paint.toTarget.transformBounds(*clipRect);
        paint.clip = paint.clip ? paint.clip->intersection(area) : area;
        if (paint.clip->isEmpty()) {
            return std::nullopt;
        }
    }
    return paint;
}

void DisplayWalk::walk(std::span<const DisplayLayer> layers, const std::optional<Rect>& clip,
                       DisplayVisitor& visitor) {
    for (const DisplayLayer& layer : layers) {
        if (layer.root != nullptr) {
            visit(*layer.root, DrawPaint{layer.placement, 1.0, BlendMode::Normal, clip}, visitor);
        }
    }
}

void DisplayWalk::visit(const DisplayObject& object, const DrawPaint& above, DisplayVisitor& visitor) {
    const std::optional<DrawPaint> own = above.of(object);
    if (!own) {
        return;
    }
    const DrawPaint& paint = *own;
    if (const DisplayObjectContainer* container = object.asContainer()) {
        for (const auto& child : container->children()) {
            visit(*child, paint, visitor);
        }
    } else if (const auto* image = dynamic_cast<const Image*>(&object)) {
        visitor.visitImage(*image, paint);
    } else if (const auto* quad = dynamic_cast<const Quad*>(&object)) {
        visitor.visitQuad(*quad, paint);
    } else if (const auto* picture = dynamic_cast<const Scale9Image*>(&object)) {
        visitor.visitScale9(*picture, paint);
    } else if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        visitor.visitText(*field, paint);
    }
}

} // namespace platform
