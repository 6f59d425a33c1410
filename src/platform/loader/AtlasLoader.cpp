/*
 * Parses a fetched atlas file into its region list and hands out the picture as a view into the
 * bytes the base class keeps.
 */
#include "platform/loader/AtlasLoader.h"

namespace platform {

AtlasLoader::AtlasLoader(std::shared_ptr<LoaderContext> context, std::string name, std::string url,
                         std::int64_t estimatedBytes)
    : FileLoader(std::move(context), LoaderKind::Atlas, std::move(name), std::move(url), estimatedBytes) {}

std::span<const std::uint8_t> AtlasLoader::imageBytes() const {
    if (!m_atlas) {
        return {};
    }
    // The view points into the loader's own bytes, so it must not be used after an unload.
    return std::span(bytes()).subspan(m_atlas->imageOffset(), m_atlas->imageSize());
}

std::string AtlasLoader::decode() {
    std::string error;
    m_atlas = TextureAtlas::parse(bytes(), error);
    return m_atlas ? std::string() : error;
}

} // namespace platform
