/*
 * Draws display trees through an SDL renderer or, when built over a surface, through a Pixman
 * painter; a set m_painter selects the second way throughout. DisplayWalk calls the visit methods
 * in drawing order, these reduce each object to rectangles for drawRect(), and submit() draws or
 * records them. A frame is drawn whole or only in its changed areas, where a kept picture of the
 * objects that hold still can replace drawing them again. Textures of pages and texts are cached
 * between frames. The walk flags and m_areas are member state that must be set before a walk and
 * cleared after it.
 */
#include "platform/render/DisplayRenderer.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "platform/render/FilteredText.h"
#include "platform/render/FrameDamage.h"
#include "platform/render/SdlTextureFactory.h"
#include "platform/text/Unicode.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

constexpr Rect kWholeTexture{0.0, 0.0, 1.0, 1.0};

// The cast keeps the low eight bits only: 0x336699 shifted by 8 is 0x3366, which leaves 0x66, the
// green.
std::uint8_t channel(std::uint32_t colour, int shift) {
    return static_cast<std::uint8_t>(colour >> shift);
}

// Expects alpha within 0 to 1, since a larger product would wrap in the byte. 0.5 gives 127.5,
// which rounds to 128.
std::uint8_t alphaByte(double alpha) {
    return static_cast<std::uint8_t>(std::lround(alpha * 255.0));
}

SDL_Color tint(std::uint32_t colour, double alpha) {
    return {channel(colour, 16), channel(colour, 8), channel(colour, 0), alphaByte(alpha)};
}

// Screen and Erase have no ready-made SDL mode and are composed from factors. A renderer may
// refuse such a mode, which applyBlend() finds out when it sets it. Screen adds the source to the
// target scaled by one minus the source colour, so 0.5 over 0.5 gives 0.75; Erase adds no colour
// and only scales the target by one minus the source alpha.
SDL_BlendMode sdlBlendMode(BlendMode mode) {
    switch (mode) {
    case BlendMode::None:
        return SDL_BLENDMODE_NONE;
    case BlendMode::Add:
        return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
        return SDL_BLENDMODE_MUL;
    case BlendMode::Screen:
        return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
                                          SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                          SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    case BlendMode::Erase:
        return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                          SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                          SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    case BlendMode::Auto:
    case BlendMode::Normal:
        break;
    }
    return SDL_BLENDMODE_BLEND;
}

const char* blendName(BlendMode mode) {
    switch (mode) {
    case BlendMode::Screen:
        return "screen";
    case BlendMode::Erase:
        return "erase";
    default:
        return "this";
    }
}

// The pixels a clip rectangle of the target covers, whole pixels that it touches included.
SDL_Rect pixelsOf(const Rect& area) {
    // floor and not a plain cast, which would round -0.5 up to 0 and lose a column. An area from
    // 10.2 to 20.5 becomes left 10 and width 11.
    const int left = static_cast<int>(std::floor(area.left()));
    const int top = static_cast<int>(std::floor(area.top()));
    return {left, top, static_cast<int>(std::ceil(area.right())) - left,
            static_cast<int>(std::ceil(area.bottom())) - top};
}

// Where a piece of a page lies, as a fraction of the page.
Rect uvOf(const Rect& source, int pageWidth, int pageHeight) {
    return {source.x / pageWidth, source.y / pageHeight, source.width / pageWidth,
            source.height / pageHeight};
}

// The part of the page a slice of the texture shows; slices are in the texture's own size,
// which the region may stretch.
Rect pageArea(const Texture& texture, const Rect& slice) {
    // A texture 100 wide shown from a region 50 wide gives a factor of 0.5, so a slice at 20 with
    // width 10 starts 10 into the region and is 5 wide. A texture without size gives 0 instead of
    // a division by zero.
    const double sx = texture.width > 0.0 ? texture.region.width / texture.width : 0.0;
    const double sy = texture.height > 0.0 ? texture.region.height / texture.height : 0.0;
    return {texture.region.x + slice.x * sx, texture.region.y + slice.y * sy, slice.width * sx,
            slice.height * sy};
}

