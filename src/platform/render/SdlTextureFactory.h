// The renderer's image loader: keeps each PNG picture by page id and decodes it with SDL2_image
// into a 32-bit surface when a renderer first asks for its pixels, so that the pages loaded at
// start-up for windows not yet open cost no decoding until one of them is drawn. The texture
// store owns the pages; when it lets one go, pageReleased tells the renderers to drop theirs.
#pragma once

#include "platform/layout/TextureFactory.h"
#include "platform/signal/Signal.h"

#include <SDL.h>
#include <map>
#include <memory>
#include <vector>

namespace platform {

class SdlTextureFactory final : public TextureFactory {
public:
    SdlTextureFactory() = default;
    ~SdlTextureFactory() override;
    SdlTextureFactory(const SdlTextureFactory&) = delete;
    SdlTextureFactory& operator=(const SdlTextureFactory&) = delete;

    // Reads only the picture's header; the page has the size it states.
    std::optional<Texture> createPage(std::span<const std::uint8_t> picture, std::string& error) override;
    void releasePage(std::uint32_t id) override;

    // The pixels of a page (ARGB8888), decoded on the first call; nullptr for an id that is not in
    // use, or for a picture that does not decode to the size of its header, which is logged once.
    SDL_Surface* surface(std::uint32_t id) const;

    Signal<std::uint32_t> pageReleased{"pageReleased"};

private:
    struct Freer {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };
    using SurfacePtr = std::unique_ptr<SDL_Surface, Freer>;

    struct Page {
        // The encoded picture, until it is decoded or found not to decode.
        std::vector<std::uint8_t> picture;
        SurfacePtr pixels;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
    };

    static SurfacePtr decode(const Page& page, std::string& error);

    // Decoding fills a page in; the pages a renderer sees do not change.
    mutable std::map<std::uint32_t, Page> m_pages;
    std::uint32_t m_nextId = 1;
};

} // namespace platform
