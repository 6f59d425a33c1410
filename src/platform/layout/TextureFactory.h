// Turns encoded pictures (PNG) into texture pages for the texture store. The renderer's
// implementation decodes the pixels with SDL2_image when a page is first drawn;
// SizeOnlyTextureFactory reads only the size, for the tests and the tools that lay out windows
// without drawing them.
#pragma once

#include "platform/display/Texture.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform {

class TextureFactory {
public:
    virtual ~TextureFactory() = default;

    // A new page holding the whole picture, or nothing with the reason in error.
    virtual std::optional<Texture> createPage(std::span<const std::uint8_t> picture, std::string& error) = 0;
    // The page is no longer drawn; its id may not be used again.
    virtual void releasePage(std::uint32_t id) = 0;
};

} // namespace platform
