/*
 * Paints quads, fills and copies into a Picture, a pixman image of premultiplied ARGB pixels.
 * draw() turns the blend mode into a pixman operator and sends quads with level and plumb edges to
 * drawUpright(), which fills whole pixels, and others to drawTurned(), which builds a mask with
 * soft edges. Both cut the work to the target, wrap only the part of the picture they need and
 * sample it by nearest pixel. For a picture only the alpha of the first corner's colour counts;
 * without one, that colour is the paint. The clip is remembered by the painter but applied to the
 * target image, so it has to follow a change of target.
 */
#include "platform/render/PixmanPainter.h"

#include <algorithm>
#include <cmath>
#include <pixman.h>

namespace platform {
namespace {

struct Unref {
    // unique_ptr calls this only for a pointer that is not null, so an image that could not be
    // created needs no check here.
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using ImagePtr = std::unique_ptr<pixman_image_t, Unref>;

// The operators work on premultiplied colour, as solid() and Picture::of() supply it. Erase keeps
// of the target what the source's alpha leaves over: a source at full alpha clears it, one at
// alpha 0 changes nothing.
pixman_op_t opOf(BlendMode mode) {
    switch (mode) {
    case BlendMode::None:
        return PIXMAN_OP_SRC;
    case BlendMode::Add:
        return PIXMAN_OP_ADD;
    case BlendMode::Multiply:
        return PIXMAN_OP_MULTIPLY;
    case BlendMode::Screen:
        return PIXMAN_OP_SCREEN;
    case BlendMode::Erase:
        return PIXMAN_OP_OUT_REVERSE;
    case BlendMode::Auto:
    case BlendMode::Normal:
        break;
    }
    return PIXMAN_OP_OVER;
}

std::uint16_t wide(int channel) {
    // pixman colours have 16 bits a channel, and 255 * 257 is 65535, so full stays full; 0x80
    // becomes 0x8080.
    return static_cast<std::uint16_t>(channel * 257);
}

// A colour of one premultiplied value everywhere.
ImagePtr solid(const SDL_Color& colour) {
    const int alpha = colour.a;
    // Adding 127 rounds the division to the nearest value: channel 200 at alpha 128 gives 25727 /
    // 255 = 100, then 25700 in 16 bits.
    const auto premultiplied = [alpha](int channel) { return wide((channel * alpha + 127) / 255); };
    const pixman_color_t value{premultiplied(colour.r), premultiplied(colour.g), premultiplied(colour.b),
                               wide(alpha)};
    return ImagePtr(pixman_image_create_solid_fill(&value));
}

// The corners' alpha as a mask; none at full alpha.
ImagePtr alphaMask(const SDL_Color& colour) {
    return colour.a == 0xFF ? nullptr : solid({0, 0, 0, colour.a});
}

SDL_Rect intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    return SDL_IntersectRect(&a, &b, &both) == SDL_TRUE ? both : SDL_Rect{0, 0, 0, 0};
}

// A pixel coordinate far enough past any target, so that a quad far off it still converts.
int wholePixel(double value) {
    // Converting a double outside the range of int is undefined, and the difference of two
    // coordinates limited to this range still fits an int.
    constexpr double kFarOff = 1 << 24;
    return static_cast<int>(std::clamp(value, -kFarOff, kFarOff));
}

// A coordinate of a picture, a hair off a whole pixel taken as that pixel.
double snapped(double value) {
    const double whole = std::round(value);
    // Texture coordinates are floats scaled by the picture's size, so an edge meant to be 32 can
    // arrive as 32.0004. Rounded up, that would take in column 32, which may belong to a
    // neighbouring picture.
    return std::abs(value - whole) < 1e-3 ? whole : value;
}

// The whole pixels of a picture that a range of its coordinates reaches.
struct Span {
    int begin = 0;
    int end = 0;
};

// The two ends may come in either order, as they do for mirrored pictures. With size 16, the range
// 3.2 to 7.5 gives 3 to 8, while 20 to 25 gives 16 to 16, an empty span that callers must check
// for.
Span pixelsReached(double a, double b, int size) {
    const int begin = std::clamp(wholePixel(std::floor(snapped(std::min(a, b)))), 0, size);
    const int end = std::clamp(wholePixel(std::ceil(snapped(std::max(a, b)))), begin, size);
    return {begin, end};
}

// The part of the picture at the columns and rows, its pixels where they lie, edges repeated
// beyond it so that no sample reaches a neighbour on the page.
ImagePtr partOf(const PixmanPainter::Picture& picture, Span columns, Span rows) {
    pixman_image_t* whole = picture.image();
    const int stride = pixman_image_get_stride(whole);
    auto* bits = reinterpret_cast<std::uint8_t*>(pixman_image_get_data(whole)) +
                 static_cast<std::ptrdiff_t>(rows.begin) * stride +
                 static_cast<std::ptrdiff_t>(columns.begin) * 4;
    // The part shares the picture's memory and does not own it, so the picture must outlive it.
    // Rows keep the whole picture's stride although the part is narrower.
    ImagePtr part(pixman_image_create_bits(PIXMAN_a8r8g8b8, columns.end - columns.begin,
                                           rows.end - rows.begin, reinterpret_cast<std::uint32_t*>(bits),
                                           stride));
    if (part) {
        pixman_image_set_repeat(part.get(), PIXMAN_REPEAT_PAD);
    }
    return part;
}

// Pixels whose centres lie at or past the first edge and before the second.
Span centresWithin(double a, double b) {
    // Pixel n has its centre at n + 0.5. The range 2.3 to 5.5 gives 2 to 5, so pixels 2, 3 and 4;
    // a quad beginning at 5.5 starts with pixel 5, so neighbours sharing an edge neither overlap
    // nor leave a gap.
    return {wholePixel(std::ceil(std::min(a, b) - 0.5)), wholePixel(std::ceil(std::max(a, b) - 0.5))};
}

void setAffine(pixman_image_t* image, double xx, double xy, double x0, double yx, double yy, double y0) {
    // pixman asks for the way from a target pixel back to the picture, not from the picture to the
    // target. The last row stays 0, 0, 1, which makes the map affine.
    pixman_transform_t transform{};
    transform.matrix[0][0] = pixman_double_to_fixed(xx);
    transform.matrix[0][1] = pixman_double_to_fixed(xy);
    transform.matrix[0][2] = pixman_double_to_fixed(x0);
    transform.matrix[1][0] = pixman_double_to_fixed(yx);
    transform.matrix[1][1] = pixman_double_to_fixed(yy);
    transform.matrix[1][2] = pixman_double_to_fixed(y0);
    transform.matrix[2][2] = pixman_fixed_1;
    pixman_image_set_transform(image, &transform);
    pixman_image_set_filter(image, PIXMAN_FILTER_NEAREST, nullptr, 0);
}

pixman_point_fixed_t fixedPoint(const SDL_FPoint& at) {
    return {pixman_double_to_fixed(at.x), pixman_double_to_fixed(at.y)};
}

} // namespace

PixmanPainter::Picture::Picture(pixman_image_t* image, int width, int height)
    : m_image(image), m_width(width), m_height(height) {}

// Gives back the one reference taken over in the constructor. Pixels that pixman allocated go with
// the last reference; those wrapped by over() stay with their surface.
PixmanPainter::Picture::~Picture() {
    pixman_image_unref(m_image);
}

// Makes a premultiplied copy, so the surface is left as it was and may be freed afterwards. It
// must not be null; a failed allocation or conversion gives null.
std::unique_ptr<PixmanPainter::Picture> PixmanPainter::Picture::of(SDL_Surface* surface) {
    std::unique_ptr<Picture> picture = blank(surface->w, surface->h);
    if (!picture) {
        return nullptr;
    }
    pixman_image_t* image = picture->image();
    if (SDL_PremultiplyAlpha(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                             SDL_PIXELFORMAT_ARGB8888, pixman_image_get_data(image),
                             pixman_image_get_stride(image)) != 0) {
        return nullptr;
    }
    return picture;
}

std::unique_ptr<PixmanPainter::Picture> PixmanPainter::Picture::blank(int width, int height) {
    // Without a buffer of its own to use, pixman allocates the pixels and clears them, so a blank
    // picture starts fully transparent.
    pixman_image_t* image = width > 0 && height > 0
                                ? pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, nullptr, 0)
                                : nullptr;
    return image != nullptr ? std::unique_ptr<Picture>(new Picture(image, width, height)) : nullptr;
}