// Whether a quad's corners come near the clip's pixels: one that lies wholly off them draws
// nothing there, and the frames that draw only their changes clip most of what they walk.
bool reaches(const std::array<SDL_Vertex, 4>& corners, const SDL_Rect& clip) {
    // Tests the bounding box, widened by a pixel on each side. A turned quad may pass without
    // touching the clip, which costs a needless draw but loses no pixel.
    float left = corners[0].position.x;
    float right = left;
    float top = corners[0].position.y;
    float bottom = top;
    for (const SDL_Vertex& corner : corners) {
        left = std::min(left, corner.position.x);
        right = std::max(right, corner.position.x);
        top = std::min(top, corner.position.y);
        bottom = std::max(bottom, corner.position.y);
    }
    return right >= static_cast<float>(clip.x - 1) && left <= static_cast<float>(clip.x + clip.w + 1) &&
           bottom >= static_cast<float>(clip.y - 1) && top <= static_cast<float>(clip.y + clip.h + 1);
}

// Whether no two areas share a pixel.
bool apart(std::span<const SDL_Rect> areas) {
    // Areas that merely share an edge do not intersect. An empty list or a single area passes as
    // apart.
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            if (SDL_HasIntersection(&areas[i], &areas[j]) == SDL_TRUE) {
                return false;
            }
        }
    }
    return true;
}

// The quad's two triangles, split along the diagonal that runs from its top-left corner on the
// target to its bottom-right one: SDL's software renderer draws two triangles as one rectangle
// (flipped where the picture is mirrored) only when they share that diagonal, and otherwise maps
// every pixel of them through its far slower triangle loop.
const std::array<int, 6>& trianglesOf(const std::array<SDL_Vertex, 4>& corners) {
    // The corners are numbered clockwise from the untransformed top-left, so the first split runs
    // along 0-2 and the second along 1-3.
    static constexpr std::array<int, 6> kAlongFirstDiagonal{0, 1, 2, 0, 2, 3};
    static constexpr std::array<int, 6> kAlongSecondDiagonal{0, 1, 3, 1, 2, 3};
    // The corner with the smallest x + y counts as top-left on the target. In a picture mirrored
    // left to right that is corner 1, an odd number, which selects the diagonal 1-3.
    std::size_t topLeft = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const SDL_FPoint& at = corners[i].position;
        const SDL_FPoint& best = corners[topLeft].position;
        if (at.x + at.y < best.x + best.y) {
            topLeft = i;
        }
    }
    return topLeft % 2 == 0 ? kAlongFirstDiagonal : kAlongSecondDiagonal;
}

bool isBlank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

} // namespace

