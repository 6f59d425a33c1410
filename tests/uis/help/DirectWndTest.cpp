// The help pages over the city: the topic opened by id gets the one selection mark and its page
// alone in the pane, reopening keeps the window and the pages built, a tap selects the tapped
// row, an id no topic has opens the first topic; and the window drawn off screen.
#include "commands/help/ShowDirectCMD.h"
#include "configs/DirectConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "mediators/help/DirectWndMediator.h"
#include "models/vo/DirectVO.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/SdlTextureFactory.h"
#include "platform/ui/ScrollContainer.h"
#include "support/Colours.h"
#include "support/client/CityHarness.h"
#include "uis/city/CityWnd.h"
#include "uis/help/DirectWnd.h"
#include "support/client/HubWindows.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace vexar {
namespace {

// The ids run from 1 in table order, so here the topic with id n stands in row n - 1.
constexpr const char* FIVE_TOPICS = R"(<errors>
  <error id="1" enName="Getting started"/>
  <error id="2" enName="Mech detail"/>
  <error id="3" enName="Pilot strengthening"/>
  <error id="4" enName="Evolution chamber"/>
  <error id="5" enName="Arena"/>
</errors>)";

// Builds the city with the help window's config, mediator and command, and opens the window by the
// event the game uses. The marks are read from the topic records and the page from the pane, so
// the tests see both halves of a selection.
class DirectWndTest : public testing::Test {
protected:
    // The table and the edition are parameters, so the derived fixtures can bring their own topics
    // or real pictures while the rest of the setting-up stays the same.
    explicit DirectWndTest(std::string_view topics = FIVE_TOPICS, citytest::CityEdition edition = {})
        : harness(std::move(edition)) {
        hubtest::loadHubWindows(harness.windows);
        // The topics are in place before the config that reads them is added, and the city opens
        // last, over the finished set of beans.
        harness.tables->put(DirectConfig::LOADER, topics);
        harness.windows.add(platform::BeanAddition::of(std::make_shared<DirectConfig>()));
        harness.windows.add(platform::BeanAddition::of(std::make_shared<DirectWndMediator>()));
        harness.windows.add(platform::BeanAddition::command<ShowDirectCMD>(EnumEventType::SHOW_DIRECT));
        city = harness.openCity();
    }

    std::shared_ptr<DirectWnd> open(std::int32_t id) {
        // The dispatch runs the command; the window is then fetched from the cache, so the result
        // is the same object for as long as the cache keeps it.
        harness.dispatcher().dispatch(EnumEventType::SHOW_DIRECT, id);
        return cachedWindow<DirectWnd>();
    }
    // The rows whose topic carries the selection mark, from the top.
    static std::vector<std::int32_t> markedRows(const DirectWnd& window) {
        // Goes through all records instead of asking the list for its selected index, so a mark
        // left behind on an earlier topic shows up as a second row.
        std::vector<std::int32_t> rows;
        const auto& records = *window.topics().list()->dataProvider();
        for (std::int32_t index = 0; index < records.length(); ++index) {
            if ((*records.itemAs<std::shared_ptr<DirectVO>>(index))->bSelect) {
                rows.push_back(index);
            }
        }
        return rows;
    }
    // The names of what the page pane holds.
    static std::vector<std::string> paneContent(const DirectWnd& window) {
        std::vector<std::string> names;
        for (const auto& child : window.pane()->content()->children()) {
            names.push_back(child->name());
        }
        return names;
    }

    // The city is on a shown layer: a full-screen window hides the layer, a dialog dims it.
    bool cityShown() const {
        // Both have to be visible: hiding the layer leaves the city's own flag as it was.
        return city->visible() && harness.windows.viewManager->layer(TQViewManager::UI_LAYER)->visible();
    }

    citytest::CityHarness harness;
    std::shared_ptr<CityWnd> city;
};