// Wraps the surface's own pixels without a copy: drawing here shows in the surface at once, and
// the surface must outlive the Picture. Its pixels must be 32-bit ARGB, as they are neither
// converted nor premultiplied.
std::unique_ptr<PixmanPainter::Picture> PixmanPainter::Picture::over(SDL_Surface* surface) {
    pixman_image_t* image =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, surface->w, surface->h,
                                 static_cast<std::uint32_t*>(surface->pixels), surface->pitch);
    return image != nullptr ? std::unique_ptr<Picture>(new Picture(image, surface->w, surface->h)) : nullptr;
}

PixmanPainter::PixmanPainter(Picture& target) : m_target(&target) {}

void PixmanPainter::setTarget(Picture& target) {
    // The clip region is stored in the image, so it would go on limiting whatever is drawn to the
    // old target later. The old target must therefore still exist when this is called.
    pixman_image_set_clip_region32(m_target->image(), nullptr);
    m_target = &target;
    // setClip() takes a reference and assigns to m_clip, so it is given a copy that the reset does
    // not touch.
    const std::optional<SDL_Rect> clip = m_clip;
    m_clip.reset();
    setClip(clip);
}

void PixmanPainter::setClip(const std::optional<SDL_Rect>& clip) {
    m_clip = clip;
    // No clip and an empty clip are opposites: without one the whole target can be drawn on, with
    // an empty one nothing can.
    if (!clip) {
        pixman_image_set_clip_region32(m_target->image(), nullptr);
        return;
    }
    pixman_region32_t region;
    // A negative size cast to unsigned would become a huge one; as 0 it makes an empty region.
    pixman_region32_init_rect(&region, clip->x, clip->y, static_cast<unsigned>(std::max(clip->w, 0)),
                              static_cast<unsigned>(std::max(clip->h, 0)));
    pixman_image_set_clip_region32(m_target->image(), &region);
    // The image keeps its own copy of the region, so the local one can be released.
    pixman_region32_fini(&region);
}

