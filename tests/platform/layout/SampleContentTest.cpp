/*
 * Checks that content layouts build into the display objects expected of them, with the right
 * symbol kinds, named children, frame counts and sizes. Each test goes through load(), which files
 * a packed atlas in the shared store and then makes a library from the layout's JSON over that
 * same store. GoogleTest makes a fresh fixture for every test, so no atlas carries over from one
 * layout to the next. Two of the tests start capturing the log before they load anything, so a
 * warning raised while loading or building fails them too.
 */
#include "platform/anim/Juggler.h"
#include "platform/layout/LayoutLibrary.h"
#include "platform/layout/SizeOnlyTextureFactory.h"
#include "platform/layout/TQAssetManager.h"
#include "support/ChildPath.h"
#include "support/ContentFiles.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using platform::LayoutLibrary;
using platform::LayoutSymbolKind;
using testsupport::childAt;

namespace {

// The layouts of content/layouts over their packed atlases, with sizes only.
class SampleContent : public testing::Test {
protected:
    platform::Juggler juggler;
    // Shared between the fixture and the libraries made by load(), which look in it for the atlas
    // filed just before.
    std::shared_ptr<platform::TQAssetManager> store =
        std::make_shared<platform::TQAssetManager>(std::make_shared<platform::SizeOnlyTextureFactory>());

    // The layout and its atlas have separate names because the files do, as in "commonlayout" over
    // "commonui". The atlas is read from the generated content and the JSON from the content
    // itself.
    std::unique_ptr<LayoutLibrary> load(const std::string& layout, const std::string& atlas) {
        // An EXPECT and not an ASSERT, since a fatal assertion returns without a value and cannot
        // stand in a function that returns one. After a failure the library is therefore still
        // made, and the tests check isLoaded() where they need to stop.
        EXPECT_TRUE(store->addTextureAtlas(
            atlas, testsupport::readBytes(testsupport::generatedContentPath("layouts/" + atlas + ".xatf"))));
        return std::make_unique<LayoutLibrary>(
            testsupport::readBytes(testsupport::contentPath("layouts/" + layout + ".json")), store, juggler);
    }
};

} // namespace

