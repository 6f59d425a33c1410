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
// drawn for a few seconds of frames. Used by OffscreenCanvas and RenderWindow.
#pragma once

#include "platform/display/BlendMode.h"
#include "platform/display/Matrix.h"
#include "platform/display/TextFilter.h"
#include "platform/render/DrawFootprint.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/PixmanPainter.h"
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
#include <unordered_map>
#include <vector>

namespace platform {

class DisplayObject;
class FrameDamage;
class Image;
class Quad;
class Scale9Image;
class SdlTextureFactory;
class TextField;

class DisplayRenderer {
public:
    // The renderer must outlive this object.
    DisplayRenderer(SDL_Renderer* target, std::shared_ptr<SdlTextureFactory> pictures,
                    std::shared_ptr<FontLibrary> fonts);
    // Draws in software into the surface's pixels (32-bit ARGB), which must outlive this object.
    DisplayRenderer(SDL_Surface* target, std::shared_ptr<SdlTextureFactory> pictures,
                    std::shared_ptr<FontLibrary> fonts);
    ~DisplayRenderer();
    DisplayRenderer(const DisplayRenderer&) = delete;
    DisplayRenderer& operator=(const DisplayRenderer&) = delete;

    // One tree of a frame and where it goes: the placement maps the space the tree's root sits
    // in onto the target (a stage fitted into a view port, a layer in screen pixels).
    struct Layer {
        const DisplayObject* root = nullptr;
        Matrix placement;
    };

    // Fills the target with the colour (0xRRGGBB) and draws the object with everything in it;
    // the object's own transform places it on the target (a stage at the origin fills it).
    void renderFrame(const DisplayObject& root, std::uint32_t background = 0x000000);
    // Fills the target once and draws the layers over one another, first to last.
    void renderFrame(std::span<const Layer> layers, std::uint32_t background = 0x000000);
    // The same inside each area of the target only (in its pixels); the rest keeps what it shows.
    // Areas apart from one another are drawn in one walk of the layers. Given what changed, the
    // objects drawn first that stay as they were are drawn once into a picture kept between
    // frames, and the areas start from its pixels instead of drawing those objects again. Two
    // such pictures are kept, each with what its objects handed SDL: a later frame whose first
    // objects hand SDL the same again (a picture that goes back and forth between two looks), or
    // on SDL's software renderer the same moved by whole pixels (a shaking scene), starts from it.
    void renderAreas(std::span<const Layer> layers, std::uint32_t background, std::span<const SDL_Rect> areas,
                     const FrameDamage* damage = nullptr);

    // What an object inherits from the objects above it.
    struct Paint {
        Matrix toTarget;
        double alpha = 1.0;
        BlendMode blend = BlendMode::Normal;
        std::optional<Rect> clip;

        // What the object draws with under this paint; nothing for an object that draws nothing
        // (hidden, transparent, or clipped away whole).
        std::optional<Paint> of(const DisplayObject& object) const;
    };

private:
    struct Deleter {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    using TexturePtr = std::unique_ptr<SDL_Texture, Deleter>;
    using PicturePtr = std::unique_ptr<PixmanPainter::Picture>;
    // What a quad is textured with: SDL's texture, or the painter's picture; neither for a fill.
    struct Source {
        SDL_Texture* texture = nullptr;
        const PixmanPainter::Picture* picture = nullptr;

        bool isFill() const { return texture == nullptr && picture == nullptr; }
        const void* id() const { return texture != nullptr ? static_cast<const void*>(texture) : picture; }
    };
    // A piece of a run that one face draws.
    struct Segment {
        std::string text;
        FontFace face;
    };
    // A page of pictures as this renderer holds it.
    struct DrawnPage {
        TexturePtr texture;
        PicturePtr picture;
        int width = 0;
        int height = 0;
    };
    struct DrawnText {
        TexturePtr texture;
        PicturePtr picture;
        int width = 0;
        int height = 0;
        // Where the glyphs begin inside the picture, past the filters around them.
        int inset = 0;
        std::uint64_t lastFrame = 0;
    };

    // Frames a text is kept for without being drawn: a frame that draws only what changed leaves
    // the texts elsewhere on the screen undrawn.
    static constexpr std::uint64_t TEXT_KEPT_FRAMES = 180;

    // The target's pixels after the background and the first objects drawn, with what those
    // objects handed SDL.
    struct SteadyPicture {
        TexturePtr pixels;
        PicturePtr painted;
        std::vector<DrawFootprint> footprints;
        std::size_t count = 0;
        std::uint32_t background = 0;
        std::uint64_t lastUsed = 0;
    };
    // What a walk of the layers does with each quad: draws it, draws it and keeps its footprint,
    // or only keeps its footprint.
    enum class Walk { Draw, Record, Match };

