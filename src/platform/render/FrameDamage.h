// What changed on a canvas from one frame to the next: every object the renderer would draw, with
// the box it covers on the target and a digest of everything that decides its pixels (transform,
// alpha, blend, clip, picture, colour, text), compared with the frame before. Objects that moved,
// changed, came, went or changed places in the drawing order give their old and new boxes; the
// boxes, widened to whole pixels and merged, are the areas a renderer must draw again so that the
// canvas shows what a full redraw would. The objects are walked as the renderer walks them
// (DisplayWalk), and the areas merged with PixelAreas.
#pragma once

#include "platform/display/Rect.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/DisplayWalk.h"

#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace platform {

class DisplayObject;

class FrameDamage : private DisplayVisitor {
public:
    FrameDamage(int width, int height);

    // More areas apart than this are drawn as the boxes holding the overlapping ones, joined, the
    // pair that adds the fewest pixels first, until no more than the second are left.
    static constexpr std::size_t MOST_AREAS = 160;
    static constexpr std::size_t MOST_JOINED_AREAS = 24;

    int width() const { return m_width; }
    int height() const { return m_height; }

    // The areas of the target to draw again for these layers on this background; the whole
    // target on the first frame and after forget(), none when nothing changed.
    std::vector<SDL_Rect> update(std::span<const DisplayRenderer::Layer> layers, std::uint32_t background);
    // How many of the objects drawn first are drawn as the frame before drew them, in its order:
    // what they make of the target has not changed. None after a frame drawn whole.
    std::size_t steadyObjects() const { return m_steady; }
    // The object drawn at this place in the order of the last update; none past the last.
    const DisplayObject* drawnAt(std::size_t index) const;
    // The texture pages the objects of the last update draw from, each once, in ascending order.
    std::span<const std::uint32_t> pagesShown() const { return m_pages; }
    // The next frame is drawn whole: the target no longer shows the last frame.
    void forget();

private:
    struct Drawn {
        Rect box;
        std::uint64_t look = 0;
        std::size_t order = 0;
    };
    // Each object that draws, walked as the renderer walks it.
    void visitImage(const Image& image, const DrawPaint& paint) override;
    void visitQuad(const Quad& quad, const DrawPaint& paint) override;
    void visitScale9(const Scale9Image& picture, const DrawPaint& paint) override;
    void visitText(const TextField& field, const DrawPaint& paint) override;
    void record(const DisplayObject& object, const Rect& area, std::uint64_t content, const DrawPaint& paint,
                bool stretched = false);
    void notePage(std::uint32_t page);
    void compare();
    void damage(const Rect& box);
    std::vector<SDL_Rect> merged() const;
    SDL_Rect pixelsAround(const Rect& box) const;

    int m_width;
    int m_height;
    bool m_whole = true;
    std::size_t m_steady = 0;
    std::uint32_t m_background = 0;
    std::unordered_map<const DisplayObject*, Drawn> m_last;
    std::unordered_map<const DisplayObject*, Drawn> m_now;
    std::vector<const DisplayObject*> m_order;
    std::vector<SDL_Rect> m_damage;
    std::vector<std::uint32_t> m_pages;
    // The boxes of this frame's stretched pictures: an area that cuts one is widened to hold it.
    std::vector<SDL_Rect> m_stretched;
    // Those of larger ones: the union of changes near one is drawn as fewer, larger areas, which
    // cut it in fewer places.
    std::vector<SDL_Rect> m_largeStretched;
};

} // namespace platform
