// A texture factory that reads only the width and height from a PNG's header and keeps no
// pixels: layouts built with it have the right sizes but nothing to draw. Used where nothing is
// drawn (tests of windows, tools); each page gets a new id from 1 on.
#pragma once

#include "platform/layout/TextureFactory.h"

namespace platform {

class SizeOnlyTextureFactory final : public TextureFactory {
public:
    std::optional<Texture> createPage(std::span<const std::uint8_t> picture, std::string& error) override;
    void releasePage(std::uint32_t) override {}

private:
    std::uint32_t m_nextId = 1;
};

} // namespace platform