void PixmanPainter::fill(const SDL_Rect* area, std::uint32_t colour) {
    const SDL_Rect whole{0, 0, m_target->width(), m_target->height()};
    // An area wholly off the target becomes 0 x 0 and paints nothing. The clip still applies to a
    // fill.
    const SDL_Rect filled = area != nullptr ? intersection(*area, whole) : whole;
    // The casts keep the low byte of each shift: 0x336699 gives 0x33, 0x66 and 0x99. Bits above
    // the red are dropped, and the paint is opaque.
    const ImagePtr paint =
        solid({static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
               static_cast<std::uint8_t>(colour), 0xFF});
    pixman_image_composite32(PIXMAN_OP_SRC, paint.get(), nullptr, m_target->image(), 0, 0, 0, 0, filled.x,
                             filled.y, filled.w, filled.h);
}

// Only the x and y of source are used; the size comes from at, so nothing is scaled. The target's
// pixels are replaced, alpha included.
void PixmanPainter::copy(const Picture& from, const SDL_Rect& source, const SDL_Rect& at) {
    pixman_image_composite32(PIXMAN_OP_SRC, from.image(), nullptr, m_target->image(), source.x, source.y, 0,
                             0, at.x, at.y, at.w, at.h);
}

void PixmanPainter::draw(const Picture* picture, const std::array<SDL_Vertex, 4>& given, BlendMode blend) {
    const int op = opOf(blend);
    // A copy takes the source's colour as it is, whatever the alpha it is drawn at.
    std::array<SDL_Vertex, 4> corners = given;
    if (blend == BlendMode::None) {
        for (SDL_Vertex& corner : corners) {
            corner.color.a = 0xFF;
        }
    }
    // The corners must run round the outline, with 0 to 1 level and 1 to 2 plumb. Mirrored quads
    // still pass, but a quarter turn makes 0 to 1 plumb and goes to drawTurned(). The comparison
    // is exact, so the slightest slant does too.
    const bool upright =
        corners[0].position.y == corners[1].position.y && corners[1].position.x == corners[2].position.x &&
        corners[2].position.y == corners[3].position.y && corners[3].position.x == corners[0].position.x;
    if (upright) {
        drawUpright(picture, corners, op);
    } else {
        drawTurned(picture, corners, op);
    }
}