DisplayRenderer::DisplayRenderer(SDL_Renderer* target, std::shared_ptr<SdlTextureFactory> pictures,
                                 std::shared_ptr<FontLibrary> fonts)
    : m_target(target), m_pictures(std::move(pictures)), m_fonts(std::move(fonts)) {
    // Both events end in dropPage(): whether a page is released or only its pixels are dropped,
    // the copy made from it here is let go, and the next draw asks for the surface again.
    m_released = m_pictures->pageReleased.add([this](std::uint32_t id) { dropPage(id); });
    m_dropped = m_pictures->pixelsDropped.add([this](std::uint32_t id) { dropPage(id); });
    SDL_RendererInfo info{};
    m_software = SDL_GetRendererInfo(m_target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

DisplayRenderer::DisplayRenderer(SDL_Surface* target, std::shared_ptr<SdlTextureFactory> pictures,
                                 std::shared_ptr<FontLibrary> fonts)
    : m_pictures(std::move(pictures)), m_fonts(std::move(fonts)), m_canvas(PixmanPainter::Picture::over(target)) {
    m_released = m_pictures->pageReleased.add([this](std::uint32_t id) { dropPage(id); });
    m_dropped = m_pictures->pixelsDropped.add([this](std::uint32_t id) { dropPage(id); });
    if (m_canvas) {
        m_painter = std::make_unique<PixmanPainter>(*m_canvas);
    } else {
        logError("renderer: the software painter cannot draw into a picture of " + std::to_string(target->w) +
                 " x " + std::to_string(target->h));
    }
}

DisplayRenderer::~DisplayRenderer() = default;

void DisplayRenderer::renderFrame(const DisplayObject& root, std::uint32_t background) {
    const Layer layer{&root, Matrix{}};
    renderFrame(std::span<const Layer>(&layer, 1), background);
}

// Draws everything anew. The frame number goes up first, because the text cache uses it to tell
// which texts this frame drew, and unused texts are dropped last for the same reason. The steady
// picture is put out of use, as this way of drawing does not start from it.
void DisplayRenderer::renderFrame(std::span<const Layer> layers, std::uint32_t background) {
    ++m_frame;
    m_steady.stopUsing();
    resetClip();
    fill(nullptr, background);
    drawLayers(layers, std::nullopt);
    applyClip(std::nullopt);
    dropUnusedText();
}

void DisplayRenderer::fill(const SDL_Rect* area, std::uint32_t colour) {
    if (m_painter) {
        m_painter->fill(area, colour);
        return;
    }
    // Blending is off so that the colour replaces what is there; a null area stands for the whole
    // target.
    SDL_SetRenderDrawBlendMode(m_target, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_target, channel(colour, 16), channel(colour, 8), channel(colour, 0), 0xFF);
    if (area != nullptr) {
        SDL_RenderFillRect(m_target, area);
    } else {
        SDL_RenderClear(m_target);
    }
}

// Redraws only the given areas, in one of two ways. Areas that are apart are prepared first and
// then filled by a single walk, whose draws drawRect() cuts to each area. Overlapping ones are
// drawn one after another, each with a walk of its own, since a single cut walk would blend
// translucent objects twice where two areas meet.
void DisplayRenderer::renderAreas(std::span<const Layer> layers, std::uint32_t background,
                                  std::span<const SDL_Rect> areas, const FrameDamage* damage) {
    ++m_frame;
    if (apart(areas)) {
        const SteadyPictures::Picture* steady =
            damage != nullptr ? useSteadyPicture(layers, background, *damage) : nullptr;
        // Each pixel lies in one area at most, so the tree is walked once and each draw is cut
        // by every area it reaches, in the same order as it would be drawn area by area.
        for (const SDL_Rect& area : areas) {
            // All areas get their background or their piece of the kept picture before the walk
            // begins, so that no object drawn later is covered by it.
            applyPixelClip(area);
            if (steady != nullptr) {
                startFromSteadyPicture(*steady, area);
            } else {
                fill(&area, background);
            }
        }
        // Set only now: the walks that choosing a steady picture may start have to see no areas,
        // or their draws would be recorded cut to pieces. The span belongs to the caller, so it is
        // let go right after the walk.
        m_areas = areas;
        m_skippingSteady = steady != nullptr;
        m_firstUnsteady = steady != nullptr ? damage->drawnAt(steady->count) : nullptr;
        drawLayers(layers, std::nullopt);
        m_skippingSteady = false;
        m_areas = {};
    } else {
        m_steady.stopUsing();
        for (const SDL_Rect& area : areas) {
            applyClip(Rect{static_cast<double>(area.x), static_cast<double>(area.y), static_cast<double>(area.w),
                           static_cast<double>(area.h)});
            // Each area starts from the background again, so where two overlap the later one
            // replaces the earlier one completely instead of blending over it.
            fill(&area, background);
            drawLayers(layers, Rect{static_cast<double>(area.x), static_cast<double>(area.y),
                                    static_cast<double>(area.w), static_cast<double>(area.h)});
        }
    }
    applyClip(std::nullopt);
    dropUnusedText();
}

// Needs a target that still holds the previous frame, because pixels outside the changed areas are
// left as they are; with no changes nothing is drawn at all. A single area of full size goes the
// simpler way through renderFrame().
void DisplayRenderer::renderChanges(std::span<const Layer> layers, std::uint32_t background, FrameDamage& damage) {
    const std::vector<SDL_Rect> areas = damage.update(layers, background);
    if (areas.size() == 1 && areas.front().w == damage.width() && areas.front().h == damage.height()) {
        renderFrame(layers, background);
    } else if (!areas.empty()) {
        renderAreas(layers, background, areas, &damage);
    }
    m_pictures->showing(damage.pagesShown());
}

SteadyPictures::Picture* DisplayRenderer::useSteadyPicture(std::span<const Layer> layers, std::uint32_t background,
                                                           const FrameDamage& damage) {
    // Must come first: the frame description below, and later the size of the kept pixels, use the
    // width and height it stores.
    measureTarget();
    const SteadyPictures::Frame frame{damage.steadyObjects(), background, m_frame, m_software, m_targetWidth,
                                      m_targetHeight};
    // The callbacks let the chooser ask for footprints or for a freshly painted picture. They
    // capture this call's arguments by reference and so must not outlive it.
    return m_steady.choose(
        frame, [&](std::size_t count) -> const std::vector<DrawFootprint>& { return footprintsOf(layers, damage, count); },
        [&](SteadyPictures::Picture& picture, std::size_t count) {
            return paintSteady(layers, background, damage, picture, count);
        });
}

// The size comes from where the drawing goes at this moment: the painter's picture, a texture set
// as render target, or else the renderer's own output.
void DisplayRenderer::measureTarget() {
    if (m_painter) {
        m_targetWidth = m_painter->target().width();
        m_targetHeight = m_painter->target().height();
    } else if (SDL_Texture* target = SDL_GetRenderTarget(m_target)) {
        SDL_QueryTexture(target, nullptr, nullptr, &m_targetWidth, &m_targetHeight);
    } else {
        SDL_GetRendererOutputSize(m_target, &m_targetWidth, &m_targetHeight);
    }
}

// Matching walks the tree without drawing anything. The result is the member list itself, which
// the next such walk clears, so a caller that keeps it has to copy it.
const std::vector<DrawFootprint>& DisplayRenderer::footprintsOf(std::span<const Layer> layers,
                                                                const FrameDamage& damage, std::size_t count) {
    walkSteady(layers, damage, count, Walk::Match);
    return m_footprints;
}

// Draws the steady objects into the kept picture and returns the footprints recorded on the way.
// The drawing target is switched for that time and set back afterwards; an empty result means that
// there are no pixels to draw into.
std::optional<std::vector<DrawFootprint>> DisplayRenderer::paintSteady(std::span<const Layer> layers,
                                                                       std::uint32_t background,
                                                                       const FrameDamage& damage,
                                                                       SteadyPictures::Picture& picture,
                                                                       std::size_t count) {
    if (!makeSteadyPixels(picture.pixels)) {
        return std::nullopt;
    }
    SDL_Texture* before = m_painter ? nullptr : SDL_GetRenderTarget(m_target);
    if (m_painter) {
        m_painter->setTarget(*picture.pixels.picture);
    } else if (SDL_SetRenderTarget(m_target, picture.pixels.texture.get()) != 0) {
        return std::nullopt;
    }
    // The remembered clip belongs to the former target. Without a reset on both sides of the
    // switch, applyPixelClip() could take a clip for set that the present target does not have.
    resetClip();
    fill(nullptr, background);
    walkSteady(layers, damage, count, Walk::Record);
    if (m_painter) {
        m_painter->setTarget(*m_canvas);
    } else {
        SDL_RenderFlush(m_target);
        SDL_SetRenderTarget(m_target, before);
    }
    resetClip();
    return m_footprints;
}

// Runs a normal walk under flags that end it early: drawsNow() turns away the object that damage
// names for count and everything after it. Walk::Match only records footprints, Walk::Record also
// draws. The flags go back afterwards, so that the next walk draws normally.
void DisplayRenderer::walkSteady(std::span<const Layer> layers, const FrameDamage& damage, std::size_t count,
                                 Walk walk) {
    m_footprints.clear();
    m_walk = walk;
    m_firstUnsteady = damage.drawnAt(count);
    m_stopAtUnsteady = true;
    m_reachedUnsteady = false;
    drawLayers(layers, std::nullopt);
    m_stopAtUnsteady = false;
    m_walk = Walk::Draw;
}

bool DisplayRenderer::makeSteadyPixels(DrawnPixels& pixels) {
    // Pixels of the right size are used again with their old content, which the fill in
    // paintSteady() then covers. Those of another size are freed and made anew.
    if (pixels.width != m_targetWidth || pixels.height != m_targetHeight) {
        pixels.texture.reset();
        pixels.picture.reset();
    }
    pixels.width = m_targetWidth;
    pixels.height = m_targetHeight;
    if (m_painter) {
        if (!pixels.picture) {
            pixels.picture = PixmanPainter::Picture::blank(m_targetWidth, m_targetHeight);
        }
        return pixels.picture != nullptr;
    }
    if (!pixels.texture) {
        pixels.texture.reset(SDL_CreateTexture(m_target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                               m_targetWidth, m_targetHeight));
        if (!pixels.texture) {
            return false;
        }
        // Copies then replace the pixels under them; a blended copy would mix with what the area
        // held before.
        SDL_SetTextureBlendMode(pixels.texture.get(), SDL_BLENDMODE_NONE);
    }
    return true;
}

void DisplayRenderer::copySteady(const SteadyPictures::Picture& picture, const SDL_Rect& source, const SDL_Rect& at) {
    if (m_painter) {
        m_painter->copy(*picture.pixels.picture, source, at);
    } else {
        SDL_RenderCopy(m_target, picture.pixels.texture.get(), &source, &at);
    }
}

// Takes an area's first layer from the kept picture, which may have moved since it was painted. On
// a target 800 wide, an area at x 0 with width 100 and an offset of 20 wants columns -20 to 79.
// Only 0 to 79 exist; they land at 20 to 99, and the columns 0 to 19 keep the background.
void DisplayRenderer::startFromSteadyPicture(const SteadyPictures::Picture& picture, const SDL_Rect& area) {
    const SDL_Point offset = m_steady.offset();
    if (offset.x == 0 && offset.y == 0) {
        copySteady(picture, area, area);
        return;
    }
    fill(&area, picture.background);
    const SDL_Rect wanted{area.x - offset.x, area.y - offset.y, area.w, area.h};
    const SDL_Rect whole{0, 0, m_targetWidth, m_targetHeight};
    SDL_Rect shown{};
    if (SDL_IntersectRect(&wanted, &whole, &shown) == SDL_TRUE) {
        const SDL_Rect at{shown.x + offset.x, shown.y + offset.y, shown.w, shown.h};
        copySteady(picture, shown, at);
    }
}

void DisplayRenderer::drawLayers(std::span<const Layer> layers, const std::optional<Rect>& clip) {
    DisplayWalk::walk(layers, clip, *this);
}

// Tells a visit method whether its object takes part in the present walk. The answer depends on
// state that changes as the walk goes on, so each visit has to ask, once and in walk order, even
// for an object that turns out to draw nothing.
bool DisplayRenderer::drawsNow(const DisplayObject& object) {
    if (m_skippingSteady) {
        // Already in the kept picture, up to the first object it does not hold.
        if (&object != m_firstUnsteady) {
            return false;
        }
        // Skipping ends for good here: this object and those after it are drawn. A null
        // m_firstUnsteady matches no object, so the whole walk is skipped.
        m_skippingSteady = false;
    }
    // Once the named object has been met the answer stays false, since the later objects no longer
    // equal it.
    if (m_stopAtUnsteady && (m_reachedUnsteady || &object == m_firstUnsteady)) {
        m_reachedUnsteady = true;
        return false;
    }
    return true;
}

void DisplayRenderer::visitQuad(const Quad& quad, const DrawPaint& paint) {
    if (drawsNow(quad)) {
        // An empty Source means a plain fill, so the colour itself is the tint.
        drawRect(Source{}, quad.ownArea(), kWholeTexture, tint(quad.colour(), paint.alpha), paint);
    }
}

void DisplayRenderer::visitImage(const Image& image, const DrawPaint& paint) {
    const Texture& texture = image.texture();
    // The page is asked for only when the image is drawn, so a skipped image neither creates a
    // texture nor counts its page as drawn.
    const std::optional<Page> page = drawsNow(image) ? pageOf(texture.id) : std::nullopt;
    if (page) {
        // White leaves the texture's colours as they are, so that only the alpha has an effect.
        drawRect(page->source, image.ownArea(), uvOf(texture.region, page->width, page->height),
                 tint(0xFFFFFF, paint.alpha), paint);
    }
}

void DisplayRenderer::visitScale9(const Scale9Image& image, const DrawPaint& paint) {
    const Texture& texture = image.texture();
    const std::optional<Page> page = drawsNow(image) ? pageOf(texture.id) : std::nullopt;
    if (!page) {
        return;
    }
    // Every slice shows its own part of the same page, stretched to its own target rectangle.
    for (const Scale9Image::Slice& slice : image.slices()) {
        drawRect(page->source, slice.target, uvOf(pageArea(texture, slice.source), page->width, page->height),
                 tint(0xFFFFFF, paint.alpha), paint);
    }
}

void DisplayRenderer::visitText(const TextField& field, const DrawPaint& paint) {
    if (drawsNow(field)) {
        drawText(field, paint);
    }
}

// Each run is drawn in pieces of one face; the pen moves by the measurer's advances, so the
// text sits where the field laid it out.
void DisplayRenderer::drawText(const TextField& field, const DrawPaint& paint) {
    const double size = field.effectiveFontSize();
    const int pixels = FontLibrary::pixelSize(size);
    const FontFace preferred = FontLibrary::faceFor(field.fontName());
    TTF_Font* base = m_fonts->font(preferred, pixels);
    if (base == nullptr) {
        return;
    }
    const TextMeasurer& measurer = TextField::measurer();
    for (const TextLine& line : field.lines()) {
        double pen = line.x;
        for (const TextRun& run : line.runs) {
            for (const Segment& segment : segmentsOf(run.text, preferred, pixels)) {
                // Adds up the measurer's advances under the field's own font name, even when
                // another face draws the segment. The width of the finished picture plays no part
                // in where the next segment starts.
                double width = 0.0;
                std::size_t position = 0;
                while (position < segment.text.size()) {
                    width +=
                        measurer.advance(text::decodeUtf8(segment.text, position), field.fontName(), size);
                }
                TTF_Font* drawn = m_fonts->font(segment.face, pixels);
                // Pictures are placed by their top edge, so a face with a smaller ascent has to
                // move down to share the baseline: 20 for the preferred face and 17 for the
                // substitute give 3 pixels.
                const double baseline = TTF_FontAscent(base) - (drawn != nullptr ? TTF_FontAscent(drawn) : 0);
                drawSegment(segment.text, segment.face, pixels, run.colour, field.filters(),
                            {pen, line.y + baseline, width, 0.0}, paint);
                pen += width;
            }
        }
    }
}

// Cuts a text wherever the face that can draw its characters changes. Two letters in the preferred
// face, a sign only another face has and one more letter give three segments. Whole characters are
// copied byte for byte, so the segments joined together are the text again.
std::vector<DisplayRenderer::Segment> DisplayRenderer::segmentsOf(const std::string& text, FontFace preferred,
                                                                  int pixels) {
    std::vector<Segment> segments;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t begin = position;
        const FontFace face = m_fonts->faceDrawing(text::decodeUtf8(text, position), preferred, pixels);
        if (!segments.empty() && segments.back().face == face) {
            segments.back().text.append(text, begin, position - begin);
        } else {
            segments.push_back({text.substr(begin, position - begin), face});
        }
    }
    return segments;
}

void DisplayRenderer::drawSegment(const std::string& text, FontFace face, int size, std::uint32_t colour,
                                  std::span<const TextFilter> filters, const Rect& at, const DrawPaint& paint) {
    // Nothing to draw, but the gap remains, because drawText() moves the pen by the advances in
    // any case.
    if (isBlank(text)) {
        return;
    }
    // Colour and filters are already in the picture, so it is drawn with a white tint. It reaches
    // beyond the text by the inset, hence the shift: an inset of 3 turns x 50 into 47. From the
    // rectangle passed in, only the position is used.
    if (const TextPictures::Drawn* drawn = textTexture(text, face, size, colour, filters)) {
        drawRect(sourceOf(drawn->pixels),
                 {at.x - drawn->inset, at.y - drawn->inset, static_cast<double>(drawn->pixels.width),
                  static_cast<double>(drawn->pixels.height)},
                 kWholeTexture, tint(0xFFFFFF, paint.alpha), paint);
    }
}

// Every object ends up here as a rectangle in its own coordinates. The blend mode is set before
// any submit() because SDL keeps it on the texture or the renderer and does not take it with the
// draw call.
void DisplayRenderer::drawRect(Source source, const Rect& target, const Rect& uv, SDL_Color colour,
                               const DrawPaint& paint) {
    if (target.isEmpty() || !applyBlend(source, paint.blend)) {
        return;
    }
    // Clockwise from the top-left, with the texture corners below in the same order; trianglesOf()
    // relies on this numbering.
    const std::array<Point, 4> corners{
        Point{target.left(), target.top()}, Point{target.right(), target.top()},
        Point{target.right(), target.bottom()}, Point{target.left(), target.bottom()}};
    const std::array<SDL_FPoint, 4> uvs{
        SDL_FPoint{static_cast<float>(uv.left()), static_cast<float>(uv.top())},
        SDL_FPoint{static_cast<float>(uv.right()), static_cast<float>(uv.top())},
        SDL_FPoint{static_cast<float>(uv.right()), static_cast<float>(uv.bottom())},
        SDL_FPoint{static_cast<float>(uv.left()), static_cast<float>(uv.bottom())}};
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point on = paint.toTarget.transform(corners[i]);
        vertices[i] = {{static_cast<float>(on.x), static_cast<float>(on.y)}, colour, uvs[i]};
    }
    // During a walk over several areas the quad is submitted once for each area it reaches,
    // clipped to that area and to the object's own clip. The areas share no pixel, so no pixel is
    // blended twice.
    if (!m_areas.empty()) {
        const std::optional<SDL_Rect> own = paint.clip ? std::optional(pixelsOf(*paint.clip)) : std::nullopt;
        for (const SDL_Rect& area : m_areas) {
            SDL_Rect clip = area;
            if (own && SDL_IntersectRect(&*own, &area, &clip) != SDL_TRUE) {
                continue;
            }
            if (reaches(vertices, clip)) {
                applyPixelClip(clip);
                submit(source, vertices, paint.blend);
            }
        }
        return;
    }
    // Tested before the clip is applied, so a quad out of reach does not cause a clip change
    // either.
    if (paint.clip && !reaches(vertices, pixelsOf(*paint.clip))) {
        return;
    }
    applyClip(paint.clip);
    submit(source, vertices, paint.blend);
}

