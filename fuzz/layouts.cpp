// Layout files as the client's layout library builds windows from them: the input is the file;
// every symbol it declares is built in the kind it declares, over the texture store holding the
// sample atlases, with the UI kit's components, and its clips are played for a few frames.
#include "platform/anim/Juggler.h"
#include "platform/layout/ComponentRegistry.h"
#include "platform/layout/LayoutReader.h"
#include "platform/layout/SizeOnlyTextureFactory.h"
#include "platform/layout/TQAssetManager.h"
#include "platform/ui/KitComponents.h"
#include "support/ContentFiles.h"
#include "support/FuzzInput.h"
#include "uis/common/MySwf.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The store with every atlas the build packed from the sample content, filed by file name.
std::shared_ptr<platform::TQAssetManager> sampleTextures() {
    auto store =
        std::make_shared<platform::TQAssetManager>(std::make_shared<platform::SizeOnlyTextureFactory>());
    for (const auto& entry :
         std::filesystem::directory_iterator(testsupport::generatedContentPath("layouts"))) {
        if (entry.path().extension() == ".xatf") {
            store->addTextureAtlas(entry.path().stem().string(), testsupport::readBytes(entry.path()));
        }
    }
    return store;
}

void playClip(platform::MovieClip& clip, platform::Juggler& juggler) {
    clip.play();
    for (int frame = 0; frame < 8; ++frame) {
        juggler.advanceTime(1.0 / 12);
    }
    clip.stop();
}

void buildAs(platform::LayoutSymbolKind kind, const std::string& name, vexar::MySwf& library,
             platform::Juggler& juggler) {
    switch (kind) {
    case platform::LayoutSymbolKind::Sprite:
        library.createSprite(name);
        break;
    case platform::LayoutSymbolKind::Button:
        library.createButton(name);
        break;
    case platform::LayoutSymbolKind::Image:
        library.createImage(name);
        break;
    case platform::LayoutSymbolKind::Scale9:
        library.createS9Image(name);
        break;
    case platform::LayoutSymbolKind::MovieClip:
        playClip(*library.createMovieClip(name), juggler);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vexarfuzz::quietLogs();
    platform::registerKitComponents(*platform::ComponentRegistry::shared());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto textures = sampleTextures();
    const vexarfuzz::Input content(data, size);
    std::vector<std::string> problems;
    const auto document = platform::LayoutReader::read(content, problems);
    if (!document) {
        return 0;
    }
    platform::Juggler juggler;
    vexar::MySwf library(content, textures, juggler);
    for (const auto& [name, symbol] : document->symbols) {
        buildAs(symbol.kind, name, library, juggler);
    }
    return 0;
}
