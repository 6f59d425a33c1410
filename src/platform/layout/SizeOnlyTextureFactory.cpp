/*
 * Makes a texture page from a PNG's stated size alone; a refused header passes its reason on in
 * error and uses up no id.
 */
#include "platform/layout/SizeOnlyTextureFactory.h"

#include "platform/layout/PngSize.h"

namespace platform {

std::optional<Texture> SizeOnlyTextureFactory::createPage(std::span<const std::uint8_t> picture,
                                                          std::string& error) {
    const std::optional<PngSize> size = readPngSize(picture, error);
    if (!size) {
        return std::nullopt;
    }
    return Texture::whole(m_nextId++, static_cast<double>(size->width), static_cast<double>(size->height));
}

} // namespace platform
