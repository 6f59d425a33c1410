// The pictures a DisplayRenderer keeps of the target after the background and the objects drawn
// first, while those stay as they were, with what those objects handed SDL: a frame drawn by its
// changes starts each of its areas from one instead of drawing those objects again. A picture is
// made once the first objects have stayed for RECENT_FRAMES frames, of as many as stayed in all
// of them, and used while at least those stay. KEPT of them are kept: a frame whose first objects
// changed starts from the other one when it shows them as they are now (a picture that goes back
// and forth between two looks), or, where SDL draws in whole pixels, the same moved by whole
// pixels (a shaking scene).
#pragma once

#include "platform/render/DrawFootprint.h"
#include "platform/render/DrawnPixels.h"

#include <SDL.h>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace platform {

class SteadyPictures {
public:
    static constexpr std::size_t KEPT = 2;
    static constexpr std::size_t RECENT_FRAMES = 8;

    struct Picture {
        DrawnPixels pixels;
        std::vector<DrawFootprint> footprints;
        // How many of the objects drawn first it holds; none while it holds nothing.
        std::size_t count = 0;
        std::uint32_t background = 0;
        std::uint64_t lastUsed = 0;
    };

    // A frame drawn by its changes, as the choice sees it.
    struct Frame {
        // How many of its first objects are drawn as the frame before drew them.
        std::size_t steady = 0;
        std::uint32_t background = 0;
        std::uint64_t number = 0;
        // Whether SDL draws in whole pixels, so that a quad moved by whole pixels writes the same
        // pixels moved; and the target's size.
        bool wholePixels = false;
        int width = 0;
        int height = 0;
    };
    // The footprints this frame's first `count` objects hand SDL.
    using Footprints = std::function<const std::vector<DrawFootprint>&(std::size_t count)>;
    // Draws the background and this frame's first `count` objects into the picture's pixels, made
    // to the target's size; the footprints they handed SDL; none when it cannot.
    using Painting = std::function<std::optional<std::vector<DrawFootprint>>(Picture& picture, std::size_t count)>;

    SteadyPictures();
    SteadyPictures(const SteadyPictures&) = delete;
    SteadyPictures& operator=(const SteadyPictures&) = delete;

    // The picture this frame starts from, made anew when it can be; none when none can.
    Picture* choose(const Frame& frame, const Footprints& footprintsOf, const Painting& paint);
    // The picture chosen last, and the offset it shows this frame's first objects at.
    Picture* current() const { return m_current; }
    SDL_Point offset() const { return m_offset; }
    // A frame drawn whole: none is used, and the frames toward a new one count from the next.
    void stopUsing();
    // A texture let go may come back under the same address with other pixels: the pictures it
    // drew into go with it.
    void forgetDrawing(const void* source);

    // The offset at which a picture whose objects handed SDL `then` shows what `now` hands it;
    // none when it does not. Moved, it shows only what lay wholly on the target both times.
    static std::optional<SDL_Point> offsetBetween(std::span<const DrawFootprint> then,
                                                  std::span<const DrawFootprint> now, bool wholePixels,
                                                  int width, int height);

private:
    void noteSteady(std::size_t steady);
    Picture* stillShowing(const Frame& frame);
    Picture* showingMoved(const Frame& frame, const Footprints& footprintsOf);
    Picture* makeNew(const Frame& frame, const Painting& paint);
    Picture& room();

    // Room for all of them is held from the start, so that m_current holds.
    std::vector<Picture> m_pictures;
    Picture* m_current = nullptr;
    SDL_Point m_offset{};
    // The steady counts of the last frames drawn by their changes.
    std::array<std::size_t, RECENT_FRAMES> m_recentSteady{};
    std::size_t m_recentFrames = 0;
};

} // namespace platform
