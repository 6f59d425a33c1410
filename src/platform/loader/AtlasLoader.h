// A loader of an atlas file (see TextureAtlas): keeps the bytes and the parsed region list;
// the picture's pixels are decoded by the renderer. A damaged file fails the load.
#pragma once

#include "platform/loader/FileLoader.h"
#include "platform/loader/TextureAtlas.h"

#include <optional>
#include <span>

namespace platform {

class AtlasLoader final : public FileLoader {
public:
    AtlasLoader(std::shared_ptr<LoaderContext> context, std::string name, std::string url,
                std::int64_t estimatedBytes);

    // nullptr until completed.
    const TextureAtlas* atlas() const { return m_atlas ? &*m_atlas : nullptr; }
    // The picture's bytes inside the file; empty until completed.
    std::span<const std::uint8_t> imageBytes() const;

protected:
    std::string decode() override;
    void dropDecoded() override { m_atlas.reset(); }

private:
    std::optional<TextureAtlas> m_atlas;
};

} // namespace platform