// The last step of each draw. In a matching walk it notes the footprint and stops, in a recording
// walk it notes it and goes on to draw, and in an ordinary one it only draws.
void DisplayRenderer::submit(Source source, const std::array<SDL_Vertex, 4>& vertices, BlendMode blend) {
    if (m_walk != Walk::Draw) {
        // Read back from SDL where possible, because applyBlend() may have put normal blending in
        // place of the mode asked for, and the footprint should hold what was really used.
        SDL_BlendMode mode = sdlBlendMode(blend);
        if (source.texture != nullptr) {
            SDL_GetTextureBlendMode(source.texture, &mode);
        } else if (!m_painter) {
            SDL_GetRenderDrawBlendMode(m_target, &mode);
        }
        m_footprints.push_back(DrawFootprint::of(source.id(), mode, vertices, m_appliedClip));
        if (m_walk == Walk::Match) {
            return;
        }
    }
    if (m_painter) {
        m_painter->draw(source.picture, vertices, blend);
        return;
    }
    SDL_Texture* texture = source.texture;
    const std::array<int, 6>& triangles = trianglesOf(vertices);
    if (texture == nullptr && blend != BlendMode::Normal) {
        // SDL's software renderer fills a rectangle given as two triangles of one call with
        // plain blending, whatever the draw blend mode; triangles of separate calls keep it.
        SDL_RenderGeometry(m_target, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                           triangles.data(), 3);
        SDL_RenderGeometry(m_target, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                           triangles.data() + 3, 3);
        return;
    }
    SDL_RenderGeometry(m_target, texture, vertices.data(), static_cast<int>(vertices.size()),
                       triangles.data(), static_cast<int>(triangles.size()));
}

