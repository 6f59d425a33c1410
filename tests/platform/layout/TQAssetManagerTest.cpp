/*
 * Tests the store that files textures and atlases by name, and the factory that gives pages their
 * sizes without decoding pictures. Pictures are bare PNG headers, so a test picks any size it
 * needs. A recording factory stands between the store and the size-only one and notes each page id
 * given back, which lets the tests check page ownership: a page is released when its entry is
 * removed or replaced, or when the store ends, and is not released when an addition is refused.
 */
#include "platform/layout/TQAssetManager.h"

#include "platform/layout/SizeOnlyTextureFactory.h"
#include "platform/loader/TextureAtlas.h"
#include "support/AtlasFile.h"
#include "support/LogCapture.h"
#include "support/PngHeader.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using platform::LogLevel;
using platform::Rect;
using platform::Texture;
using platform::TQAssetManager;
using testsupport::atlasFile;
using testsupport::pngHeader;

namespace {

// Sizes from the header like the size-only factory, and a record of the pages let go.
class RecordingFactory final : public platform::TextureFactory {
public:
    // Passes straight through, so page ids and error texts are those of the size-only factory.
    std::optional<Texture> createPage(std::span<const std::uint8_t> picture, std::string& error) override {
        return m_sizes.createPage(picture, error);
    }
    // Keeps the order of the calls and any repeats, so comparing the whole list also catches a
    // page released twice.
    void releasePage(std::uint32_t id) override { released.push_back(id); }

    std::vector<std::uint32_t> released;

private:
    platform::SizeOnlyTextureFactory m_sizes;
};

// Copies by range and not as a C string, because a PNG header contains zero bytes: a width of 64
// is stored as 00 00 00 40.
std::string asText(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// A 64 x 32 atlas holding "ok" (0, 0, 20, 10) and "cancel" (20, 0, 30, 12).
std::vector<std::uint8_t> buttonsAtlas() {
    return atlasFile(R"({"regions": [{"name": "ok", "x": 0, "y": 0, "width": 20, "height": 10},
                                      {"name": "cancel", "x": 20, "y": 0, "width": 30, "height": 12}]})",
                     asText(pngHeader(64, 32)));
}

class TextureStore : public testing::Test {
protected:
    // Declared before the store, whose initializer uses it. The tests keep this pointer to read
    // the released ids while the store works with the same object.
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();
    TQAssetManager store{factory};
};

} // namespace

TEST_F(TextureStore, FilesASingleTextureByNameAtItsPicturesSize) {
    ASSERT_TRUE(store.addTexture("bg01", pngHeader(960, 640)));
    const auto texture = store.getTexture("bg01");
    ASSERT_TRUE(texture.has_value());
    EXPECT_NE(texture->id, 0u);
    // The id is taken from the result itself, so this in effect compares the size and the region,
    // which must span the whole picture.
    EXPECT_EQ(*texture, Texture::whole(texture->id, 960, 640));
    EXPECT_TRUE(store.hasTexture("bg01"));
    EXPECT_FALSE(store.getTexture("bg02").has_value());

    store.removeTexture("bg01");
    EXPECT_FALSE(store.hasTexture("bg01"));
    EXPECT_FALSE(store.getTexture("bg01").has_value());
    // The id comes from the value fetched before the removal, since the store no longer answers
    // for the name. The list must hold exactly this one id.
    EXPECT_EQ(factory->released, std::vector<std::uint32_t>{texture->id})
        << "the page is let go with its name";
}

TEST_F(TextureStore, FindsAtlasRegionsByNameAndWithinTheirAtlas) {
    ASSERT_TRUE(store.addTextureAtlas("commonui", buttonsAtlas()));
    EXPECT_TRUE(store.hasTextureAtlas("commonui"));
    const auto cancel = store.getTexture("cancel");
    ASSERT_TRUE(cancel.has_value());
    EXPECT_EQ(cancel->region, (Rect{20, 0, 30, 12}));
    EXPECT_DOUBLE_EQ(cancel->width, 30);
    EXPECT_DOUBLE_EQ(cancel->height, 12);
    // Both forms of the lookup must give an equal texture, page id included.
    EXPECT_EQ(store.getTexture("commonui", "cancel"), cancel);
    EXPECT_EQ(store.getTexture("commonui", "ok")->id, cancel->id) << "regions share the atlas's page";
    EXPECT_FALSE(store.getTexture("commonui", "help").has_value());
    // The region name exists, but only in another atlas, so a lookup within a named atlas must not
    // fall back to the rest of the store.
    EXPECT_FALSE(store.getTexture("otherui", "ok").has_value());

    store.removeTextureAtlas("commonui");
    EXPECT_FALSE(store.getTexture("cancel").has_value());
    // Two regions share the page, yet it is released once, with the atlas and not with each
    // region.
    EXPECT_EQ(factory->released, std::vector<std::uint32_t>{cancel->id});
}

