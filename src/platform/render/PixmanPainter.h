// Draws the display renderer's quads in software with pixman's composites, into 32-bit ARGB
// pixels in memory: the off-screen canvas and a window without an accelerated renderer. Pictures
// are held premultiplied; an upright picture, mirrored or not, is one composite of its whole
// pixels (the pixels whose centres it covers, each taking the source pixel under its centre), a
// turned one goes through a mask of its outline. Every blend mode draws as the display tree's:
// Normal over, None a copy of the source's colour whatever the alpha it is drawn at (as SDL
// copies), Add, Multiply and Screen on premultiplied colours, Erase clearing by the source's
// alpha. A clip cuts every composite to whole pixels, so a picture drawn through
// clips, area by area, gives the pixels of its drawing whole.
#pragma once

#include "platform/display/BlendMode.h"

#include <SDL.h>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

union pixman_image;

namespace platform {

class PixmanPainter {
public:
    // A picture to draw from or into, its pixels premultiplied.
    class Picture {
    public:
        // A copy of the surface's pixels; none when it cannot be made.
        static std::unique_ptr<Picture> of(SDL_Surface* surface);
        // A picture of the size, its pixels not yet set; none when it cannot be made.
        static std::unique_ptr<Picture> blank(int width, int height);
        // The surface's own pixels (32-bit ARGB), drawn into where they lie; the surface must
        // outlive the picture.
        static std::unique_ptr<Picture> over(SDL_Surface* surface);
        ~Picture();
        Picture(const Picture&) = delete;
        Picture& operator=(const Picture&) = delete;

        int width() const { return m_width; }
        int height() const { return m_height; }
        pixman_image* image() const { return m_image; }

    private:
        Picture(pixman_image* image, int width, int height);

        pixman_image* m_image;
        int m_width;
        int m_height;
    };

    // Draws into the picture, which must outlive the painter or be replaced first.
    explicit PixmanPainter(Picture& target);

    void setTarget(Picture& target);
    const Picture& target() const { return *m_target; }
    // Whole pixels outside the clip are left as they are; none: the whole target.
    void setClip(const std::optional<SDL_Rect>& clip);
    // Sets the rectangle, under the clip (the whole target when none is given), to the opaque
    // colour (0xRRGGBB).
    void fill(const SDL_Rect* area, std::uint32_t colour);
    // Copies the rectangle of the picture onto the target's rectangle of its size, under the clip.
    void copy(const Picture& from, const SDL_Rect& source, const SDL_Rect& at);
    // The quad of the corners (in order around it), textured with the picture at the corners'
    // coordinates (0 to 1) at the corners' alpha, or filled with their colour when there is no
    // picture; a picture's colour is its own.
    void draw(const Picture* picture, const std::array<SDL_Vertex, 4>& corners, BlendMode blend);

private:
    void drawUpright(const Picture* picture, const std::array<SDL_Vertex, 4>& corners, int op);
    void drawTurned(const Picture* picture, const std::array<SDL_Vertex, 4>& corners, int op);

    Picture* m_target;
    std::optional<SDL_Rect> m_clip;
};

} // namespace platform