// Puts the mode on the texture, or on the renderer for plain fills, and returns false only when
// even normal blending cannot be set. The painter gets the mode with each draw and needs nothing
// here.
bool DisplayRenderer::applyBlend(Source source, BlendMode mode) {
    if (m_painter) {
        return true;
    }
    SDL_Texture* texture = source.texture;
    const BlendMode wanted = m_unsupported.contains(mode) ? BlendMode::Normal : mode;
    const SDL_BlendMode sdlMode = sdlBlendMode(wanted);
    const int result = texture != nullptr ? SDL_SetTextureBlendMode(texture, sdlMode)
                                          : SDL_SetRenderDrawBlendMode(m_target, sdlMode);
    if (result == 0) {
        return true;
    }
    // Ends the fallback: the call below asks for Normal, so it can repeat once at most.
    if (wanted == BlendMode::Normal) {
        return false;
    }
    logWarning(std::string("renderer: the ") + blendName(mode) +
               " blend mode is not available here; drawing it normally");
    // Remembered for the renderer's lifetime, so the warning comes once per mode and later draws
    // go straight to normal blending.
    m_unsupported.insert(mode);
    return applyBlend(source, BlendMode::Normal);
}

void DisplayRenderer::applyClip(const std::optional<Rect>& clip) {
    applyPixelClip(clip ? std::optional(pixelsOf(*clip)) : std::nullopt);
}