TEST_F(DirectWndTest, EachOpeningMarksTheTopicOfItsIdAndShowsItsPageAlone) {
    struct Case {
        std::vector<std::int32_t> opened;
        std::int32_t markedRow;
        const char* page;
    };
    // Rows count from 0, so id 4 marks row 3. The longer sequences move the mark down and up, to
    // show that each opening clears the mark and the page of the one before.
    const std::vector<Case> cases{
        {{1}, 0, "spr_direct1_en"},
        {{1, 4}, 3, "spr_direct4_en"},
        {{4, 2, 5}, 4, "spr_direct5_en"},
        {{5, 1}, 0, "spr_direct1_en"},
    };
    for (const auto& c : cases) {
        // Each case gets a window of its own, so no mark or page of the last case can help it
        // pass.
        forgetWindow<DirectWnd>();
        std::shared_ptr<DirectWnd> window;
        for (const std::int32_t id : c.opened) {
            window = open(id);
        }
        ASSERT_TRUE(window && window->stage());
        EXPECT_EQ(markedRows(*window), std::vector<std::int32_t>{c.markedRow}) << c.page;
        EXPECT_EQ(window->topics().selectedIndex(), c.markedRow) << c.page;
        EXPECT_EQ(paneContent(*window), std::vector<std::string>{c.page});
        window->removeFromParent();
    }
}

TEST_F(DirectWndTest, TheWindowCoversTheCityAndItsCloseButtonHidesItForTheNextOpening) {
    const auto window = open(1);
    EXPECT_FALSE(cityShown()) << "full screen over the city";
    // Kept to compare later: the same pointer after the reopening proves that the page was not
    // built a second time.
    const auto firstPage = window->builtPage(1);
    ASSERT_TRUE(firstPage);

    harness.tap(window, "btnclose");
    EXPECT_FALSE(window->visible());
    EXPECT_TRUE(cityShown());

    const auto again = open(4);
    EXPECT_EQ(again, window) << "the cached window comes back";
    EXPECT_TRUE(again->visible());
    EXPECT_EQ(again->builtPage(1), firstPage) << "pages are built once";
    EXPECT_EQ(again->topics().list()->dataProvider()->length(), 5);
    EXPECT_EQ(markedRows(*again), std::vector<std::int32_t>{3});
}

TEST_F(DirectWndTest, AWindowTheCacheLetGoIsBuiltAfreshWithTheTopicsOfTheTable) {
    const auto first = open(2);
    first->removeFromParent();
    first->dispose();
    // The disposed window must leave the cache as well, or the next opening would fetch it again.
    forgetWindow<DirectWnd>();

    const auto second = open(3);
    ASSERT_TRUE(second && second->stage());
    EXPECT_NE(second, first);
    EXPECT_EQ(second->topics().list()->dataProvider()->length(), 5);
    EXPECT_EQ(markedRows(*second), std::vector<std::int32_t>{2});
    EXPECT_EQ(second->builtPage(2), nullptr) << "the pages are built anew as they are shown";
}

TEST_F(DirectWndTest, ATappedRowTakesTheMarkAndShowsItsPage) {
    const auto window = open(1);
    // Row 2 is the third topic, so page 3 is expected. The renderer is the drawn row itself,
    // tapped as a player would.
    const auto row = window->topics().list()->rendererAt(2);
    ASSERT_TRUE(row);
    harness.windows.tap(*row);
    EXPECT_EQ(markedRows(*window), std::vector<std::int32_t>{2});
    EXPECT_EQ(paneContent(*window), std::vector<std::string>{"spr_direct3_en"});
}

TEST_F(DirectWndTest, AnIdNoTopicHasOpensTheFirstTopic) {
    // Starting from topic 4 makes the fallback visible: the mark has to move up to row 0 instead
    // of staying where it was.
    const auto window = open(4);
    open(99);
    EXPECT_EQ(markedRows(*window), std::vector<std::int32_t>{0});
    EXPECT_EQ(paneContent(*window), std::vector<std::string>{"spr_direct1_en"});
}

// Rows 1 and 2 share id 3, which parts the two ways of choosing: an opening searches by id from
// the top, while a tap goes by the row itself. Both lead to the same page, as pages go by id.
class DirectWndTwinsTest : public DirectWndTest {
protected:
    DirectWndTwinsTest()
        : DirectWndTest(R"(<errors><error id="1" enName="A"/><error id="3" enName="B"/><error id="3" enName="C"/></errors>)") {}
};

