// The announcement board over the city: nothing opens without pages, the page of id 1 comes
// first wherever it stands, a tap moves the selection, a long body scrolls and a short one
// shrinks the scroll range, and closing takes the board off the screen but keeps it cached;
// and the board drawn off screen.
#include "commands/board/Show35YearCMD.h"
#include "configs/AnnounceConfig.h"
#include "enums/EnumEventType.h"
#include "mediators/board/Activity35yearWndMediator.h"
#include "models/vo/AnnounceVO.h"
#include "platform/display/TextField.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/SdlTextureFactory.h"
#include "platform/ui/ScrollContainer.h"
#include "support/Colours.h"
#include "uis/board/Activity35yearWnd.h"
#include "support/client/CityHarness.h"
#include "uis/city/CityWnd.h"
#include "support/client/HubWindows.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace vexar {
namespace {

// Forty numbered lines, enough to overflow the pane. The tests compare the body with this exact
// string, including the final line break.
std::string longBody() {
    std::string body;
    for (int line = 1; line <= 40; ++line) {
        body += "Line " + std::to_string(line) + " of the long page\n";
    }
    return body;
}

// The page with id 1 is deliberately second, at index 1, so a board that simply opened on its
// first row would be caught. CDATA keeps the font tags in the title as text, where the XML reader
// would otherwise take them for elements.
std::string threePages() {
    return "<announces><title><![CDATA[<font color=\"#F7DC6F\">Vexar</font> News]]></title>"
           "<announcement id=\"2\" name=\"Long\"><![CDATA[" + longBody() + "]]></announcement>"
           "<announcement id=\"1\" name=\"Welcome\">Short body</announcement>"
           "<announcement id=\"3\" name=\"Events\">Events body</announcement></announces>";
}

// Builds a city with the announcement table, mediator and command added, then opens the board by
// dispatching its event. The setup runs in the constructor so that derived fixtures can pass other
// pages or a drawing edition to it. Tests read the selection from the marks on the page records
// and tell a removed board from a cached one by its stage.
class Activity35yearWndTest : public testing::Test {
protected:
    explicit Activity35yearWndTest(const std::string& pages = threePages(), citytest::CityEdition edition = {})
        : harness(std::move(edition)) {
        hubtest::loadHubWindows(harness.windows);
        // The table text and the three additions are in place before openCity() is called; the
        // event dispatched in open() depends on the command registered here.
        harness.tables->put(AnnounceConfig::LOADER, pages);
        harness.windows.add(platform::BeanAddition::of(std::make_shared<AnnounceConfig>()));
        harness.windows.add(platform::BeanAddition::of(std::make_shared<Activity35yearWndMediator>()));
        harness.windows.add(platform::BeanAddition::command<Show35YearCMD>(EnumEventType::SHOW_35YEAR));
        city = harness.openCity();
    }

    // No frame is run between the dispatch and the lookup, so the board has to be in the cache by
    // the time dispatch returns. The result is null when nothing was opened.
    std::shared_ptr<Activity35yearWnd> open() {
        harness.dispatcher().dispatch(EnumEventType::SHOW_35YEAR);
        return cachedWindow<Activity35yearWnd>();
    }
    // Collects every marked page, not just the first. Comparing the result with one name therefore
    // also proves that no other page kept its mark.
    static std::vector<std::string> markedNames(const Activity35yearWnd& board) {
        std::vector<std::string> names;
        const auto& records = *board.pages().list()->dataProvider();
        for (std::int32_t index = 0; index < records.length(); ++index) {
            const auto& page = *records.itemAs<std::shared_ptr<AnnounceVO>>(index);
            if (page->bSelect) {
                names.push_back(page->name);
            }
        }
        return names;
    }

    // The city is on a shown layer: a full-screen window hides the layer, a dialog dims it.
    bool cityShown() const {
        // Both flags are needed, because the city's own flag can stay true while the layer it sits
        // on is hidden.
        return city->visible() && harness.windows.viewManager->layer(TQViewManager::UI_LAYER)->visible();
    }

