/*
 * Chooses, for a frame drawn by its changes, the kept picture to start from. The choice tries the
 * cheapest answer first: the current picture, then a kept one whose footprints match, perhaps
 * moved, and last a newly painted one. The calls share m_current and m_offset, which the caller
 * reads after choosing. The run of recent steady counts decides when painting a new picture is
 * worthwhile.
 */
#include "platform/render/SteadyPictures.h"

#include <algorithm>

namespace platform {

SteadyPictures::SteadyPictures() {
    m_pictures.reserve(KEPT);
}

SteadyPictures::Picture* SteadyPictures::choose(const Frame& frame, const Footprints& footprintsOf,
                                                const Painting& paint) {
    // Counted before any early return, so that the run of steady frames goes on while a picture is
    // in use.
    noteSteady(frame.steady);
    if (Picture* still = stillShowing(frame)) {
        return still;
    }
    m_current = showingMoved(frame, footprintsOf);
    if (m_current == nullptr) {
        m_current = makeNew(frame, paint);
    }
    return m_current;
}

void SteadyPictures::noteSteady(std::size_t steady) {
    m_recentSteady[m_recentFrames % m_recentSteady.size()] = steady;
    ++m_recentFrames;
    // A zero starts the run again at index 0, so by the time eight frames are counted every entry
    // has been overwritten and none is zero.
    if (steady == 0) {
        m_recentFrames = 0;
    }
}

SteadyPictures::Picture* SteadyPictures::stillShowing(const Frame& frame) {
    if (m_current == nullptr || m_current->background != frame.background || frame.steady < m_current->count) {
        return nullptr;
    }
    // m_offset stays as it was: the objects in the picture are drawn as in the frame before, so
    // they still lie at the same offset.
    m_current->lastUsed = frame.number;
    return m_current;
}

// The first objects are walked as for drawing the picture, handing SDL nothing: a picture shows
// them when they would hand it what they handed it then, moved alike.
SteadyPictures::Picture* SteadyPictures::showingMoved(const Frame& frame, const Footprints& footprintsOf) {
    for (Picture& picture : m_pictures) {
        if (picture.count == 0 || picture.background != frame.background) {
            continue;
        }
        const std::optional<SDL_Point> offset =
            offsetBetween(picture.footprints, footprintsOf(picture.count), frame.wholePixels, frame.width, frame.height);
        if (offset) {
            m_offset = *offset;
            picture.lastUsed = frame.number;
            return &picture;
        }
    }
    return nullptr;
}

SteadyPictures::Picture* SteadyPictures::makeNew(const Frame& frame, const Painting& paint) {
    if (frame.steady == 0 || m_recentFrames < m_recentSteady.size()) {
        return nullptr;
    }
    // The smallest count covers objects that stayed through all the frames: counts of 12, 9 and 15
    // among the eight give at most 9.
    const std::size_t count = *std::min_element(m_recentSteady.begin(), m_recentSteady.end());
    Picture& picture = room();
    // Emptied before painting, so that a picture whose painting fails matches no later frame.
    picture.count = 0;
    picture.footprints.clear();
    std::optional<std::vector<DrawFootprint>> footprints = paint(picture, count);
    if (!footprints) {
        return nullptr;
    }
    picture.footprints = std::move(*footprints);
    picture.count = count;
    picture.background = frame.background;
    picture.lastUsed = frame.number;
    m_offset = {0, 0};
    return &picture;
}

SteadyPictures::Picture& SteadyPictures::room() {
    if (m_pictures.size() < KEPT) {
        return m_pictures.emplace_back();
    }
    // The other picture is the one used more recently, so a scene alternating between two looks
    // keeps both.
    return *std::min_element(m_pictures.begin(), m_pictures.end(),
                             [](const Picture& a, const Picture& b) { return a.lastUsed < b.lastUsed; });
}

void SteadyPictures::stopUsing() {
    // The pictures themselves stay and can be found again by their footprints.
    m_current = nullptr;
    m_recentFrames = 0;
}

void SteadyPictures::forgetDrawing(const void* source) {
    for (Picture& picture : m_pictures) {
        const bool drew =
            std::any_of(picture.footprints.begin(), picture.footprints.end(),
                        [source](const DrawFootprint& footprint) { return footprint.picture == source; });
        if (drew) {
            picture.count = 0;
            picture.footprints.clear();
            // Left current, a picture with count 0 would pass the test in stillShowing, as no
            // steady count is below 0.
            if (m_current == &picture) {
                m_current = nullptr;
            }
        }
    }
}

std::optional<SDL_Point> SteadyPictures::offsetBetween(std::span<const DrawFootprint> then,
                                                       std::span<const DrawFootprint> now, bool wholePixels,
                                                       int width, int height) {
    if (now.size() != then.size()) {
        return std::nullopt;
    }
    // The first footprint proposes the offset and every pair must then agree with it; a scene
    // shaken by 3 pixels fails if one object stayed behind. Two empty lists match at offset zero.
    const SDL_Point offset = wholePixels && !now.empty() ? then.front().offsetTo(now.front()) : SDL_Point{};
    const bool moved = offset.x != 0 || offset.y != 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (!then[i].drawsAsMoved(now[i], offset, wholePixels)) {
            return std::nullopt;
        }
        // Moved, the picture shows what lay on it; what it cut off at its edges it cannot show.
        if (moved && (!then[i].liesWithin(width, height) || !now[i].liesWithin(width, height))) {
            return std::nullopt;
        }
    }
    return offset;
}

} // namespace platform
