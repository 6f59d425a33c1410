// The renderer's image loader: keeps each PNG picture by page id and decodes it with SDL2_image
// into a 32-bit surface when a renderer asks for pixels it does not hold, so that the pages loaded
// at start-up for windows not yet open cost no decoding until one of them is drawn. A renderer
// that made its own copy of a page hands the pixels back; the page's pixels, here or in a
// renderer, stay within a budget: past it, the pages drawn least recently give theirs up and are
// decoded again when next drawn. The pages the screen no longer shows (those of windows put away
// in the cache) keep theirs within a smaller budget of their own, so that the window just closed
// opens again without decoding while the rest of the cache holds no pixels.
// The texture store owns the pages; when it lets one go, pageReleased tells the renderers to drop
// theirs, and pixelsDropped when a page only gave up its pixels.
#pragma once

#include "platform/layout/TextureFactory.h"
#include "platform/signal/Signal.h"

#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace platform {

class SdlTextureFactory final : public TextureFactory {
public:
    // What the decoded pixels of all pages may take before the least recently drawn give theirs up.
    static constexpr std::size_t DEFAULT_BUDGET_BYTES = std::size_t{48} << 20;
    // What the pixels of the pages the screen does not show may take: two pages of 1024 x 1024.
    static constexpr std::size_t OFF_SCREEN_BUDGET_BYTES = std::size_t{8} << 20;

    explicit SdlTextureFactory(std::size_t budgetBytes = DEFAULT_BUDGET_BYTES,
                               std::size_t offScreenBudgetBytes = OFF_SCREEN_BUDGET_BYTES);
    ~SdlTextureFactory() override;
    SdlTextureFactory(const SdlTextureFactory&) = delete;
    SdlTextureFactory& operator=(const SdlTextureFactory&) = delete;

    // Reads only the picture's header; the page has the size it states.
    std::optional<Texture> createPage(std::span<const std::uint8_t> picture, std::string& error) override;
    void releasePage(std::uint32_t id) override;

    // The pixels of a page (ARGB8888), decoded when the page holds none; nullptr for an id that is
    // not in use, or for a picture that does not decode to the size of its header, which is
    // logged once. Each call counts as a drawing of the page. The pointer holds until the next call.
    SDL_Surface* surface(std::uint32_t id);
    // A renderer drew its own copy of the page.
    void drawn(std::uint32_t id);
    // A renderer made its own copy of the page's pixels: the decoded ones go, and the page counts
    // against the budget as the renderer's until its pixels are dropped.
    void handedOver(std::uint32_t id);

    // The pages the screen shows now (ids in ascending order); when they are not those it showed
    // last, the others give up their pixels, the least recently drawn first, until theirs fit the
    // off-screen budget.
    void showing(std::span<const std::uint32_t> shown);

    // The bytes the pages' pixels take now, decoded or handed over.
    std::size_t decodedBytes() const { return m_decodedBytes; }

    Signal<std::uint32_t> pageReleased{"pageReleased"};
    Signal<std::uint32_t> pixelsDropped{"pixelsDropped"};

private:
    struct Freer {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };
    using SurfacePtr = std::unique_ptr<SDL_Surface, Freer>;

    struct Page {
        // The encoded picture, kept to decode it again; empty once it was found not to decode.
        std::vector<std::uint8_t> picture;
        SurfacePtr pixels;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        // The count of drawings when the page was last drawn.
        std::uint64_t lastDrawn = 0;
        // A renderer holds the page's pixels, which no longer stand here.
        bool handedOver = false;

        bool holdsPixels() const { return pixels || handedOver; }
        std::size_t bytes() const { return std::size_t{width} * height * 4; }
    };

    static SurfacePtr decode(const Page& page, std::string& error);
    // Drops the pixels of the pages drawn least recently, never those of the page kept, until the
    // decoded pixels fit the budget or only the kept page's are left.
    void keepWithinBudget(std::uint32_t kept);
    using Pages = std::map<std::uint32_t, Page>;
    // The page drawn least recently of those holding pixels that the predicate accepts; end() for none.
    template <typename Accepts>
    Pages::iterator leastRecentlyDrawn(Accepts accepts);
    void dropPixels(Pages::iterator page);

    std::size_t m_budgetBytes;
    std::size_t m_offScreenBudgetBytes;
    Pages m_pages;
    // The pages the screen showed when it last said, in ascending order.
    std::vector<std::uint32_t> m_shown;
    std::size_t m_decodedBytes = 0;
    std::uint64_t m_drawings = 0;
    std::uint32_t m_nextId = 1;
};

} // namespace platform