TEST_F(DirectWndTwinsTest, OfTwoTopicsWithOneIdTheUpperOpensAndATapTakesTheLower) {
    const auto window = open(3);
    EXPECT_EQ(markedRows(*window), std::vector<std::int32_t>{1});
    const auto lower = window->topics().list()->rendererAt(2);
    ASSERT_TRUE(lower);
    harness.windows.tap(*lower);
    EXPECT_EQ(markedRows(*window), std::vector<std::int32_t>{2});
    EXPECT_EQ(paneContent(*window), std::vector<std::string>{"spr_direct3_en"});
}

class DirectWndEmptyTest : public DirectWndTest {
protected:
    // The table is well formed, but its one element is no topic, so the list stays empty and there
    // is no first topic to fall back on.
    DirectWndEmptyTest() : DirectWndTest("<errors><note id=\"1\"/></errors>") {}
};

TEST_F(DirectWndEmptyTest, AnEmptyTableOpensTheWindowWithNothingToShow) {
    const auto window = open(1);
    ASSERT_TRUE(window && window->stage());
    EXPECT_EQ(window->topics().list()->dataProvider()->length(), 0);
    EXPECT_TRUE(paneContent(*window).empty());
    harness.tap(window, "btnclose");
    EXPECT_FALSE(window->visible());
}

class DirectWndScreenshotTest : public DirectWndTest {
protected:
    DirectWndScreenshotTest() : DirectWndTest(FIVE_TOPICS, {.pictures = pictures()}) {}
    // Static because the base constructor needs it before this object's own members exist. The one
    // factory also serves the canvas, so the harness and the drawing share their textures.
    static std::shared_ptr<platform::SdlTextureFactory> pictures() {
        static const auto shared = std::make_shared<platform::SdlTextureFactory>();
        return shared;
    }
    platform::OffscreenCanvas canvas{960, 640, pictures(), std::make_shared<platform::FontLibrary>()};
};

TEST_F(DirectWndScreenshotTest, TheTopicsAndThePageOfTheSelectedOneAreDrawn) {
    open(2);
    canvas.render(*harness.windows.stage);
    ASSERT_TRUE(canvas.isReady());
    // citysmallui.atlas.json: the rows, the selection mark on the second, the purple page 2.
    EXPECT_TRUE(testsupport::colourNear(canvas.pixel(20 + 100, 117 + 10), 0x1B2631, 8)) << "a row";
    // A row is 44 high and the next starts 31 below its end, so the second begins at 117 + 44 + 31
    // = 192.
    const int secondRow = 117 + 44 + 31;
    EXPECT_TRUE(testsupport::colourNear(canvas.pixel(20 + 6, secondRow + 20), 0xF4D03F, 8)) << "the mark";
    // The wider tolerance makes this denial stricter: even a colour roughly like the mark's would
    // fail it.
    EXPECT_FALSE(testsupport::colourNear(canvas.pixel(20 + 6, 117 + 20), 0xF4D03F, 40)) << "no mark on the first";
    EXPECT_TRUE(testsupport::colourNear(canvas.pixel(302 + 400, 140 + 140), 0x7D3C98, 8)) << "page 2";
    // Text edges are blended, so the test counts nearly white pixels within the first row instead
    // of naming one.
    EXPECT_GT(testsupport::countNear(canvas, 20, 117, 218, 44, 0xFFFFFF, 40), 20) << "a topic's name";
    const auto file = harness.windows.files.path() / "help.png";
    ASSERT_TRUE(canvas.savePng(file.string()));
    // The picture is copied out of the test's own folder just when the variable names a directory,
    // replacing one kept from an earlier run.
    if (const char* keep = std::getenv("VEXAR_KEEP_SCREENSHOTS")) {
        std::filesystem::copy_file(file, std::filesystem::path(keep) / "help.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

} // namespace
} // namespace vexar
