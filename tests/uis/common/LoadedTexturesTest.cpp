/*
 * Checks that a loaded picture is filed in the asset store under a key, and that unloading its
 * loader takes out that entry and no other. The fixture writes a picture and a damaged file into a
 * temporary folder and polls the queue until a loader has completed; only then do the tests pass
 * it to LoadedTextures.
 */
#include "uis/common/LoadedTextures.h"

#include "platform/layout/SizeOnlyTextureFactory.h"
#include "platform/layout/TQAssetManager.h"
#include "platform/loader/FileLoader.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/loader/LocalFiles.h"
#include "support/PngHeader.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using vexar::LoadedTextures;

class LoadedTexturesTest : public testing::Test {
protected:
    LoadedTexturesTest() {
        files.write("pic.png", testsupport::pngHeader(4, 4));
        files.write("damaged.png", "not a picture");
    }

    // A loader of the file, loaded to completion.
    std::shared_ptr<platform::FileLoader> loaded(const std::string& name, const std::string& file,
                                                 platform::LoaderKind kind = platform::LoaderKind::Texture) {
        auto loader = loaders.createLoader(kind, name, file);
        loader->load();
        // The limit of ten polls turns a load that never completes into a failed expectation
        // instead of an endless loop.
        for (int poll = 0; poll < 10 && loader->status() != platform::LoaderStatus::Completed; ++poll) {
            loaders.poll();
        }
        EXPECT_EQ(loader->status(), platform::LoaderStatus::Completed) << file;
        return loader;
    }

    // Declared before the queue, whose initialiser takes the folder's path; the folder is also
    // destroyed after it.
    testsupport::TempFolder files;
    platform::LoaderQueue loaders{nullptr, platform::LocalFiles(files.path())};
    std::shared_ptr<platform::TQAssetManager> assets =
        std::make_shared<platform::TQAssetManager>(std::make_shared<platform::SizeOnlyTextureFactory>());
};

TEST_F(LoadedTexturesTest, ATextureStaysFiledUnderItsKeyUntilItsLoaderIsUnloaded) {
    const auto loader = loaded("pic", "pic.png");
    ASSERT_TRUE(LoadedTextures::fileTexture(assets, *loader, "icongroup:pic"));
    EXPECT_TRUE(assets->hasTexture("icongroup:pic"));

    loader->unload();
    EXPECT_FALSE(assets->hasTexture("icongroup:pic"));
}

// The earlier entry belongs to the loader that filed it, and leaves only with that one.
TEST_F(LoadedTexturesTest, APictureThatCannotBeDecodedLeavesTheEntryOfItsKeyToItsOwner) {
    const auto owner = loaded("pic", "pic.png");
    const auto damaged = loaded("damaged", "damaged.png");
    ASSERT_TRUE(LoadedTextures::fileTexture(assets, *owner, "bg"));

    // The damaged file loads completely and fails only when it is decoded. Since nothing was filed
    // for this loader, its unloading must not touch the key it asked for.
    EXPECT_FALSE(LoadedTextures::fileTexture(assets, *damaged, "bg"));
    damaged->unload();
    EXPECT_TRUE(assets->hasTexture("bg"));

    owner->unload();
    EXPECT_FALSE(assets->hasTexture("bg"));
}

TEST_F(LoadedTexturesTest, OnlyPicturesAreFiledUnderTheLoadersName) {
    const auto picture = loaded("pic", "pic.png");
    // The same file as the picture, loaded as plain data, so only the kind of loader can make the
    // difference.
    const auto data = loaded("data", "pic.png", platform::LoaderKind::Binary);

    LoadedTextures::fileUnderLoaderName(assets, *picture);
    LoadedTextures::fileUnderLoaderName(assets, *data);
    EXPECT_TRUE(assets->hasTexture("pic"));
    EXPECT_FALSE(assets->hasTexture("data"));
}

// A loader does not keep the store alive; unloaded after the store went, it has nothing to do.
TEST_F(LoadedTexturesTest, ALoaderDoesNotHoldTheStore) {
    const auto loader = loaded("pic", "pic.png");
    ASSERT_TRUE(LoadedTextures::fileTexture(assets, *loader, "pic"));
    const std::weak_ptr<platform::TQAssetManager> store = assets;
    // This was the only owning pointer of the test, so the store goes now unless the loader holds
    // on to it.
    assets.reset();
    EXPECT_TRUE(store.expired());
    loader->unload();
    EXPECT_EQ(loader->status(), platform::LoaderStatus::Ready);
}

} // namespace
