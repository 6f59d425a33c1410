/*
 * Files decoded pages by name and answers lookups with Texture values that carry the page's id.
 * Both ways of adding decode first, so a picture that fails leaves an existing entry as it was.
 * Regions share the id of their atlas's page, so pages are released through m_textures and
 * Atlas::page, never through a region.
 */
#include "platform/layout/TQAssetManager.h"

#include "platform/loader/TextureAtlas.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace platform {
namespace {

std::string inQuotes(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

// Touching the edge is allowed: on a page 128 wide, x 96 with width 32 fits and x 97 does not.
// Adding as doubles keeps large values from wrapping around.
bool liesInside(const AtlasRegion& region, const Texture& page) {
    return static_cast<double>(region.x) + region.width <= page.width &&
           static_cast<double>(region.y) + region.height <= page.height;
}

// The atlas of that name in the list (of either constness), or its end.
template <typename Atlases> auto findNamed(Atlases& atlases, std::string_view name) {
    return std::find_if(atlases.begin(), atlases.end(),
                        [&](const auto& atlas) { return atlas.name == name; });
}

Texture regionOf(const Texture& page, const AtlasRegion& region) {
    const Rect area{static_cast<double>(region.x), static_cast<double>(region.y),
                    static_cast<double>(region.width), static_cast<double>(region.height)};
    // The region has its own width and height, but the id of the whole page and the area it covers
    // there.
    return {page.id, area.width, area.height, area};
}

} // namespace

TQAssetManager::TQAssetManager(std::shared_ptr<TextureFactory> factory) : m_factory(std::move(factory)) {}

TQAssetManager::~TQAssetManager() {
    for (const auto& [name, texture] : m_textures) {
        m_factory->releasePage(texture.id);
    }
    for (const Atlas& atlas : m_atlases) {
        m_factory->releasePage(atlas.page.id);
    }
}

std::optional<Texture> TQAssetManager::decode(std::string_view name, std::span<const std::uint8_t> picture) {
    // Refused before the factory is asked, so no page exists that would need releasing.
    if (name.empty()) {
        logWarning("texture store: refused a picture without a name");
        return std::nullopt;
    }
    std::string error;
    auto page = m_factory->createPage(picture, error);
    if (!page) {
        logWarning("texture store: cannot decode the picture of " + inQuotes(name) + ": " + error);
    }
    return page;
}

bool TQAssetManager::addTexture(const std::string& name, std::span<const std::uint8_t> picture) {
    const auto page = decode(name, picture);
    if (!page) {
        return false;
    }
    // Needed before emplace, which would keep the old entry and leave the new page without an
    // owner.
    removeTexture(name);
    m_textures.emplace(name, *page);
    return true;
}

bool TQAssetManager::addTextureAtlas(const std::string& name, const TextureAtlas& atlas,
                                     std::span<const std::uint8_t> picture) {
    const auto page = decode(name, picture);
    if (!page) {
        return false;
    }
    Atlas added{name, *page, {}};
    std::size_t outside = 0;
    for (const AtlasRegion& region : atlas.regions()) {
        if (liesInside(region, *page)) {
            // If two regions share a name, the first is kept, as emplace does not replace.
            added.regions.emplace(region.name, regionOf(*page, region));
        } else {
            ++outside;
        }
    }
    if (outside > 0) {
        logWarning("texture store: atlas " + inQuotes(name) + " left out " + std::to_string(outside) +
                   " regions reaching outside its picture");
    }
    const auto existing = findNamed(m_atlases, name);
    if (existing != m_atlases.end()) {
        // The old page's id must be released before the assignment overwrites it. Replacing in
        // place keeps the atlas's position, and so its rank when several atlases hold a region of
        // the same name.
        m_factory->releasePage(existing->page.id);
        *existing = std::move(added);
    } else {
        m_atlases.push_back(std::move(added));
    }
    return true;
}

bool TQAssetManager::addTextureAtlas(const std::string& name, std::span<const std::uint8_t> atlasFile) {
    std::string error;
    const auto atlas = TextureAtlas::parse(atlasFile, error);
    if (!atlas) {
        logWarning("texture store: atlas " + inQuotes(name) + " is damaged: " + error);
        return false;
    }
    // The picture is a view into atlasFile, not a copy.
    return addTextureAtlas(name, *atlas, atlasFile.subspan(atlas->imageOffset(), atlas->imageSize()));
}

void TQAssetManager::removeTexture(std::string_view name) {
    const auto found = m_textures.find(name);
    if (found != m_textures.end()) {
        // Comes before the erase, which destroys the entry holding the id.
        m_factory->releasePage(found->second.id);
        m_textures.erase(found);
    }
}

void TQAssetManager::removeTextureAtlas(std::string_view name) {
    const auto found = findNamed(m_atlases, name);
    if (found != m_atlases.end()) {
        m_factory->releasePage(found->page.id);
        // Later atlases move up by one and keep their order.
        m_atlases.erase(found);
    }
}

bool TQAssetManager::hasTexture(std::string_view name) const {
    return m_textures.contains(name);
}

bool TQAssetManager::hasTextureAtlas(std::string_view name) const {
    return findAtlas(name) != nullptr;
}

std::optional<Texture> TQAssetManager::getTexture(std::string_view name) const {
    // A single texture hides atlas regions of the same name; those can still be reached through
    // the overload that names the atlas.
    if (const auto found = m_textures.find(name); found != m_textures.end()) {
        return found->second;
    }
    for (const Atlas& atlas : m_atlases) {
        if (const auto region = atlas.regions.find(name); region != atlas.regions.end()) {
            return region->second;
        }
    }
    return std::nullopt;
}

std::optional<Texture> TQAssetManager::getTexture(std::string_view atlasName, std::string_view region) const {
    const Atlas* atlas = findAtlas(atlasName);
    if (atlas == nullptr) {
        return std::nullopt;
    }
    const auto found = atlas->regions.find(region);
    return found != atlas->regions.end() ? std::optional<Texture>(found->second) : std::nullopt;
}

const TQAssetManager::Atlas* TQAssetManager::findAtlas(std::string_view name) const {
    const auto found = findNamed(m_atlases, name);
    // The pointer goes into the vector, so adding or removing an atlas may invalidate it; the
    // callers here use it at once and don't keep it.
    return found != m_atlases.end() ? &*found : nullptr;
}

} // namespace platform