// The pixels whose centres the quad covers, each the picture's pixel under its centre.
void PixmanPainter::drawUpright(const Picture* picture, const std::array<SDL_Vertex, 4>& corners, int op) {
    const double x0 = corners[0].position.x;
    const double x1 = corners[1].position.x;
    const double y0 = corners[0].position.y;
    const double y3 = corners[3].position.y;
    const Span columns = centresWithin(x0, x1);
    const Span rows = centresWithin(y0, y3);
    const SDL_Rect covered =
        intersection({columns.begin, rows.begin, columns.end - columns.begin, rows.end - rows.begin},
                     {0, 0, m_target->width(), m_target->height()});
    // A quad without width or height covers no centres and leaves here, which keeps the divisions
    // by x1 - x0 and y3 - y0 below from dividing by zero.
    if (covered.w <= 0 || covered.h <= 0) {
        return;
    }
    const auto pixmanOp = static_cast<pixman_op_t>(op);
    if (picture == nullptr) {
        const ImagePtr paint = solid(corners[0].color);
        pixman_image_composite32(pixmanOp, paint.get(), nullptr, m_target->image(), 0, 0, 0, 0, covered.x,
                                 covered.y, covered.w, covered.h);
        return;
    }
    const double u0 = corners[0].tex_coord.x * picture->width();
    const double u1 = corners[1].tex_coord.x * picture->width();
    const double v0 = corners[0].tex_coord.y * picture->height();
    const double v3 = corners[3].tex_coord.y * picture->height();
    const Span sourceColumns = pixelsReached(u0, u1, picture->width());
    const Span sourceRows = pixelsReached(v0, v3, picture->height());
    if (sourceColumns.end <= sourceColumns.begin || sourceRows.end <= sourceRows.begin) {
        return;
    }
    const ImagePtr part = partOf(*picture, sourceColumns, sourceRows);
    if (!part) {
        return;
    }
    // Scales are picture pixels per target pixel, negative when mirrored, and offsets count from
    // the part's first pixel. Columns 64 to 74 drawn at x 10 to 30 give scale 0.5 and offset 64 -
    // 5 - 64 = -5, so target pixel 12, with its centre at 12.5, reads 1.25: column 1 of the part,
    // 65 of the picture.
    const double scaleX = (u1 - u0) / (x1 - x0);
    const double scaleY = (v3 - v0) / (y3 - y0);
    const double offsetX = u0 - x0 * scaleX - sourceColumns.begin;
    const double offsetY = v0 - y0 * scaleY - sourceRows.begin;
    const ImagePtr mask = alphaMask(corners[0].color);
    // Without scaling, the plain copy needs no transform, only a whole shift. With offset -9.7 the
    // shift is floor(-9.2) = -10, so target pixel 12 reads column 2, the same one its centre
    // reaches at 12.5 - 9.7 = 2.8.
    if (std::abs(scaleX - 1.0) < 1e-6 && std::abs(scaleY - 1.0) < 1e-6) {
        // One to one: each pixel's source lies a whole number of pixels away.
        const int shiftX = static_cast<int>(std::floor(0.5 + offsetX));
        const int shiftY = static_cast<int>(std::floor(0.5 + offsetY));
        pixman_image_composite32(pixmanOp, part.get(), mask.get(), m_target->image(), covered.x + shiftX,
                                 covered.y + shiftY, 0, 0, covered.x, covered.y, covered.w, covered.h);
        return;
    }
    setAffine(part.get(), scaleX, 0.0, offsetX, 0.0, scaleY, offsetY);
    // The source origin equals the target origin because the transform takes target coordinates.
    // The mask is one value everywhere, so its origin does not matter.
    pixman_image_composite32(pixmanOp, part.get(), mask.get(), m_target->image(), covered.x, covered.y, 0, 0,
                             covered.x, covered.y, covered.w, covered.h);
}

