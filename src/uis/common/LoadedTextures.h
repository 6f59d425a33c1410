// Loaded pictures in the shared texture store for as long as their loaders hold them: the
// resource-group loader files every texture and atlas of a group under its loader's name, the
// icons file their pictures under keys of their own. An entry leaves the store when its loader
// is unloaded, so that nothing is drawn from a file the loader queue has let go of.
#pragma once

#include <memory>
#include <string>

namespace platform {
class FileLoader;
class TQAssetManager;
} // namespace platform

namespace vexar {

class LoadedTextures {
public:
    LoadedTextures() = delete;

    // Files the completed loader's picture as a texture under the key, in place of an entry of
    // that key. False when the picture cannot be decoded: nothing is filed or removed later.
    static bool fileTexture(const std::shared_ptr<platform::TQAssetManager>& assets,
                            platform::FileLoader& loader, const std::string& key);
    // Files a completed texture loader's picture, or an atlas loader's atlas, under the loader's
    // name. Other files (layouts, sounds, data) are not pictures and are left out.
    static void fileUnderLoaderName(const std::shared_ptr<platform::TQAssetManager>& assets,
                                    platform::FileLoader& loader);
};

} // namespace vexar
