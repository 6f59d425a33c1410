#include "platform/render/FrameDamage.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/PixelAreas.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cmath>
#include <optional>
#include <string_view>

namespace platform {
namespace {

// A stretched picture larger than this is left cut by the areas: drawing it whole would redraw
// most of the screen for a small change near a stretched background.
constexpr long kMostStretchedPixels = 65536;
// How far a box is widened on each side: the rasteriser's rounding and smoothing reach a pixel
// beyond an edge that falls between pixels.
constexpr int kMarginPixels = 2;

// A running digest: FNV-1a over 64-bit words.
class Digest {
public:
    Digest& add(std::uint64_t word) {
        m_value = (m_value ^ word) * 0x100000001B3ull;
        return *this;
    }
    Digest& add(double value) { return add(std::bit_cast<std::uint64_t>(value)); }
    Digest& add(const Rect& rect) { return add(rect.x).add(rect.y).add(rect.width).add(rect.height); }
    Digest& add(std::string_view text) {
        add(static_cast<std::uint64_t>(text.size()));
        for (const char c : text) {
            add(static_cast<std::uint64_t>(static_cast<unsigned char>(c)));
        }
        return *this;
    }
    std::uint64_t value() const { return m_value; }

private:
    std::uint64_t m_value = 0xCBF29CE484222325ull;
};

std::uint64_t textLook(const TextField& field) {
    Digest digest;
    digest.add(field.effectiveFontSize()).add(std::string_view(field.fontName()));
    for (const TextFilter& filter : field.filters()) {
        digest.add(static_cast<std::uint64_t>(filter.kind)).add(static_cast<std::uint64_t>(filter.colour));
        digest.add(filter.size).add(filter.alpha);
    }
    for (const TextLine& line : field.lines()) {
        digest.add(line.x).add(line.y).add(line.width);
        for (const TextRun& run : line.runs) {
            digest.add(std::string_view(run.text)).add(static_cast<std::uint64_t>(run.colour));
        }
    }
    return digest.value();
}

// Where a field's glyphs can reach in its own coordinates: its lines, a glyph's height below
// each line's top, and the filters and overhangs around them, with the field's own box.
Rect textArea(const TextField& field) {
    const double pixels = FontLibrary::pixelSize(field.effectiveFontSize());
    double filters = 0.0;
    for (const TextFilter& filter : field.filters()) {
        filters = std::max(filters, filter.size);
    }
    const double pad = std::ceil(filters) + pixels * 0.5 + 2.0;
    Rect area = field.ownArea();
    for (const TextLine& line : field.lines()) {
        area = area.united({line.x - pad, line.y - pad, line.width + 2 * pad, pixels * 1.5 + 2 * pad});
    }
    return area;
}

// Whether a picture of these source pixels, drawn upright onto the target, is stretched there. An
// upright stretched picture is scaled by SDL as a whole blit, and a clip cutting it changes which
// source pixels the rest shows; a turned one is drawn as triangles, pixel by pixel, whatever clips it.
// One placed between pixels counts too: SDL takes its size on the target as the difference of
// its edges, in floats, cut to whole pixels, which can come out a pixel short of its own.
bool stretchedOnTarget(const Matrix& m, const Rect& area, double sourceWidth, double sourceHeight) {
    if (m.b != 0.0 || m.c != 0.0) {
        return false;
    }
    const Rect box = m.transformBounds(area);
    const auto between = [](double edge) { return edge != std::floor(edge); };
    return std::lround(std::abs(m.a) * area.width) != std::lround(sourceWidth) ||
           std::lround(std::abs(m.d) * area.height) != std::lround(sourceHeight) || between(box.left()) ||
           between(box.top()) || between(box.right()) || between(box.bottom());
}

} // namespace

FrameDamage::FrameDamage(int width, int height) : m_width(width), m_height(height) {}

const DisplayObject* FrameDamage::drawnAt(std::size_t index) const {
    return index < m_order.size() ? m_order[index] : nullptr;
}

void FrameDamage::forget() {
    m_whole = true;
}

std::vector<SDL_Rect> FrameDamage::update(std::span<const DisplayRenderer::Layer> layers, std::uint32_t background) {
    m_now.clear();
    m_order.clear();
    m_damage.clear();
    m_stretched.clear();
    m_largeStretched.clear();
    m_pages.clear();
    DisplayWalk::walk(layers, std::nullopt, *this);
    std::sort(m_pages.begin(), m_pages.end());
    m_pages.erase(std::unique(m_pages.begin(), m_pages.end()), m_pages.end());
    const bool whole = m_whole || background != m_background;
    m_whole = false;
    m_background = background;
    m_steady = 0;
    if (!whole) {
        compare();
    }
    std::swap(m_last, m_now);
    if (whole) {
        return {SDL_Rect{0, 0, m_width, m_height}};
    }
    return merged();
}

void FrameDamage::visitImage(const Image& image, const DrawPaint& paint) {
    const Texture& texture = image.texture();
    notePage(texture.id);
    const Rect area = image.ownArea();
    record(image, area, Digest().add(std::uint64_t{1}).add(std::uint64_t{texture.id}).add(texture.region).value(),
           paint, stretchedOnTarget(paint.toTarget, area, texture.region.width, texture.region.height));
}

void FrameDamage::visitQuad(const Quad& quad, const DrawPaint& paint) {
    record(quad, quad.ownArea(), Digest().add(std::uint64_t{2}).add(std::uint64_t{quad.colour()}).value(), paint);
}

void FrameDamage::visitScale9(const Scale9Image& picture, const DrawPaint& paint) {
    Digest digest;
    digest.add(std::uint64_t{3}).add(std::uint64_t{picture.texture().id}).add(picture.texture().region);
    Rect area{};
    bool first = true;
    bool stretched = false;
    const Texture& texture = picture.texture();
    notePage(texture.id);
    const double sx = texture.width > 0.0 ? texture.region.width / texture.width : 0.0;
    const double sy = texture.height > 0.0 ? texture.region.height / texture.height : 0.0;
    for (const Scale9Image::Slice& slice : picture.slices()) {
        digest.add(slice.source).add(slice.target);
        area = first ? slice.target : area.united(slice.target);
        first = false;
        stretched = stretched || stretchedOnTarget(paint.toTarget, slice.target, slice.source.width * sx,
                                                   slice.source.height * sy);
    }
    record(picture, area, digest.value(), paint, stretched);
}

// Pictures of one page mostly follow one another in the drawing order, so a repeat of the last
// one is left out before the pages are sorted.
void FrameDamage::notePage(std::uint32_t page) {
    if (m_pages.empty() || m_pages.back() != page) {
        m_pages.push_back(page);
    }
}

void FrameDamage::visitText(const TextField& field, const DrawPaint& paint) {
    const Matrix& m = paint.toTarget;
    record(field, textArea(field), textLook(field), paint,
           m.b == 0.0 && m.c == 0.0 && (std::abs(m.a) != 1.0 || std::abs(m.d) != 1.0));
}

void FrameDamage::record(const DisplayObject& object, const Rect& area, std::uint64_t content, const DrawPaint& paint,
                         bool stretched) {
    Rect box = paint.toTarget.transformBounds(area);
    if (paint.clip) {
        box = box.intersection(*paint.clip);
    }
    if (box.isEmpty()) {
        return;
    }
    const Matrix& m = paint.toTarget;
    Digest look;
    look.add(content).add(m.a).add(m.b).add(m.c).add(m.d).add(m.tx).add(m.ty).add(paint.alpha);
    look.add(static_cast<std::uint64_t>(paint.blend));
    if (paint.clip) {
        look.add(*paint.clip);
    }
    m_now[&object] = Drawn{box, look.value(), m_order.size()};
    if (stretched) {
        // Its whole box on the target, since the clip that drew it may have cut it.
        const SDL_Rect whole = pixelsAround(paint.toTarget.transformBounds(area));
        if (whole.w > 0 && whole.h > 0 && static_cast<long>(whole.w) * whole.h <= kMostStretchedPixels) {
            m_stretched.push_back(whole);
        } else if (whole.w > 0 && whole.h > 0) {
            m_largeStretched.push_back(whole);
        }
    }
    m_order.push_back(&object);
}

void FrameDamage::compare() {
    std::size_t latestOrder = 0;
    bool anyKept = false;
    bool steady = true;
    for (const DisplayObject* object : m_order) {
        const Drawn& now = m_now.at(object);
        const auto before = m_last.find(object);
        steady = steady && before != m_last.end() && before->second.order == now.order &&
                 before->second.box == now.box && before->second.look == now.look;
        m_steady += steady ? 1 : 0;
        if (before == m_last.end()) {
            damage(now.box);
            continue;
        }
        const Drawn& last = before->second;
        if (last.box != now.box || last.look != now.look) {
            damage(last.box);
            damage(now.box);
            continue;
        }
        // An unchanged object now drawn before one it used to follow changes what covers what.
        if (anyKept && last.order < latestOrder) {
            damage(now.box);
        }
        latestOrder = std::max(latestOrder, last.order);
        anyKept = true;
    }
    for (const auto& [object, last] : m_last) {
        if (!m_now.contains(object)) {
            damage(last.box);
        }
    }
}

SDL_Rect FrameDamage::pixelsAround(const Rect& box) const {
    const int left = std::max(0, static_cast<int>(std::floor(box.left())) - kMarginPixels);
    const int top = std::max(0, static_cast<int>(std::floor(box.top())) - kMarginPixels);
    const int right = std::min(m_width, static_cast<int>(std::ceil(box.right())) + kMarginPixels);
    const int bottom = std::min(m_height, static_cast<int>(std::ceil(box.bottom())) + kMarginPixels);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void FrameDamage::damage(const Rect& box) {
    const SDL_Rect area = pixelsAround(box);
    if (area.w > 0 && area.h > 0) {
        m_damage.push_back(area);
    }
}

// The areas are the changed boxes' union, as rectangles apart from
// one another, except that an area that cuts a stretched picture grows to hold it whole, so that
// it draws there as a full redraw draws it. Past the most areas, overlapping boxes become the
// box holding both instead, and then the two areas whose joined box adds the fewest pixels are
// joined, until few enough are left.
std::vector<SDL_Rect> FrameDamage::merged() const {
    std::vector<SDL_Rect> holding;
    std::vector<SDL_Rect> loose;
    bool nearLarge = false;
    for (const SDL_Rect& box : m_damage) {
        const SDL_Rect& area = box;
        nearLarge = nearLarge || PixelAreas::meetsAny(area, m_largeStretched);
        if (PixelAreas::meetsAny(area, m_stretched)) {
            PixelAreas::absorb(holding, area);
        } else {
            loose.push_back(area);
        }
    }
    PixelAreas::growOver(holding, m_stretched);
    std::vector<SDL_Rect> areas = holding;
    PixelAreas::unionApart(loose, holding, areas);
    if (areas.size() <= MOST_AREAS && !nearLarge) {
        return areas;
    }
    areas.clear();
    for (const SDL_Rect& area : m_damage) {
        PixelAreas::absorb(areas, area);
    }
    PixelAreas::growOver(areas, m_stretched);
    while (areas.size() > MOST_JOINED_AREAS) {
        PixelAreas::joinCheapestPair(areas);
        PixelAreas::growOver(areas, m_stretched);
    }
    return areas;
}

} // namespace platform