// Clears the clip without comparing, for the moments when m_appliedClip may not match the target,
// such as the start of a frame or after a change of target.
void DisplayRenderer::resetClip() {
    if (m_painter) {
        m_painter->setClip(std::nullopt);
    } else {
        SDL_RenderSetClipRect(m_target, nullptr);
    }
    m_appliedClip.reset();
}

// Skips the call when the clip is already in force, which is common as neighbouring objects often
// share one. This holds only as long as clip changes go through here or resetClip(), for
// m_appliedClip is trusted to be what the target has.
void DisplayRenderer::applyPixelClip(const std::optional<SDL_Rect>& wanted) {
    const bool same = wanted.has_value() == m_appliedClip.has_value() &&
                      (!wanted || SDL_RectEquals(&*wanted, &*m_appliedClip) == SDL_TRUE);
    if (same) {
        return;
    }
    if (m_painter) {
        m_painter->setClip(wanted);
    } else {
        SDL_RenderSetClipRect(m_target, wanted ? &*wanted : nullptr);
    }
    m_appliedClip = wanted;
}

void DisplayRenderer::dropPage(std::uint32_t id) {
    if (const auto found = m_pages.find(id); found != m_pages.end()) {
        // The steady pictures are told first, while the entry still exists to give the id under
        // which its draws were recorded.
        m_steady.forgetDrawing(found->second.id());
        m_pages.erase(found);
    }
}

