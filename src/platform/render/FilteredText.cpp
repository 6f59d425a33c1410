/*
 * Draws a piece of text with its outlines and glows into one surface, working from the top layer
 * down and then stacking the results. `render` first draws the bare glyphs, `outlined` lays them
 * over their outlines, and `glowOf` blurs the alpha of that outlined shape into a halo for each
 * glow. Every stage that adds a margin enlarges the canvas on all sides, and the margins add up to
 * the inset returned. The pixel helpers expect 32-bit ARGB surfaces, which `blank` and `glyphs`
 * provide.
 */
#include "platform/render/FilteredText.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace platform {
namespace {

using SurfacePtr = FilteredText::SurfacePtr;

// Flash's glows are drawn at twice the blurred coverage, which keeps their inner part solid.
constexpr double kGlowStrength = 2.0;
constexpr int kBlurPasses = 2;

// Rows are found by the pitch, which counts bytes and may exceed the width times four. Coordinates
// are not checked here, so callers keep them inside the surface.
std::uint32_t& pixelAt(SDL_Surface& surface, int x, int y) {
    return *reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch +
                                             x * 4);
}

std::uint32_t pixelAt(const SDL_Surface& surface, int x, int y) {
    return *reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                                   y * surface.pitch + x * 4);
}

// SDL clears a new surface to zero, so the canvas starts fully transparent. The result is null
// when SDL cannot create it.
SurfacePtr blank(int width, int height) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

SurfacePtr glyphs(TTF_Font* font, const std::string& text, std::uint32_t colour) {
    if (font == nullptr) {
        return nullptr;
    }
    // The colour is read as 0xRRGGBB; its top byte is dropped and the ink is opaque, since opacity
    // comes in later through `layOver`.
    const SDL_Color ink{static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
                        static_cast<std::uint8_t>(colour), 0xFF};
    SurfacePtr drawn(TTF_RenderUTF8_Blended(font, text.c_str(), ink));
    if (!drawn) {
        return nullptr;
    }
    return SurfacePtr(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// Lays the picture over the target with its corner at (left, top), its alpha scaled by opacity;
// both are unpremultiplied ARGB.
void layOver(SDL_Surface& target, const SDL_Surface& picture, int left, int top, double opacity) {
    for (int y = 0; y < picture.h; ++y) {
        const int ty = top + y;
        // Parts of the picture that fall outside the target are dropped rather than written.
        if (ty < 0 || ty >= target.h) {
            continue;
        }
        for (int x = 0; x < picture.w; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= target.w) {
                continue;
            }
            const std::uint32_t source = pixelAt(picture, x, y);
            const double sa = static_cast<double>(source >> 24) / 255.0 * opacity;
            // Skipping empty pixels also keeps `oa` above zero for the division below.
            if (sa <= 0.0) {
                continue;
            }
            std::uint32_t& below = pixelAt(target, tx, ty);
            const double da = static_cast<double>(below >> 24) / 255.0;
            const double oa = sa + da * (1.0 - sa);
            std::uint32_t result = static_cast<std::uint32_t>(std::lround(oa * 255.0)) << 24;
            for (const int shift : {16, 8, 0}) {
                const double s = static_cast<double>(source >> shift & 0xFF);
                const double d = static_cast<double>(below >> shift & 0xFF);
                // The colours are weighted by their alphas and divided by the joint alpha, because
                // neither side is premultiplied. An opaque 255 laid at opacity 0.5 over an opaque
                // 0 gives 127.5, stored as 128.
                const double c = (s * sa + d * da * (1.0 - sa)) / oa;
                result |= static_cast<std::uint32_t>(std::lround(c)) << shift;
            }
            below = result;
        }
    }
}

// One pass of a box blur of the coverage along rows (step 1) or columns (step width).
void boxBlur(std::vector<double>& coverage, int width, int height, int radius, bool alongRows) {
    // The window reads values on both sides of the one being written, so it needs a copy from
    // before the pass.
    const std::vector<double> source = coverage;
    const int lines = alongRows ? height : width;
    const int length = alongRows ? width : height;
    const auto index = [&](int line, int at) { return alongRows ? line * width + at : at * width + line; };
    // The divisor stays the same at the ends of a line, where places outside count as empty, so
    // the coverage fades towards the edges.
    const double window = 2.0 * radius + 1.0;
    for (int line = 0; line < lines; ++line) {
        double sum = 0.0;
        for (int at = -radius; at <= radius; ++at) {
            sum += at >= 0 && at < length ? source[static_cast<std::size_t>(index(line, at))] : 0.0;
        }
        for (int at = 0; at < length; ++at) {
            coverage[static_cast<std::size_t>(index(line, at))] = sum / window;
            const int leaving = at - radius;
            const int entering = at + radius + 1;
            // Sliding the sum costs the same for any radius. With radius 1, the row 0, 0, 1, 0, 0
            // becomes 0, 1/3, 1/3, 1/3, 0.
            sum -= leaving >= 0 ? source[static_cast<std::size_t>(index(line, leaving))] : 0.0;
            sum += entering < length ? source[static_cast<std::size_t>(index(line, entering))] : 0.0;
        }
    }
}

// The shape's coverage spread by the radius and faded out, in the colour.
SurfacePtr glowOf(const SDL_Surface& shape, int radius, std::uint32_t colour) {
    const int width = shape.w + 2 * radius;
    const int height = shape.h + 2 * radius;
    SurfacePtr glow = blank(width, height);
    if (!glow) {
        return nullptr;
    }
    std::vector<double> coverage(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0.0);
    for (int y = 0; y < shape.h; ++y) {
        for (int x = 0; x < shape.w; ++x) {
            coverage[static_cast<std::size_t>((y + radius) * width + x + radius)] =
                static_cast<double>(pixelAt(shape, x, y) >> 24) / 255.0;
        }
    }
    // The radius is shared between the passes, whose reaches add up: a radius of 6 gives two
    // passes of 3, which just fill the margin. The minimum of 1 keeps the smallest glow from
    // vanishing.
    const int passRadius = std::max(1, radius / kBlurPasses);
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        boxBlur(coverage, width, height, passRadius, true);
        boxBlur(coverage, width, height, passRadius, false);
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Doubling makes a coverage of 0.5 or more solid, while 0.2 becomes 0.4.
            const double alpha =
                std::min(1.0, coverage[static_cast<std::size_t>(y * width + x)] * kGlowStrength);
            pixelAt(*glow, x, y) =
                static_cast<std::uint32_t>(std::lround(alpha * 255.0)) << 24 | (colour & 0xFFFFFF);
        }
    }
    return glow;
}

