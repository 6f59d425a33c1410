#include "platform/render/SdlTextureFactory.h"

#include "platform/display/DisplayRevision.h"

#include <SDL_image.h>
#include <limits>

namespace platform {

SdlTextureFactory::~SdlTextureFactory() = default;

std::optional<Texture> SdlTextureFactory::createPage(std::span<const std::uint8_t> picture,
                                                     std::string& error) {
    if (picture.empty() || picture.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "no picture";
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(picture.data(), static_cast<int>(picture.size()));
    SDL_Surface* decoded = stream != nullptr ? IMG_LoadTyped_RW(stream, 1, "PNG") : nullptr;
    if (decoded == nullptr) {
        error = std::string("not a readable PNG picture: ") + IMG_GetError();
        return std::nullopt;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (converted == nullptr) {
        error = std::string("cannot convert the picture: ") + SDL_GetError();
        return std::nullopt;
    }
    const std::uint32_t id = m_nextId++;
    m_pages.emplace(id, converted);
    return Texture::whole(id, converted->w, converted->h);
}

void SdlTextureFactory::releasePage(std::uint32_t id) {
    if (m_pages.erase(id) > 0) {
        pageReleased.dispatch(id);
        DisplayRevision::advance();
    }
}

SDL_Surface* SdlTextureFactory::surface(std::uint32_t id) const {
    const auto found = m_pages.find(id);
    return found != m_pages.end() ? found->second.get() : nullptr;
}

} // namespace platform