// Makes the kind of pixels the active way of drawing needs and leaves the other empty. When that
// fails both are empty, and the result counts as a fill, which is how the callers notice it.
DisplayRenderer::Source DisplayRenderer::sourceOf(SDL_Surface* pixels, DrawnPixels& drawn) {
    if (m_painter) {
        drawn.picture = PixmanPainter::Picture::of(pixels);
    } else {
        drawn.texture.reset(SDL_CreateTextureFromSurface(m_target, pixels));
    }
    return sourceOf(drawn);
}

// Finds the drawable copy of a page or makes it on first use. A failure is not remembered, so the
// next draw of the page tries again and logs again.
std::optional<DisplayRenderer::Page> DisplayRenderer::pageOf(std::uint32_t id) {
    auto found = m_pages.find(id);
    if (found != m_pages.end()) {
        m_pictures->drawn(id);
    } else {
        SDL_Surface* pixels = m_pictures->surface(id);
        if (pixels == nullptr) {
            return std::nullopt;
        }
        DrawnPixels made{nullptr, nullptr, pixels->w, pixels->h};
        if (sourceOf(pixels, made).isFill()) {
            logError(std::string("renderer: cannot make a texture of page ") + std::to_string(id) + ": " +
                     SDL_GetError());
            return std::nullopt;
        }
        found = m_pages.emplace(id, std::move(made)).first;
        // Reported only once the copy exists, since up to then the surface is what it has to be
        // made from.
        m_pictures->handedOver(id);
    }
    return Page{sourceOf(found->second), found->second.width, found->second.height};
}