// A positive size never rounds away to nothing: 0.3 gives 1 and 2.5 gives 3. Zero and negative
// sizes give 0, which callers take as no filter.
int pixelsOf(double size) {
    return size > 0.0 ? std::max(1, static_cast<int>(std::lround(size))) : 0;
}

// The widest filter of the kind, in whole pixels; 0 without one.
int widest(std::span<const TextFilter> filters, TextFilter::Kind kind) {
    int widest = 0;
    for (const TextFilter& filter : filters) {
        if (filter.kind == kind) {
            widest = std::max(widest, pixelsOf(filter.size));
        }
    }
    return widest;
}

// The glyphs over their outlines, the thicker outlines below the thinner.
SurfacePtr outlined(FontLibrary& fonts, FontFace face, int size, const std::string& text,
                    const SDL_Surface& plain, std::span<const TextFilter> filters, int inset) {
    SurfacePtr canvas = blank(plain.w + 2 * inset, plain.h + 2 * inset);
    if (!canvas) {
        return nullptr;
    }
    std::vector<TextFilter> outlines;
    std::copy_if(filters.begin(), filters.end(), std::back_inserter(outlines),
                 [](const TextFilter& filter) { return filter.kind == TextFilter::Kind::Outline; });
    // Later layers cover earlier ones, so the widest goes first; outlines of equal size keep the
    // order of the filters.
    std::stable_sort(outlines.begin(), outlines.end(),
                     [](const TextFilter& a, const TextFilter& b) { return a.size > b.size; });
    for (const TextFilter& outline : outlines) {
        const int thickness = pixelsOf(outline.size);
        // An outline without thickness, or one that cannot be drawn, is left out and the rest of
        // the text still appears.
        const SurfacePtr drawn =
            thickness > 0 ? glyphs(fonts.font(face, size, thickness), text, outline.colour) : nullptr;
        // Half the difference in size centres the outline on the glyphs: 44 pixels against 40 with
        // an inset of 3 starts at 1.
        if (drawn) {
            // SDL_ttf widens an outlined picture by the outline on every side.
            layOver(*canvas, *drawn, inset - (drawn->w - plain.w) / 2, inset - (drawn->h - plain.h) / 2,
                    outline.alpha);
        }
    }
    layOver(*canvas, plain, inset, inset, 1.0);
    return canvas;
}

} // namespace

FilteredText FilteredText::render(FontLibrary& fonts, FontFace face, int size, const std::string& text,
                                  std::uint32_t colour, std::span<const TextFilter> filters) {
    SurfacePtr plain = glyphs(fonts.font(face, size), text, colour);
    if (!plain || filters.empty()) {
        return {std::move(plain), 0};
    }
    const int outlineInset = widest(filters, TextFilter::Kind::Outline);
    SurfacePtr shape = outlined(fonts, face, size, text, *plain, filters, outlineInset);
    const int glowInset = widest(filters, TextFilter::Kind::Glow);
    if (!shape || glowInset == 0) {
        return {std::move(shape), outlineInset};
    }
    SurfacePtr canvas = blank(shape->w + 2 * glowInset, shape->h + 2 * glowInset);
    if (!canvas) {
        // Without a canvas for the glows, the outlined text is still returned, with the inset that
        // belongs to it.
        return {std::move(shape), outlineInset};
    }
    for (const TextFilter& glow : filters) {
        const int radius = glow.kind == TextFilter::Kind::Glow ? pixelsOf(glow.size) : 0;
        if (const SurfacePtr halo = radius > 0 ? glowOf(*shape, radius, glow.colour) : nullptr) {
            // A narrower halo starts further in so that all share one centre: with a widest glow
            // of 6, a radius of 2 starts at 4.
            layOver(*canvas, *halo, glowInset - radius, glowInset - radius, glow.alpha);
        }
    }
    layOver(*canvas, *shape, glowInset, glowInset, 1.0);
    // The glyphs sit inside both margins, so an outline of 2 and a glow of 4 give an inset of 6.
    return {std::move(canvas), outlineInset + glowInset};
}

} // namespace platform
