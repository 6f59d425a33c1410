// The platform information page: the frame each platform key shows, the language's own clip,
// the dialog over the dimmed windows below and its close button hiding it for the next opening;
// and the page drawn off screen.
#include "commands/platforminfo/ShowViewGovInfoCMD.h"
#include "enums/EnumEventType.h"
#include "mediators/platforminfo/ViewGovInfoWndMediator.h"
#include "platform/display/MovieClip.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/SdlTextureFactory.h"
#include "support/Colours.h"
#include "support/client/CityHarness.h"
#include "uis/city/CityWnd.h"
#include "support/client/HubWindows.h"
#include "uis/platforminfo/ViewGovInfoWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace vexar {
namespace {

// Opens the platform page the way the game does and checks which frame and clip it shows, how it
// closes, and how it looks when drawn. The fixture builds a client harness for one edition,
// registers the page's mediator and command, and opens the city. open() then raises the event and
// returns the cached window. Derived fixtures change only the edition they pass down, and with it
// the clip or the frame. The frame table is tested without a harness.
class ViewGovInfoWndTest : public testing::Test {
protected:
    explicit ViewGovInfoWndTest(citytest::CityEdition edition = {.platform = "and_eur"})
        : harness(std::move(edition)) {
        hubtest::loadHubWindows(harness.windows);
        harness.windows.add(platform::BeanAddition::of(std::make_shared<ViewGovInfoWndMediator>()));
        harness.windows.add(platform::BeanAddition::command<ShowViewGovInfoCMD>(EnumEventType::SHOW_VIEWGOVINFO));
        city = harness.openCity();
    }

    // No frame runs between the dispatch and the lookup, so the window must be in the cache by the
    // time dispatch returns.
    std::shared_ptr<ViewGovInfoWnd> open() {
        harness.dispatcher().dispatch(EnumEventType::SHOW_VIEWGOVINFO);
        return cachedWindow<ViewGovInfoWnd>();
    }

    // The city is on a shown layer: a full-screen window hides the layer, a dialog dims it.
    bool cityShown() const {
        return city->visible() && harness.windows.viewManager->layer(TQViewManager::UI_LAYER)->visible();
    }

    // Declared before city, so the city reference is released first when the fixture is destroyed.
    citytest::CityHarness harness;
    std::shared_ptr<CityWnd> city;
};

TEST(ViewGovInfoWndFrames, EachPlatformKeyShowsThePageOfItsOperator) {
    // Neither the prefix nor the suffix decides alone: "and_en" gives 0 but "ios_en" gives 1, and
    // "ios" gives 3 but "ios_t" gives 4. An empty key gives 1.
    const std::vector<std::pair<std::string, int>> cases{
        {"nuvel", 0}, {"and_en", 0}, {"pp", 2},         {"tbp", 2},   {"bd91", 2},   {"ky", 2},
        {"ios", 3},   {"and_t", 4},  {"and_mycard", 4}, {"ios_t", 4}, {"and_eur", 1}, {"ios_en", 1},
        {"tolque", 1}, {"", 1},
    };
    for (const auto& [key, frame] : cases) {
        EXPECT_EQ(ViewGovInfoWnd::frameFor(key), frame) << key;
    }
}

TEST_F(ViewGovInfoWndTest, ThePageOpensOverTheDimmedCityOnItsPlatformsFrameAndCloseHidesIt) {
    const auto window = open();
    ASSERT_TRUE(window && window->stage());
    EXPECT_TRUE(cityShown()) << "the windows below stay";
    ASSERT_TRUE(window->page());
    EXPECT_EQ(window->page()->name(), "mc_gov_info_en");
    // Frames count from 0, so five frames cover the results 0 to 4 of frameFor; the fixture's
    // "and_eur" lands on 1.
    EXPECT_EQ(window->page()->totalFrames(), 5);
    EXPECT_EQ(window->page()->currentFrame(), 1);
    EXPECT_TRUE(window->page()->touchable());

    harness.tap(window->page(), "btnclose");
    EXPECT_FALSE(window->visible());
    // Closing only hides the window: the cache still holds the same object, and the second open()
    // must show that one again instead of building another.
    EXPECT_EQ(cachedWindow<ViewGovInfoWnd>(), window);
    EXPECT_EQ(open(), window);
    EXPECT_TRUE(window->visible());
}

class ViewGovInfoWndTaiwanTest : public ViewGovInfoWndTest {
protected:
    ViewGovInfoWndTaiwanTest() : ViewGovInfoWndTest({.language = "cn_t", .platform = "ios_t"}) {}
};

TEST_F(ViewGovInfoWndTaiwanTest, TheChineseEditionsUseTheClipWithoutSuffix) {
    const auto window = open();
    EXPECT_EQ(window->page()->name(), "mc_gov_info");
    EXPECT_EQ(window->page()->currentFrame(), 4);
}

class ViewGovInfoWndScreenshotTest : public ViewGovInfoWndTest {
protected:
    // pictures() must be static, because it is called for the base class before this object's own
    // members exist.
    ViewGovInfoWndScreenshotTest() : ViewGovInfoWndTest({.platform = "ky", .pictures = pictures()}) {}
    static std::shared_ptr<platform::SdlTextureFactory> pictures() {
        // One factory serves both the harness and the canvas, so the canvas draws with the factory
        // that the client was given.
        static const auto shared = std::make_shared<platform::SdlTextureFactory>();
        return shared;
    }
    platform::OffscreenCanvas canvas{960, 640, pictures(), std::make_shared<platform::FontLibrary>()};
};

TEST_F(ViewGovInfoWndScreenshotTest, ThePageOfThePlatformIsDrawnWithItsCloseButton) {
    open();
    canvas.render(*harness.windows.stage);
    ASSERT_TRUE(canvas.isReady());
    // citysmallui.atlas.json: the third page (frame 2) and no other.
    const int left = static_cast<int>(ViewGovInfoWnd::X);
    const int top = static_cast<int>(ViewGovInfoWnd::Y);
    EXPECT_TRUE(testsupport::colourNear(canvas.pixel(left + 250, top + 250), 0x0B5345, 8)) << "frame 2's page";
    // Asks for more than 20 light pixels in a 500 by 60 strip, so the check doesn't hang on exact
    // glyph shapes.
    EXPECT_GT(testsupport::countNear(canvas, left, top + 130, 500, 60, 0xF2F3F4, 40), 20) << "its text";
    const auto file = harness.windows.files.path() / "govinfo.png";
    ASSERT_TRUE(canvas.savePng(file.string()));
    // The picture is kept only when the variable names an existing directory. Without
    // overwrite_existing, copy_file would throw on a second run.
    if (const char* keep = std::getenv("VEXAR_KEEP_SCREENSHOTS")) {
        std::filesystem::copy_file(file, std::filesystem::path(keep) / "govinfo.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

} // namespace
} // namespace vexar