// The quad's outline as a mask over the box around it, the picture mapped through the inverse of
// its corners' transform.
void PixmanPainter::drawTurned(const Picture* picture, const std::array<SDL_Vertex, 4>& corners, int op) {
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
    // Rounding outwards keeps the pixels the quad covers only in part, which the outline then
    // fades.
    const int boxLeft = wholePixel(std::floor(left));
    const int boxTop = wholePixel(std::floor(top));
    SDL_Rect box{boxLeft, boxTop, wholePixel(std::ceil(right)) - boxLeft,
                 wholePixel(std::ceil(bottom)) - boxTop};
    box = intersection(box, {0, 0, m_target->width(), m_target->height()});
    if (box.w <= 0 || box.h <= 0) {
        return;
    }
    // One byte of coverage per pixel, starting at 0, and only for the visible part of the box.
    const ImagePtr outline(pixman_image_create_bits(PIXMAN_a8, box.w, box.h, nullptr, 0));
    if (!outline) {
        return;
    }
    // The triangles share the diagonal from corner 0 to corner 2, and their coverages add up along
    // it, so no seam shows.
    const std::array<pixman_triangle_t, 2> triangles{
        pixman_triangle_t{fixedPoint(corners[0].position), fixedPoint(corners[1].position),
                          fixedPoint(corners[2].position)},
        pixman_triangle_t{fixedPoint(corners[0].position), fixedPoint(corners[2].position),
                          fixedPoint(corners[3].position)}};
    // The offsets move target coordinates to the mask, whose first pixel is the box's corner.
    pixman_add_triangles(outline.get(), -box.x, -box.y, static_cast<int>(triangles.size()), triangles.data());
    // Compositing takes a single mask, so the alpha is multiplied into the outline: half coverage
    // at alpha 128 becomes about a quarter.
    if (const ImagePtr faded = alphaMask(corners[0].color)) {
        pixman_image_composite32(PIXMAN_OP_IN, faded.get(), nullptr, outline.get(), 0, 0, 0, 0, 0, 0, box.w,
                                 box.h);
    }
    const auto pixmanOp = static_cast<pixman_op_t>(op);
    if (picture == nullptr) {
        // The paint is opaque because the outline already carries the alpha; using it here too
        // would fade the quad twice.
        const ImagePtr paint = solid({corners[0].color.r, corners[0].color.g, corners[0].color.b, 0xFF});
        pixman_image_composite32(pixmanOp, paint.get(), outline.get(), m_target->image(), 0, 0, 0, 0, box.x,
                                 box.y, box.w, box.h);
        return;
    }
    const double width = picture->width();
    const double height = picture->height();
    // Steps along the edges from corner 0 to 1 and from 0 to 3, on the picture here and on the
    // target below. These two edges fix the whole map, so the texture coordinates of corner 2 are
    // not read.
    const double du1 = (corners[1].tex_coord.x - corners[0].tex_coord.x) * width;
    const double dv1 = (corners[1].tex_coord.y - corners[0].tex_coord.y) * height;
    const double du3 = (corners[3].tex_coord.x - corners[0].tex_coord.x) * width;
    const double dv3 = (corners[3].tex_coord.y - corners[0].tex_coord.y) * height;
    const double ex1 = corners[1].position.x - corners[0].position.x;
    const double ey1 = corners[1].position.y - corners[0].position.y;
    const double ex3 = corners[3].position.x - corners[0].position.x;
    const double ey3 = corners[3].position.y - corners[0].position.y;
    const double determinant = ex1 * ey3 - ex3 * ey1;
    // The determinant is the signed area spanned by the two edges; near zero the quad is collapsed
    // to a line or point and the map has no inverse.
    if (std::abs(determinant) < 1e-9) {
        return;
    }
    // Target to picture: the corners' differences on the picture over those on the target.
    const double xx = (du1 * ey3 - du3 * ey1) / determinant;
    // For a 20 x 10 picture turned a quarter, with edges (0, 20) and (-10, 0), the determinant is
    // 200, xx and yy are 0, xy is 1 and yx is -1: a step down the target goes one column right in
    // the picture, a step right goes one row up.
    const double xy = (du3 * ex1 - du1 * ex3) / determinant;
    const double yx = (dv1 * ey3 - dv3 * ey1) / determinant;
    const double yy = (dv3 * ex1 - dv1 * ex3) / determinant;
    const double u0 = corners[0].tex_coord.x * width;
    const double v0 = corners[0].tex_coord.y * height;
    // All four corners of the mapped quad are compared, since any of them can be the outermost
    // when the picture's edges are slanted or mirrored.
    const Span columns = pixelsReached(std::min({u0, u0 + du1, u0 + du3, u0 + du1 + du3}),
                                       std::max({u0, u0 + du1, u0 + du3, u0 + du1 + du3}), picture->width());
    const Span rows = pixelsReached(std::min({v0, v0 + dv1, v0 + dv3, v0 + dv1 + dv3}),
                                    std::max({v0, v0 + dv1, v0 + dv3, v0 + dv1 + dv3}), picture->height());
    if (columns.end <= columns.begin || rows.end <= rows.begin) {
        return;
    }
    // Pixels on the soft edge can have centres outside the quad, which map just past this part;
    // its repeated edges give them a colour.
    const ImagePtr part = partOf(*picture, columns, rows);
    if (!part) {
        return;
    }
    const double x0 = corners[0].position.x;
    const double y0 = corners[0].position.y;
    // The constants make corner 0 land on its own texture coordinates, less the part's first
    // column and row, because the part counts from 0.
    setAffine(part.get(), xx, xy, u0 - xx * x0 - xy * y0 - columns.begin, yx, yy,
              v0 - yx * x0 - yy * y0 - rows.begin);
    // The picture is read from target coordinates through the transform, while the outline is read
    // from 0, 0, its own corner of the box.
    pixman_image_composite32(pixmanOp, part.get(), outline.get(), m_target->image(), box.x, box.y, 0, 0,
                             box.x, box.y, box.w, box.h);
}

} // namespace platform
