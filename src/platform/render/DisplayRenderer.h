// Draws a display tree onto an SDL renderer, or in software with pixman into pixels in memory:
// quads, images from texture pages, scale-9 images
// and text fields, each through the full transform of its ancestors (so rotated and mirrored
// objects draw as they hit), with the product of the alphas, the nearest blend mode that is not
// Auto and the clip rectangles on the way (a clip rectangle of a rotated object clips to its
// bounding box). Invisible objects and objects at alpha 0 are not drawn.
//
// On SDL, blend modes map to SDL's: Normal to blending, None to copying, Add to adding, Multiply
// to multiplying; Screen and Erase are composed modes, which SDL's software renderer cannot draw:
// there they fall back to Normal with one warning each. The software painter draws them all
// (PixmanPainter). Pages are turned into textures or pictures on first use and dropped when the
// texture store lets them go; text is drawn per run with SDL_ttf,
// with the field's outlines and glows around it (FilteredText), and kept until it has not been
// drawn for a few seconds of frames (TextPictures). The tree is walked as the frame damage walks
// it (DisplayWalk). Used by OffscreenCanvas and RenderWindow.
#pragma once

#include "platform/display/BlendMode.h"
#include "platform/display/Matrix.h"
#include "platform/display/TextFilter.h"
#include "platform/render/DisplayWalk.h"
#include "platform/render/DrawFootprint.h"
#include "platform/render/DrawnPixels.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/PixmanPainter.h"
#include "platform/render/SteadyPictures.h"
#include "platform/render/TextPictures.h"
#include "platform/signal/Connection.h"

#include <SDL.h>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace platform {

class DisplayObject;
class FrameDamage;
class Image;
class Quad;
class Scale9Image;
class SdlTextureFactory;
class TextField;

class DisplayRenderer : private DisplayVisitor {
public:
    // The renderer must outlive this object.
    DisplayRenderer(SDL_Renderer* target, std::shared_ptr<SdlTextureFactory> pictures,
                    std::shared_ptr<FontLibrary> fonts);
    // Draws in software into the surface's pixels (32-bit ARGB), which must outlive this object.
    DisplayRenderer(SDL_Surface* target, std::shared_ptr<SdlTextureFactory> pictures,
                    std::shared_ptr<FontLibrary> fonts);
    ~DisplayRenderer() override;
    DisplayRenderer(const DisplayRenderer&) = delete;
    DisplayRenderer& operator=(const DisplayRenderer&) = delete;

    // One tree of a frame and where it goes (DisplayLayer).
    using Layer = DisplayLayer;

    // Fills the target with the colour (0xRRGGBB) and draws the object with everything in it;
    // the object's own transform places it on the target (a stage at the origin fills it).
    void renderFrame(const DisplayObject& root, std::uint32_t background = 0x000000);
    // Fills the target once and draws the layers over one another, first to last.
    void renderFrame(std::span<const Layer> layers, std::uint32_t background = 0x000000);
    // The same inside each area of the target only (in its pixels); the rest keeps what it shows.
    // Areas apart from one another are drawn in one walk of the layers. Given what changed, the
    // objects drawn first that stay as they were start the areas from a kept picture of them
    // (SteadyPictures) instead of being drawn again.
    void renderAreas(std::span<const Layer> layers, std::uint32_t background, std::span<const SDL_Rect> areas,
                     const FrameDamage* damage = nullptr);
    // Draws what changed since the damage's last update, whole when everything did, and tells the
    // texture store which pages the screen shows now.
    void renderChanges(std::span<const Layer> layers, std::uint32_t background, FrameDamage& damage);

private:
    using TexturePtr = DrawnPixels::TexturePtr;
    using PicturePtr = DrawnPixels::PicturePtr;
    // What a quad is textured with: SDL's texture, or the painter's picture; neither for a fill.
    struct Source {
        SDL_Texture* texture = nullptr;
        const PixmanPainter::Picture* picture = nullptr;

        bool isFill() const { return texture == nullptr && picture == nullptr; }
        const void* id() const { return texture != nullptr ? static_cast<const void*>(texture) : picture; }
    };
    // A page of pictures as drawn from, with its size in pixels.
    struct Page {
        Source source;
        int width = 0;
        int height = 0;
    };
    // A piece of a run that one face draws.
    struct Segment {
        std::string text;
        FontFace face;
    };
    // What a walk of the layers does with each quad: draws it, draws it and keeps its footprint,
    // or only keeps its footprint.
    enum class Walk { Draw, Record, Match };

    void visitImage(const Image& image, const DrawPaint& paint) override;
    void visitQuad(const Quad& quad, const DrawPaint& paint) override;
    void visitScale9(const Scale9Image& image, const DrawPaint& paint) override;
    void visitText(const TextField& field, const DrawPaint& paint) override;
    // Whether the walk draws the object now: not while it skips what the kept picture holds, nor
    // once it has reached the first object the picture does not hold.
    bool drawsNow(const DisplayObject& object);