TEST_F(TextureStore, TakesTheAtlasRegionsAndPictureAsTheAtlasLoaderHoldsThem) {
    const auto file = buttonsAtlas();
    std::string error;
    const auto atlas = platform::TextureAtlas::parse(file, error);
    ASSERT_TRUE(atlas.has_value()) << error;
    // A view into the file's bytes, not a copy, so the file has to stay alive until the atlas has
    // been added.
    const auto picture = std::span(file).subspan(atlas->imageOffset(), atlas->imageSize());
    ASSERT_TRUE(store.addTextureAtlas("commonui", *atlas, picture));
    EXPECT_EQ(store.getTexture("commonui", "ok")->region, (Rect{0, 0, 20, 10}));
}

TEST_F(TextureStore, SingleTexturesComeBeforeRegionsAndEarlierAtlasesBeforeLaterOnes) {
    ASSERT_TRUE(store.addTextureAtlas("first", buttonsAtlas()));
    ASSERT_TRUE(store.addTextureAtlas("second", buttonsAtlas()));
    // Both atlases hold the same regions at the same places, so only the page id tells which one
    // answered.
    const auto first = store.getTexture("first", "ok");
    EXPECT_EQ(store.getTexture("ok"), first);

    // The single texture is 8 wide and the region of the same name 20, so the width shows which
    // one was found.
    ASSERT_TRUE(store.addTexture("ok", pngHeader(8, 8)));
    EXPECT_DOUBLE_EQ(store.getTexture("ok")->width, 8) << "the texture of its own name wins";

    // Replacing the first atlas keeps its place in the order.
    ASSERT_TRUE(store.addTextureAtlas("first", buttonsAtlas()));
    // The single texture has to go first, as it would hide the atlases from the lookup below.
    store.removeTexture("ok");
    // Had the replaced atlas moved to the end, "second" would answer here with a different page
    // id.
    EXPECT_EQ(store.getTexture("ok"), store.getTexture("first", "ok"));
    EXPECT_NE(store.getTexture("ok"), first) << "the new page replaced the old one";
}

TEST_F(TextureStore, ReplacingAnEntryLetsGoOfItsOldPage) {
    ASSERT_TRUE(store.addTexture("icon", pngHeader(10, 10)));
    // Read before the replacement, because afterwards the name leads to the new page.
    const auto old = store.getTexture("icon")->id;
    ASSERT_TRUE(store.addTexture("icon", pngHeader(20, 20)));
    EXPECT_DOUBLE_EQ(store.getTexture("icon")->width, 20);
    // Only the old page is listed; the new one is still held under the name.
    EXPECT_EQ(factory->released, std::vector<std::uint32_t>{old});
}

TEST_F(TextureStore, RefusesWhatItCannotDecodeAndKeepsWhatItHad) {
    ASSERT_TRUE(store.addTexture("icon", pngHeader(10, 10)));
    ASSERT_TRUE(store.addTextureAtlas("commonui", buttonsAtlas()));
    const auto icon = store.getTexture("icon");
    const auto ok = store.getTexture("ok");
    // A GIF signature: bytes that are there but do not begin like a PNG.
    const std::vector<std::uint8_t> notAPicture{'G', 'I', 'F', '8', '9', 'a'};

    struct Case {
        const char* what;
        bool added;
    };
    // The calls run while this table is being filled, in the order written, so all five refusals
    // have happened before the first check. Three of them use names already filed, which makes
    // them failed replacements.
    const Case cases[] = {
        {"a picture that is no PNG", store.addTexture("icon", notAPicture)},
        {"a texture without a name", store.addTexture("", pngHeader(4, 4))},
        {"an atlas whose picture is no PNG",
         store.addTextureAtlas("commonui", atlasFile(R"({"regions": []})", "GIF89a"))},
        {"a damaged atlas file",
         store.addTextureAtlas("commonui", atlasFile(R"({"regions": []})", "x", 999))},
        {"an atlas without a name", store.addTextureAtlas("", buttonsAtlas())},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.added) << c.what;
    }
    EXPECT_EQ(store.getTexture("icon"), icon);
    // The whole texture is compared, id included, so the atlas must still be on its first page
    // after two failed replacements.
    EXPECT_EQ(store.getTexture("ok"), ok);
    EXPECT_FALSE(store.hasTexture(""));
    // A refused replacement must not release the page it would have replaced.
    EXPECT_TRUE(factory->released.empty());
}