    citytest::CityHarness harness;
    std::shared_ptr<CityWnd> city;
};

TEST_F(Activity35yearWndTest, TheBoardOpensOnThePageOfIdOneWithItsTitle) {
    const auto board = open();
    ASSERT_TRUE(board && board->stage());
    EXPECT_FALSE(cityShown()) << "full screen over the city";
    ASSERT_TRUE(board->title());
    EXPECT_EQ(board->title()->text(), "<font color=\"#F7DC6F\">Vexar</font> News");
    EXPECT_TRUE(board->title()->markup());
    EXPECT_EQ(markedNames(*board), std::vector<std::string>{"Welcome"});
    // Index 1 is the position of the page with id 1; an index of 0 would be the "Long" page.
    EXPECT_EQ(board->pages().selectedIndex(), 1);
    EXPECT_EQ(board->body()->text(), "Short body");
    EXPECT_EQ(board->body()->fontName(), "Droid Sans Fallback Regular");
    const auto rowName = std::dynamic_pointer_cast<platform::TextField>(
        citytest::CityHarness::part(board->pages().list()->rendererAt(0), "item.txtname"));
    ASSERT_TRUE(rowName);
    // The row's font differs from the body's, so the two are set separately. The text "Long" at
    // row 0 shows that the list keeps the file's order and does not sort by id.
    EXPECT_EQ(rowName->fontName(), "_sans");
    EXPECT_EQ(rowName->text(), "Long");
}

TEST_F(Activity35yearWndTest, ATapShowsThatPageAndTheScrollRangeFollowsTheBodysLength) {
    const auto board = open();
    // The starting range, taken with "Short body" showing, against which the long page is
    // measured.
    EXPECT_DOUBLE_EQ(board->pane()->maxVerticalScrollPosition(), 0) << "a short body does not scroll";
    harness.windows.tap(*board->pages().list()->rendererAt(0));
    EXPECT_EQ(markedNames(*board), std::vector<std::string>{"Long"});
    EXPECT_EQ(board->body()->text(), longBody());
    EXPECT_GT(board->pane()->maxVerticalScrollPosition(), 300) << "the long body scrolls";
    EXPECT_DOUBLE_EQ(board->body()->width(), 565);

    // A short page right after the long one: the range must fall back to 0, or the pane could be
    // scrolled into empty space left by the forty lines.
    harness.windows.tap(*board->pages().list()->rendererAt(2));
    EXPECT_EQ(markedNames(*board), std::vector<std::string>{"Events"});
    EXPECT_DOUBLE_EQ(board->pane()->maxVerticalScrollPosition(), 0) << "the range shrinks again";
}

TEST_F(Activity35yearWndTest, ClosingTakesTheBoardOffTheScreenAndKeepsItCached) {
    const auto board = open();
    harness.tap(board, "btnclose");
    EXPECT_EQ(board->stage(), nullptr) << "removed, not hidden";
    EXPECT_EQ(cachedWindow<Activity35yearWnd>(), board);
    EXPECT_TRUE(cityShown());
    // Another page is chosen while the board is off the stage. If opening filled the board again,
    // it would go back to "Welcome", so finding "Events" below tells the two cases apart.
    board->showByID(3);
    EXPECT_EQ(open(), board);
    EXPECT_EQ(markedNames(*board), std::vector<std::string>{"Events"}) << "a cached board is not filled again";
}

TEST_F(Activity35yearWndTest, TheNextLoginsBoardIsBuiltAfreshOnThePageOfIdOne) {
    const auto first = open();
    // Leaving page 3 selected makes a selection carried over to the next board visible.
    harness.windows.tap(*first->pages().list()->rendererAt(2));
    harness.tap(first, "btnclose");
    first->dispose();
    // Disposing does not by itself stand for leaving the cache here; the entry is dropped as well,
    // so that open() has to build another board. `first` still holds the old one, so the new board
    // cannot land at the same address and the inequality below is reliable.
    forgetWindow<Activity35yearWnd>();

    const auto second = open();
    ASSERT_TRUE(second && second->stage());
    EXPECT_NE(second, first);
    EXPECT_EQ(markedNames(*second), std::vector<std::string>{"Welcome"});
    EXPECT_EQ(second->body()->text(), "Short body");
}

class Activity35yearWndWithoutOneTest : public Activity35yearWndTest {
protected:
    Activity35yearWndWithoutOneTest()
        : Activity35yearWndTest("<announces><announcement id=\"7\" name=\"Seven\">Seven body</announcement>"
                                "<announcement id=\"8\" name=\"Eight\">Eight body</announcement></announces>") {}
};

// Ids 7 and 8 leave nothing to match id 1, so the choice falls back to position 0.
TEST_F(Activity35yearWndWithoutOneTest, ABoardWithoutAPageOfIdOneOpensOnItsFirstRow) {
    const auto board = open();
    EXPECT_EQ(markedNames(*board), std::vector<std::string>{"Seven"});
    EXPECT_EQ(board->body()->text(), "Seven body");
}

// The table is well formed and has a title, but no announcement, so it is the missing pages alone
// that keep the board from opening.
class Activity35yearWndEmptyTest : public Activity35yearWndTest {
protected:
    Activity35yearWndEmptyTest() : Activity35yearWndTest("<announces><title>Nothing</title></announces>") {}
};

TEST_F(Activity35yearWndEmptyTest, ABoardWithoutPagesOpensNothing) {
    EXPECT_EQ(open(), nullptr);
    EXPECT_TRUE(cityShown());
}

class Activity35yearWndScreenshotTest : public Activity35yearWndTest {
protected:
    // Called before any member of this class exists, which is why pictures() is static.
    Activity35yearWndScreenshotTest() : Activity35yearWndTest(threePages(), {.pictures = pictures()}) {}
    static std::shared_ptr<platform::SdlTextureFactory> pictures() {
        // Created once and returned each time, so the harness that loads the pictures and the
        // canvas that draws them use the same factory, also across several fixtures.
        static const auto shared = std::make_shared<platform::SdlTextureFactory>();
        return shared;
    }
    platform::OffscreenCanvas canvas{960, 640, pictures(), std::make_shared<platform::FontLibrary>()};
};

TEST_F(Activity35yearWndScreenshotTest, TheTitleThePagesAndTheSelectedBodyAreDrawn) {
    open();
    canvas.render(*harness.windows.stage);
    ASSERT_TRUE(canvas.isReady());
    // citysmallui.atlas.json: the title band, the pane, the mark on the second row.
    EXPECT_TRUE(testsupport::colourNear(canvas.pixel(181, 40), 0xF5B7B1, 8)) << "the title band's border";
    EXPECT_TRUE(testsupport::colourNear(canvas.pixel(880, 540), 0x17141F, 8)) << "the body pane";
    // The sums give x 26 and y 212, a point inside the second row's mark; that row is selected
    // because it holds id 1.
    EXPECT_TRUE(testsupport::colourNear(canvas.pixel(20 + 6, 117 + 44 + 31 + 20), 0xF4D03F, 8)) << "the mark";
    // Text is checked by counting pixels near its colour inside a box, here 300 by 30 from (322,
    // 160). More than 20 is enough, so the exact glyph shapes do not matter.
    EXPECT_GT(testsupport::countNear(canvas, 322, 160, 300, 30, 0xFFFFFF, 40), 20) << "the body";
    EXPECT_GT(testsupport::countNear(canvas, 180, 20, 760, 60, 0xF7DC6F, 40), 20) << "the title's span";
    const auto file = harness.windows.files.path() / "board.png";
    ASSERT_TRUE(canvas.savePng(file.string()));
    // The picture is kept only when the variable names a directory, which must already exist,
    // since copy_file creates none. Without the overwrite option a second run would throw on the
    // file left by the first.
    if (const char* keep = std::getenv("VEXAR_KEEP_SCREENSHOTS")) {
        std::filesystem::copy_file(file, std::filesystem::path(keep) / "board.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

} // namespace
} // namespace vexar