TextPictures::Drawn* DisplayRenderer::textTexture(const std::string& text, FontFace face, int size,
                                                  std::uint32_t colour, std::span<const TextFilter> filters) {
    // The key is built from everything the picture depends on, so a change of colour or filter
    // gives a new entry and does not alter one in use.
    std::string key = TextPictures::keyOf({text, face, size, colour, filters});
    if (TextPictures::Drawn* found = m_texts.find(key, m_frame)) {
        return found;
    }
    // Reached only when the cache has no such picture. Without a surface or a usable copy of it
    // nothing is stored, and the text is left out of this frame. The surface is freed on return;
    // the cache keeps the copy alone.
    const FilteredText picture = FilteredText::render(*m_fonts, face, size, text, colour, filters);
    if (!picture.surface) {
        return nullptr;
    }
    TextPictures::Drawn drawn{{nullptr, nullptr, picture.surface->w, picture.surface->h}, picture.inset, m_frame};
    if (sourceOf(picture.surface.get(), drawn.pixels).isFill()) {
        return nullptr;
    }
    return &m_texts.keep(std::move(key), std::move(drawn), m_frame);
}

// Text not drawn in the frames just finished is let go; what stays on screen stays cached.
void DisplayRenderer::dropUnusedText() {
    // Recorded footprints name their source by id, so the steady pictures have to hear of it when
    // the pixels behind an id go away.
    m_texts.dropUnused(m_frame, [this](const TextPictures::Drawn& drawn) { m_steady.forgetDrawing(drawn.pixels.id()); });
}

} // namespace platform