TEST_F(SampleContent, TheCommonLayoutHoldsWhatTheWindowsBuildFromIt) {
    // Captured from before load(), so that the count further down covers loading as well as
    // building.
    testsupport::LogCapture log;
    const auto common = load("commonlayout", "commonui");
    // Everything below builds from this library, so the test stops here when the layout did not
    // load.
    ASSERT_TRUE(common->isLoaded());
    EXPECT_DOUBLE_EQ(common->framesPerSecond(), 30);
    const struct {
        const char* symbol;
        LayoutSymbolKind kind;
        // Children that must be found in the built object. An empty list asks only for the right
        // kind and a build without warnings.
        std::vector<const char*> paths;
    } symbols[] = {
        {"img_common_bg", LayoutSymbolKind::Image, {}},
        {"img_return_bg", LayoutSymbolKind::Image, {}},
        {"img_blank", LayoutSymbolKind::Image, {}},
        {"img_crisp", LayoutSymbolKind::Image, {}},
        {"img_upgrade", LayoutSymbolKind::Image, {}},
        {"img_prev_min", LayoutSymbolKind::Image, {}},
        {"btn_close", LayoutSymbolKind::Button, {}},
        {"btn_return", LayoutSymbolKind::Button, {}},
        {"btn_return_en", LayoutSymbolKind::Button, {}},
        {"btn_return_de", LayoutSymbolKind::Button, {}},
        {"btn_return_es", LayoutSymbolKind::Button, {}},
        {"btn_help", LayoutSymbolKind::Button, {}},
        {"btn_blue", LayoutSymbolKind::Button, {}},
        {"btn_pink", LayoutSymbolKind::Button, {}},
        {"spr_tabbtn_normal", LayoutSymbolKind::Sprite, {"txtname"}},
        {"spr_tabbtn_disable", LayoutSymbolKind::Sprite, {"txtname"}},
        {"s9_alert_bg", LayoutSymbolKind::Scale9, {}},
        {"spr_wait", LayoutSymbolKind::Sprite, {}},
        {"spr_loading", LayoutSymbolKind::Sprite, {"progress"}},
        {"spr_gold", LayoutSymbolKind::Sprite, {"txtnum"}},
        {"spr_silver", LayoutSymbolKind::Sprite, {"txtnum"}},
        {"mc_sysinfo", LayoutSymbolKind::MovieClip, {"txt"}},
        {"spr_pagecount", LayoutSymbolKind::Sprite, {"txtpage"}},
        {"mc_num", LayoutSymbolKind::MovieClip, {}},
        {"mc_blue_num", LayoutSymbolKind::MovieClip, {}},
        {"spr_shu_quality", LayoutSymbolKind::Sprite, {"mc_left", "mc_right"}},
        {"spr_gift", LayoutSymbolKind::Sprite, {"txtTitle"}},
        {"spr_gift_item", LayoutSymbolKind::Sprite, {"txtName", "txtCount"}},
        {"spr_gift_item_en", LayoutSymbolKind::Sprite, {"txtName", "txtCount"}},
        {"spr_gift_item_de", LayoutSymbolKind::Sprite, {"txtName", "txtCount"}},
        {"spr_gift_item_es", LayoutSymbolKind::Sprite, {"txtName", "txtCount"}},
    };
    for (const auto& entry : symbols) {
        EXPECT_EQ(common->symbolKind(entry.symbol), entry.kind) << entry.symbol;
        // Built even when there are no paths to look up, because building is what would log a
        // missing symbol or texture.
        const auto built = common->createDisplayObject(entry.symbol);
        for (const char* path : entry.paths) {
            EXPECT_TRUE(childAt(built, path)) << entry.symbol << "." << path;
        }
    }
    // Counted after the loop, so one check covers all the symbols in the table.
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 0u) << "every symbol and texture is there";

    // The label must be a real text field in the up skin: the cast gives null for a child of
    // another type, and that fails the check.
    for (const char* button : {"btn_blue", "btn_pink"}) {
        const auto built = common->createButton(button);
        EXPECT_TRUE(std::dynamic_pointer_cast<platform::TextField>(childAt(built->upSkin(), "txtname")))
            << button;
        // The down skin is tested first, so a button without one fails here before its children
        // are looked up. Its label need only exist, whatever its type.
        EXPECT_TRUE(built->downSkin() && childAt(built->downSkin(), "txtname")) << button;
    }
    EXPECT_TRUE(
        std::dynamic_pointer_cast<platform::Image>(childAt(common->createSprite("spr_loading"), "progress")));
    for (const char* digits : {"mc_num", "mc_blue_num"}) {
        EXPECT_EQ(common->createMovieClip(digits)->totalFrames(), 10)
            << digits << ": the frames 0 to 9 show the digits";
    }
    EXPECT_FALSE(common->createMovieClip("mc_sysinfo")->loop()) << "a toast plays once";
    // The background covers the wide design once the window frame scales it by 1.109.
    const auto background = common->createImage("img_common_bg");
    // The tolerance of 1 applies after scaling. A width of 1024 gives 1135.6 and passes, and so
    // does 1025 with 1136.7.
    EXPECT_NEAR(background->width() * 1.109, 1136, 1);
    // Height leaves less room: 577 gives 639.9 and passes, while 576 gives 638.8 and 578 gives
    // just over 641, which both fail.
    EXPECT_NEAR(background->height() * 1.109, 640, 1);
}

TEST_F(SampleContent, TheMinesBackgroundCoversTheWideDesignAsTheCommonOneDoes) {
    // Only the mine atlas is in the store here, so the background has to come from it without help
    // from the common one.
    const auto mines = load("minelayout", "mineui");
    const auto background = mines->createImage("img_mine_bg");
    EXPECT_NEAR(background->width() * 1.109, 1136, 1) << "the window frame scales every background by 1.109";
    EXPECT_NEAR(background->height() * 1.109, 640, 1);
}

TEST_F(SampleContent, TheSampleLayoutBuildsWithoutAWarning) {
    testsupport::LogCapture log;
    const auto sample = load("sample", "sampleui");
    ASSERT_TRUE(sample->isLoaded());
    const auto sprite = sample->createSprite("spr_sample");
    // Looked up by name directly under the sprite, so a child that was renamed or moved into a
    // nested sprite fails with its name in the message.
    for (const char* child : {"red", "green", "blue", "dot", "mist", "panel", "lamp", "btnok", "txtlabel"}) {
        EXPECT_TRUE(sprite->getChildByName(child)) << child;
    }
    // Covers loading the layout and building the one sprite, as the capture began before both.
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 0u);
}
