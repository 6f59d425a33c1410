/*
 * Keeps each page as its encoded PNG bytes and decodes it when surface() is asked for pixels it
 * does not have. m_decodedBytes counts the decoded pages, including those whose pixels were handed
 * over, and m_drawings stamps their use so that the least recently drawn goes first. Two limits
 * apply: surface() trims the total after decoding, and showing() trims the pages that are off the
 * screen. A page dropped for either keeps its PNG and decodes again when next asked for.
 */
#include "platform/render/SdlTextureFactory.h"

#include "platform/display/DisplayRevision.h"
#include "platform/layout/PngSize.h"
#include "platform/log/Log.h"

#include <SDL_image.h>
#include <algorithm>
#include <limits>

namespace platform {

SdlTextureFactory::SdlTextureFactory(std::size_t budgetBytes, std::size_t offScreenBudgetBytes)
    : m_budgetBytes(budgetBytes), m_offScreenBudgetBytes(offScreenBudgetBytes) {}

SdlTextureFactory::~SdlTextureFactory() = default;

std::optional<Texture> SdlTextureFactory::createPage(std::span<const std::uint8_t> picture,
                                                     std::string& error) {
    // SDL's memory stream takes its length as an int, so a larger picture is refused here, before
    // decode() casts the size.
    if (picture.empty() || picture.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "no picture";
        return std::nullopt;
    }
    const std::optional<PngSize> size = readPngSize(picture, error);
    if (!size) {
        return std::nullopt;
    }
    const std::uint32_t id = m_nextId++;
    m_pages.emplace(id, Page{{picture.begin(), picture.end()}, nullptr, size->width, size->height});
    return Texture::whole(id, static_cast<double>(size->width), static_cast<double>(size->height));
}

void SdlTextureFactory::releasePage(std::uint32_t id) {
    const auto found = m_pages.find(id);
    if (found != m_pages.end()) {
        if (found->second.holdsPixels()) {
            m_decodedBytes -= found->second.bytes();
        }
        m_pages.erase(found);
        // Sent after the erase, so a listener asking for this id gets null.
        pageReleased.dispatch(id);
        DisplayRevision::advance();
    }
}

SDL_Surface* SdlTextureFactory::surface(std::uint32_t id) {
    const auto found = m_pages.find(id);
    if (found == m_pages.end()) {
        return nullptr;
    }
    Page& page = found->second;
    page.lastDrawn = ++m_drawings;
    if (!page.pixels && !page.picture.empty()) {
        // A handed-over page is still counted, so decoding it again must not add its bytes a
        // second time.
        if (!page.handedOver) {
            m_decodedBytes += page.bytes();
        }
        page.handedOver = false;
        std::string error;
        page.pixels = decode(page, error);
        if (!page.pixels) {
            logWarning("pictures: page " + std::to_string(id) + " (" + std::to_string(page.width) + " x " +
                       std::to_string(page.height) + ") does not decode: " + error);
            // Without its PNG the page is not tried again: later calls return null with no second
            // decode or warning.
            page.picture = std::vector<std::uint8_t>();
            m_decodedBytes -= page.bytes();
            return nullptr;
        }
        keepWithinBudget(id);
    }
    return page.pixels.get();
}

void SdlTextureFactory::drawn(std::uint32_t id) {
    if (const auto found = m_pages.find(id); found != m_pages.end()) {
        found->second.lastDrawn = ++m_drawings;
    }
}

void SdlTextureFactory::handedOver(std::uint32_t id) {
    if (const auto found = m_pages.find(id); found != m_pages.end() && found->second.pixels) {
        found->second.pixels.reset();
        found->second.handedOver = true;
    }
}

void SdlTextureFactory::showing(std::span<const std::uint32_t> shown) {
    // Most frames show the pages the frame before showed: nothing left the screen.
    if (std::ranges::equal(shown, m_shown)) {
        return;
    }
    m_shown.assign(shown.begin(), shown.end());
    const auto offScreen = [this](std::uint32_t id, const Page&) {
        // The binary search needs the ids in ascending order, so callers must pass them sorted.
        return !std::binary_search(m_shown.begin(), m_shown.end(), id);
    };
    std::size_t offScreenBytes = 0;
    for (const auto& [id, page] : m_pages) {
        offScreenBytes += page.holdsPixels() && offScreen(id, page) ? page.bytes() : 0;
    }
    // With a limit of 100 and off-screen pages of 60, 50 and 40, oldest first, dropping the 60
    // leaves 90 and the loop ends.
    while (offScreenBytes > m_offScreenBudgetBytes) {
        const auto oldest = leastRecentlyDrawn(offScreen);
        if (oldest == m_pages.end()) {
            return;
        }
        offScreenBytes -= oldest->second.bytes();
        dropPixels(oldest);
    }
}

void SdlTextureFactory::keepWithinBudget(std::uint32_t kept) {
    while (m_decodedBytes > m_budgetBytes) {
        const auto oldest = leastRecentlyDrawn([kept](std::uint32_t id, const Page&) { return id != kept; });
        // Nothing but the kept page is left to drop: a page larger than the whole budget stays, as
        // its surface is about to be returned.
        if (oldest == m_pages.end()) {
            return;
        }
        dropPixels(oldest);
    }
}

template <typename Accepts>
SdlTextureFactory::Pages::iterator SdlTextureFactory::leastRecentlyDrawn(Accepts accepts) {
    auto oldest = m_pages.end();
    for (auto page = m_pages.begin(); page != m_pages.end(); ++page) {
        if (page->second.holdsPixels() && accepts(page->first, page->second) &&
            (oldest == m_pages.end() || page->second.lastDrawn < oldest->second.lastDrawn)) {
            oldest = page;
        }
    }
    return oldest;
}

void SdlTextureFactory::dropPixels(Pages::iterator page) {
    m_decodedBytes -= page->second.bytes();
    page->second.pixels.reset();
    page->second.handedOver = false;
    // Listeners hear of it once the count and the page are already settled.
    pixelsDropped.dispatch(page->first);
}

SdlTextureFactory::SurfacePtr SdlTextureFactory::decode(const Page& page, std::string& error) {
    SDL_RWops* stream = SDL_RWFromConstMem(page.picture.data(), static_cast<int>(page.picture.size()));
    // The 1 makes SDL_image close the stream, on failure too.
    const SurfacePtr decoded(stream != nullptr ? IMG_LoadTyped_RW(stream, 1, "PNG") : nullptr);
    if (!decoded) {
        error = std::string("not a readable PNG picture: ") + IMG_GetError();
        return nullptr;
    }
    // The Texture from createPage() was built from the header's size, so pixels of another size
    // would not match its coordinates.
    if (decoded->w != static_cast<int>(page.width) || decoded->h != static_cast<int>(page.height)) {
        error = "the pixels are not of the size in the header";
        return nullptr;
    }
    SurfacePtr converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) {
        error = std::string("cannot convert the picture: ") + SDL_GetError();
    }
    return converted;
}

} // namespace platform