    void drawLayers(std::span<const Layer> layers, const std::optional<Rect>& clip);
    // The kept picture of the steady objects that can start the areas, made anew when it can be;
    // none when none can.
    SteadyPictures::Picture* useSteadyPicture(std::span<const Layer> layers, std::uint32_t background,
                                              const FrameDamage& damage);
    // The footprints of the first `count` objects of the layers, handing SDL nothing.
    const std::vector<DrawFootprint>& footprintsOf(std::span<const Layer> layers, const FrameDamage& damage,
                                                   std::size_t count);
    // Draws the background and the first `count` objects into the picture; their footprints.
    std::optional<std::vector<DrawFootprint>> paintSteady(std::span<const Layer> layers, std::uint32_t background,
                                                          const FrameDamage& damage,
                                                          SteadyPictures::Picture& picture, std::size_t count);
    // Walks the first `count` objects of the layers in the given way, keeping their footprints.
    void walkSteady(std::span<const Layer> layers, const FrameDamage& damage, std::size_t count, Walk walk);
    // The part of the area the picture, at its offset, shows; the background where it shows nothing.
    void startFromSteadyPicture(const SteadyPictures::Picture& picture, const SDL_Rect& area);
    void dropPage(std::uint32_t id);
    void drawText(const TextField& field, const DrawPaint& paint);
    std::vector<Segment> segmentsOf(const std::string& text, FontFace preferred, int pixels);
    void drawSegment(const std::string& text, FontFace face, int size, std::uint32_t colour,
                     std::span<const TextFilter> filters, const Rect& at, const DrawPaint& paint);
    // A rectangle of the object's own space, textured with the uv rectangle (0 to 1) or filled.
    void drawRect(Source source, const Rect& target, const Rect& uv, SDL_Color colour, const DrawPaint& paint);
    // Hands the quad to SDL or the painter, under the clip applied.
    void submit(Source source, const std::array<SDL_Vertex, 4>& vertices, BlendMode blend);
    bool applyBlend(Source source, BlendMode mode);
    // Fills the area (the whole target when none is given) with the opaque colour, under the clip.
    void fill(const SDL_Rect* area, std::uint32_t colour);
    // Draws the kept picture's rectangle onto the target's rectangle of its size.
    void copySteady(const SteadyPictures::Picture& picture, const SDL_Rect& source, const SDL_Rect& at);
    // Makes the pixels, when there are none of the target's size; false when it cannot.
    bool makeSteadyPixels(DrawnPixels& pixels);
    // The texture or picture of a page's or a text's pixels.
    Source sourceOf(SDL_Surface* pixels, DrawnPixels& drawn);
    static Source sourceOf(const DrawnPixels& drawn) { return {drawn.texture.get(), drawn.picture.get()}; }
    void applyClip(const std::optional<Rect>& clip);
    // Draws on the whole target from here on, whatever clip the target holds.
    void resetClip();
    void applyPixelClip(const std::optional<SDL_Rect>& clip);
    // The page's texture or picture, made on first use; none when it cannot be.
    std::optional<Page> pageOf(std::uint32_t id);
    TextPictures::Drawn* textTexture(const std::string& text, FontFace face, int size, std::uint32_t colour,
                                     std::span<const TextFilter> filters);
    void dropUnusedText();
    // The size of the target the areas are drawn on.
    void measureTarget();

    // SDL's renderer, or none where the painter draws into the surface's pixels.
    SDL_Renderer* m_target = nullptr;
    std::shared_ptr<SdlTextureFactory> m_pictures;
    std::shared_ptr<FontLibrary> m_fonts;
    PicturePtr m_canvas;
    std::unique_ptr<PixmanPainter> m_painter;
    ScopedConnection m_released;
    ScopedConnection m_dropped;
    std::map<std::uint32_t, DrawnPixels> m_pages;
    TextPictures m_texts;
    std::set<BlendMode> m_unsupported;
    std::optional<SDL_Rect> m_appliedClip;
    // While areas apart are drawn in one walk: each draw is cut by each of them.
    std::span<const SDL_Rect> m_areas;
    // While drawing from or into the kept picture: the first object it does not hold (none: it
    // holds all), and whether the walk has reached it.
    const DisplayObject* m_firstUnsteady = nullptr;
    bool m_skippingSteady = false;
    bool m_stopAtUnsteady = false;
    bool m_reachedUnsteady = false;
    // SDL's software renderer, which draws in whole pixels: there a kept picture moved by whole
    // pixels still shows its objects moved. It draws where the window's canvas cannot be made.
    bool m_software = false;
    SteadyPictures m_steady;
    // What the walk does with each quad, and the footprints it kept.
    Walk m_walk = Walk::Draw;
    std::vector<DrawFootprint> m_footprints;
    int m_targetWidth = 0;
    int m_targetHeight = 0;
    std::uint64_t m_frame = 0;
};

} // namespace platform
