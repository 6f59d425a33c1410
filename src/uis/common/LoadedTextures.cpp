/*
 * Ties an entry of the texture store to the loader it came from: the loader's bytes go in first,
 * and only an accepted entry gets a one-time removal hooked to that loader's unload.
 */
#include "uis/common/LoadedTextures.h"

#include "platform/layout/TQAssetManager.h"
#include "platform/loader/AtlasLoader.h"
#include "platform/loader/FileLoader.h"

#include <string_view>

namespace vexar {
namespace {

using Removal = void (platform::TQAssetManager::*)(std::string_view);

// The store may go before the loader; then there is nothing left to remove.
void removeOnUnload(const std::shared_ptr<platform::TQAssetManager>& assets, platform::FileLoader& loader,
                    const std::string& key, Removal removal) {
    // The callback may run long after this call, so it holds its own copy of the key and only a
    // weak pointer to the store, which it therefore does not keep alive.
    loader.onUnload().addOnce([store = std::weak_ptr<platform::TQAssetManager>(assets), key, removal] {
        if (const auto held = store.lock()) {
            (held.get()->*removal)(key);
        }
    });
}

} // namespace

bool LoadedTextures::fileTexture(const std::shared_ptr<platform::TQAssetManager>& assets,
                                 platform::FileLoader& loader, const std::string& key) {
    if (!assets->addTexture(key, loader.bytes())) {
        return false;
    }
    removeOnUnload(assets, loader, key, &platform::TQAssetManager::removeTexture);
    return true;
}

void LoadedTextures::fileUnderLoaderName(const std::shared_ptr<platform::TQAssetManager>& assets,
                                         platform::FileLoader& loader) {
    const std::string name = loader.name();
    // The tests for an atlas run in order: the cast, then the null check, then the filing, which
    // dereferences the atlas.
    if (loader.kind() == platform::LoaderKind::Texture) {
        fileTexture(assets, loader, name);
    } else if (const auto* atlas = dynamic_cast<const platform::AtlasLoader*>(&loader);
               atlas && atlas->atlas() &&
               assets->addTextureAtlas(name, *atlas->atlas(), atlas->imageBytes())) {
        removeOnUnload(assets, loader, name, &platform::TQAssetManager::removeTextureAtlas);
    }
}

} // namespace vexar