TEST_F(TextureStore, ReportsEachRefusalWithTheName) {
    testsupport::LogCapture log;
    EXPECT_FALSE(store.addTexture("bg01", {}));
    // Searched for with its quotes, so the message has to name the entry and not merely contain
    // similar letters.
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"bg01\""));
    EXPECT_FALSE(store.addTextureAtlas("fightui", atlasFile("[]", "x")));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"fightui\""));
}

TEST_F(TextureStore, LeavesOutRegionsReachingOutsideThePicture) {
    testsupport::LogCapture log;
    // The picture is 16 x 16. "inside" ends exactly at 16 and is kept, as touching the edge is
    // allowed. "wide" reaches 10 + 7 = 17 across and "low" 15 + 2 = 17 down, one pixel too far
    // each.
    const auto file = atlasFile(R"({"regions": [{"name": "inside", "x": 0, "y": 0, "width": 16, "height": 16},
                                                {"name": "wide", "x": 10, "y": 0, "width": 7, "height": 4},
                                                {"name": "low", "x": 0, "y": 15, "width": 1, "height": 2}]})",
                                asText(pngHeader(16, 16)));
    // Bad regions do not refuse the atlas: it is added with those that fit, and one warning gives
    // the number left out.
    ASSERT_TRUE(store.addTextureAtlas("small", file));
    EXPECT_TRUE(store.getTexture("inside").has_value());
    EXPECT_FALSE(store.getTexture("wide").has_value());
    EXPECT_FALSE(store.getTexture("low").has_value());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "left out 2 regions"));
}

TEST_F(TextureStore, RemovingUnknownNamesChangesNothing) {
    ASSERT_TRUE(store.addTexture("icon", pngHeader(10, 10)));
    store.removeTexture("other");
    // "icon" is filed as a single texture, so removing an atlas of that name must not touch it.
    store.removeTextureAtlas("icon");
    EXPECT_TRUE(store.hasTexture("icon"));
    EXPECT_TRUE(factory->released.empty());
}

TEST(TextureStoreLifetime, LetsGoOfEveryPageWhenItEnds) {
    // Held by the test as well, so the record can still be read after the store is gone.
    auto factory = std::make_shared<RecordingFactory>();
    std::vector<std::uint32_t> pages;
    {
        TQAssetManager store(factory);
        ASSERT_TRUE(store.addTexture("a", pngHeader(1, 1)));
        ASSERT_TRUE(store.addTextureAtlas("b", buttonsAtlas()));
        // Two pages are expected for three names, since "ok" and "cancel" share the atlas's page.
        // The ids are fetched now because the store ends with this block.
        pages = {store.getTexture("a")->id, store.getTexture("b", "ok")->id};
    }
    // Both lists are sorted because the order in which the store releases its pages is not part of
    // the check.
    std::sort(factory->released.begin(), factory->released.end());
    std::sort(pages.begin(), pages.end());
    EXPECT_EQ(factory->released, pages);
}

TEST(SizeOnlyTextureFactory, ReadsTheSizeFromThePngHeaderAndGivesEachPageItsOwnId) {
    platform::SizeOnlyTextureFactory factory;
    std::string error;
    const auto first = factory.createPage(pngHeader(300, 200), error);
    const auto second = factory.createPage(pngHeader(1, 1), error);
    ASSERT_TRUE(first && second) << error;
    EXPECT_EQ(*first, Texture::whole(first->id, 300, 200));
    // Zero is not given out as a page id.
    EXPECT_NE(first->id, 0u);
    EXPECT_NE(first->id, second->id);
}

TEST(SizeOnlyTextureFactory, RefusesWhatIsNoPng) {
    auto truncated = pngHeader(4, 4);
    // In a PNG the width takes bytes 16 to 19 and the height bytes 20 to 23, so 20 bytes stop just
    // before the height.
    truncated.resize(20);
    auto otherChunk = pngHeader(4, 4);
    // Byte 12 is the first letter of the first chunk's type, which turns IHDR into XHDR while the
    // signature and the size stay intact.
    otherChunk[12] = 'X';
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // 0x80000000 is 2147483648, one more than the largest value that fits in 31 bits.
    const Case cases[] = {
        {"nothing", {}},
        {"a cut header", truncated},
        {"no header chunk first", otherChunk},
        {"no width", pngHeader(0, 4)},
        {"no height", pngHeader(4, 0)},
        {"a width beyond 31 bits", pngHeader(0x80000000u, 4)},
    };
    platform::SizeOnlyTextureFactory factory;
    for (const Case& c : cases) {
        // A new string for every case, so a message left by an earlier refusal cannot satisfy the
        // check that this one gave a reason.
        std::string error;
        EXPECT_FALSE(factory.createPage(c.bytes, error).has_value()) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}