    static constexpr std::size_t KEPT_STEADY_PICTURES = 2;

    void drawLayers(std::span<const Layer> layers, const std::optional<Rect>& clip);
    // The kept picture of the steady objects that can start the areas, made anew when it can be;
    // none when none can. Sets the offset it is drawn at.
    SteadyPicture* useSteadyPicture(std::span<const Layer> layers, std::uint32_t background,
                                    const FrameDamage& damage);
    // The offset at which the picture shows this frame's first objects, when it does.
    std::optional<SDL_Point> offsetShowing(std::span<const Layer> layers, const FrameDamage& damage,
                                           const SteadyPicture& picture);
    SteadyPicture* makeSteadyPicture(std::span<const Layer> layers, std::uint32_t background,
                                     const FrameDamage& damage, std::size_t count);
    // The part of the area the picture, at its offset, shows; the background where it shows nothing.
    void startFromSteadyPicture(const SteadyPicture& picture, const SDL_Rect& area);
    void dropSteadyPicture();
    void forgetPicturesDrawing(const void* source);
    void dropPage(std::uint32_t id);
    void drawObject(const DisplayObject& object, const Paint& above);
    void drawQuad(const Quad& quad, const Paint& paint);
    void drawImage(const Image& image, const Paint& paint);
    void drawScale9(const Scale9Image& image, const Paint& paint);
    void drawText(const TextField& field, const Paint& paint);
    std::vector<Segment> segmentsOf(const std::string& text, FontFace preferred, int pixels);
    void drawSegment(const std::string& text, FontFace face, int size, std::uint32_t colour,
                     std::span<const TextFilter> filters, const Rect& at, const Paint& paint);
    // A rectangle of the object's own space, textured with the uv rectangle (0 to 1) or filled.
    void drawRect(Source source, const Rect& target, const Rect& uv, SDL_Color colour, const Paint& paint);
    // Hands the quad to SDL or the painter, under the clip applied.
    void submit(Source source, const std::array<SDL_Vertex, 4>& vertices, BlendMode blend);
    bool applyBlend(Source source, BlendMode mode);
    // Fills the area (the whole target when none is given) with the opaque colour, under the clip.
    void fill(const SDL_Rect* area, std::uint32_t colour);
    // Draws the kept picture's rectangle onto the target's rectangle of its size.
    void copySteady(const SteadyPicture& picture, const SDL_Rect& source, const SDL_Rect& at);
    // Makes the picture's pixels, when it has none of the target's size; false when it cannot.
    bool makeSteadyPixels(SteadyPicture& picture);
    // The texture or picture of a page's or a text's pixels.
    Source sourceOf(SDL_Surface* pixels, TexturePtr& texture, PicturePtr& picture);
    void applyClip(const std::optional<Rect>& clip);
    // Draws on the whole target from here on, whatever clip the target holds.
    void resetClip();
    void applyPixelClip(const std::optional<SDL_Rect>& clip);
    Source pageTexture(std::uint32_t id, int& width, int& height);
    DrawnText* textTexture(const std::string& text, FontFace face, int size, std::uint32_t colour,
                           std::span<const TextFilter> filters);
    void dropUnusedText();

    // SDL's renderer, or none where the painter draws into the surface's pixels.
    SDL_Renderer* m_target = nullptr;
    std::shared_ptr<SdlTextureFactory> m_pictures;
    std::shared_ptr<FontLibrary> m_fonts;
    PicturePtr m_canvas;
    std::unique_ptr<PixmanPainter> m_painter;
    ScopedConnection m_released;
    ScopedConnection m_dropped;
    std::map<std::uint32_t, DrawnPage> m_pages;
    std::unordered_map<std::string, DrawnText> m_texts;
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
    // SDL's software renderer, which draws in whole pixels.
    bool m_software = false;
    // The kept pictures (room for all of them is held from the start, so that m_steady holds),
    // the one the last frame started from and the offset it was drawn at.
    std::vector<SteadyPicture> m_steadyPictures;
    SteadyPicture* m_steady = nullptr;
    SDL_Point m_steadyOffset{};
    // What the walk does with each quad, and the footprints it kept.
    Walk m_walk = Walk::Draw;
    std::vector<DrawFootprint> m_footprints;
    // The size of the target the areas are drawn on.
    int m_targetWidth = 0;
    int m_targetHeight = 0;
    // The steady counts of the last frames drawn by their changes.
    std::array<std::size_t, 8> m_recentSteady{};
    std::size_t m_recentFrames = 0;
    std::uint64_t m_frame = 0;
};

} // namespace platform
