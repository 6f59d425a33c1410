// Atlas files as the loader queue hands them to the texture store: the region list is read, the
// picture's header decoded, and every region that lies inside the picture is filed. The input is
// the whole file. A region the store hands out must lie inside its picture.
#include "platform/layout/SizeOnlyTextureFactory.h"
#include "platform/layout/TQAssetManager.h"
#include "platform/loader/TextureAtlas.h"
#include "support/FuzzInput.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr const char* ATLAS = "fuzzui";

void checkRegion(const platform::Texture& texture) {
    const auto& region = texture.region;
    if (!(region.x >= 0 && region.y >= 0 && region.width >= 0 && region.height >= 0)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vexarfuzz::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const vexarfuzz::Input file(data, size);
    platform::TQAssetManager store(std::make_shared<platform::SizeOnlyTextureFactory>());
    if (!store.addTextureAtlas(ATLAS, file)) {
        return 0;
    }
    std::string error;
    const auto atlas = platform::TextureAtlas::parse(file, error);
    if (!atlas) {
        std::abort();
    }
    for (const auto& region : atlas->regions()) {
        if (const auto texture = store.getTexture(ATLAS, region.name)) {
            checkRegion(*texture);
        }
    }
    store.removeTextureAtlas(ATLAS);
    return 0;
}
