// The renderer's image loader: decodes PNG pictures with SDL2_image into 32-bit surfaces and
// keeps them by page id for the renderers, which make their own textures from them. The texture
// store owns the pages; when it lets one go, pageReleased tells the renderers to drop theirs.
#pragma once

#include "platform/layout/TextureFactory.h"
#include "platform/signal/Signal.h"

#include <SDL.h>
#include <map>
#include <memory>

namespace platform {

class SdlTextureFactory final : public TextureFactory {
public:
    SdlTextureFactory() = default;
    ~SdlTextureFactory() override;
    SdlTextureFactory(const SdlTextureFactory&) = delete;
    SdlTextureFactory& operator=(const SdlTextureFactory&) = delete;

    std::optional<Texture> createPage(std::span<const std::uint8_t> picture, std::string& error) override;
    void releasePage(std::uint32_t id) override;

    // The pixels of a page (ARGB8888), or nullptr for an id that is not in use.
    SDL_Surface* surface(std::uint32_t id) const;

    Signal<std::uint32_t> pageReleased{"pageReleased"};

private:
    struct Freer {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };

    std::map<std::uint32_t, std::unique_ptr<SDL_Surface, Freer>> m_pages;
    std::uint32_t m_nextId = 1;
};

} // namespace platform
