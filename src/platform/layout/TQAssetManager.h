// The shared texture store: single textures and texture atlases filed by name, as the loader
// groups register them when their files complete and remove them when they are unloaded.
// Layouts and icons find their pictures here. The store owns the pages it makes: the factory
// decodes each picture once, and removing or replacing an entry releases its page.
//
// Textures and atlases have separate names. A texture is found by its own name, or as a region
// of an atlas: getTexture looks at the single textures first, then at the atlases in the order
// they were added.
#pragma once

#include "platform/display/Texture.h"
#include "platform/layout/TextureFactory.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TextureAtlas;

class TQAssetManager {
public:
    explicit TQAssetManager(std::shared_ptr<TextureFactory> factory);
    ~TQAssetManager();
    TQAssetManager(const TQAssetManager&) = delete;
    TQAssetManager& operator=(const TQAssetManager&) = delete;

    // Each decodes the picture and files it under the name, in place of an entry of that name.
    // A picture that cannot be decoded, or an empty name, is logged and adds nothing: false.
    bool addTexture(const std::string& name, std::span<const std::uint8_t> picture);
    // The region list and picture of an atlas file (what an AtlasLoader holds). Regions that
    // reach outside the picture are left out with a warning.
    bool addTextureAtlas(const std::string& name, const TextureAtlas& atlas,
                         std::span<const std::uint8_t> picture);
    // A whole atlas file (see TextureAtlas); a damaged one is logged and adds nothing.
    bool addTextureAtlas(const std::string& name, std::span<const std::uint8_t> atlasFile);

    // A name that is not filed is left alone.
    void removeTexture(std::string_view name);
    void removeTextureAtlas(std::string_view name);

    bool hasTexture(std::string_view name) const;
    bool hasTextureAtlas(std::string_view name) const;
    // The single texture of that name, else the first atlas region of that name.
    std::optional<Texture> getTexture(std::string_view name) const;
    // The region of that name in that atlas.
    std::optional<Texture> getTexture(std::string_view atlas, std::string_view region) const;

private:
    struct Atlas {
        std::string name;
        Texture page;
        std::map<std::string, Texture, std::less<>> regions;
    };

    std::optional<Texture> decode(std::string_view name, std::span<const std::uint8_t> picture);
    const Atlas* findAtlas(std::string_view name) const;

    std::shared_ptr<TextureFactory> m_factory;
    std::map<std::string, Texture, std::less<>> m_textures;
    // In the order added, which decides between atlases holding regions of the same name.
    std::vector<Atlas> m_atlases;
};

} // namespace platform
