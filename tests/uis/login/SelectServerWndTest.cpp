// The server selection window: the layout of the edition, the version text, the bar with the
// window's own zone, the zone list opening and closing, its rows, and picking a row.
#include "uis/login/SelectServerWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "login/ZoneVO.h"
#include "mediators/login/LoginWindowsHarness.h"
#include "platform/display/TextField.h"
#include "platform/ui/List.h"
#include "support/ChildPath.h"
#include "uis/login/ServerListRenderer.h"
#include "views/TQViewManager.h"

#include <gtest/gtest.h>
#include <optional>

namespace vexar {
namespace {

using loginwndtest::Edition;
using loginwndtest::LoginWindowsHarness;

// Makes a separate zone on each call. The recommended flag decides the state a row shows: with it
// the row reads as new, without it as full.
std::shared_ptr<ZoneVO> zone(std::int32_t id, const std::string& name, bool recommended = false) {
    auto made = std::make_shared<ZoneVO>();
    made->id = id;
    made->name = name;
    made->bRecommend = recommended;
    return made;
}

// The harness is optional so that one test can run several editions, each open() replacing the
// harness and the window. Nothing exists before the first open(), so part(), list() and row() may
// be used only after it.
class SelectServerWndTest : public testing::Test {
protected:
    std::shared_ptr<SelectServerWnd> open(Edition edition = {}) {
        // The old listener goes first, then the recorded types and the fixture's hold on the
        // window, and the harness last. The new edition therefore starts with no earlier clicks
        // and with no second harness alive beside it.
        clicks = {};
        types.clear();
        window.reset();
        harness.reset();
        harness.emplace(std::move(edition));
        window = std::make_shared<SelectServerWnd>();
        clicks = window->addSignalListener(BaseWnd::CLICK,
                                           [this](const std::any& value) { types.push_back(ClickVO::of(value)->type); });
        harness->viewManager().addView(window, TQViewManager::UI_LAYER, {.modal = true});
        return window;
    }
    std::shared_ptr<platform::DisplayObject> part(const std::string& path) const {
        return LoginWindowsHarness::part(window, path);
    }
    // A missing field gives a text naming its path, so the comparison fails with a readable
    // message instead of dereferencing null.
    std::string text(const std::string& path) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(part(path));
        return field ? field->text() : "(no text field at " + path + ")";
    }
    std::shared_ptr<platform::List> list() const {
        return std::dynamic_pointer_cast<platform::List>(window->getChildByName("list"));
    }
    // Null when the list has no renderer at the index or one of another type. The list itself must
    // exist, as it is dereferenced without a check.
    std::shared_ptr<ServerListRenderer> row(std::int32_t index) const {
        return std::dynamic_pointer_cast<ServerListRenderer>(list()->rendererAt(index));
    }
    // Open means that both the backdrop and the list are visible; hiding either one already reads
    // as closed.
    bool listOpen() const { return part("listbg")->visible() && list()->visible(); }

    // Beta with id 2 stands before Alpha with id 1, so neither the ids nor the names are in
    // ascending order and a sorted list would show up as a wrong row order.
    const std::vector<std::shared_ptr<ZoneVO>> zones = {zone(2, "Beta", true), zone(1, "Alpha")};
    std::optional<LoginWindowsHarness> harness;
    std::shared_ptr<SelectServerWnd> window;
    platform::ScopedConnection clicks;
    std::vector<std::string> types;
};

TEST_F(SelectServerWndTest, TheEditionPicksTheLayoutSymbol) {
    struct Case {
        std::string platform;
        std::string language;
        std::string symbol;
    };
    // For English, the three platforms with "eur" in their names share one layout, and German on
    // such a platform has its own. On the other platform the language decides, with "cn_s" taking
    // the symbol without a suffix.
    for (const auto& [platform, language, symbol] : {Case{"and_eur", "en", "spr_selserver_eur"},
                                                     Case{"ios_eur", "en", "spr_selserver_eur"},
                                                     Case{"and_euroff", "en", "spr_selserver_eur"},
                                                     Case{"and_eur", "de", "spr_selserver_de"},
                                                     Case{"tolque", "en", "spr_selserver_en"},
                                                     Case{"tolque", "cn_s", "spr_selserver"}}) {
        Edition edition;
        edition.platform = platform;
        edition.language = language;
        open(edition);
        EXPECT_EQ(window->getChildAt(0)->name(), symbol) << platform << " " << language;
    }
}

TEST_F(SelectServerWndTest, TheVersionTextCarriesTheCodeWhenThereIsOneAndMovesOnTheWideScreen) {
    open();
    window->setData(zones.front(), zones);
    EXPECT_EQ(text("txtver"), "2016061301");
    // Kept as a number because the next open() replaces the window this field belongs to.
    const double narrowX = part("txtver")->x();

    Edition wide;
    wide.versionCode = "1.4.2";
    wide.stageWidth = 1136;
    open(wide);
    window->setData(zones.front(), zones);
    EXPECT_EQ(text("txtver"), "V1.4.2 2016061301");
    // The place is checked against the narrow screen's own, 88 further right, so moving the field
    // in the layout does not break this test as long as the shift stays.
    EXPECT_DOUBLE_EQ(part("txtver")->x(), narrowX + 88);
}

TEST_F(SelectServerWndTest, TheBarShowsTheZoneAndTheListOpensAboveAndClosesBelow) {
    open();
    // The window's zone is the second of the list, so a bar that simply showed the first zone
    // would read "Beta" and fail.
    window->setData(zones[1], zones);
    EXPECT_EQ(text("currserver.txtserver"), "Alpha");
    EXPECT_EQ(window->currZone(), zones[1]);
    EXPECT_FALSE(listOpen()) << "the list starts closed";
    EXPECT_DOUBLE_EQ(part("currserver")->y(), SelectServerWnd::BAR_Y_CLOSED);

    // The same call opens and closes: each one flips the list and moves the bar to the matching
    // height.
    window->showServerList();
    EXPECT_TRUE(listOpen());
    EXPECT_DOUBLE_EQ(part("currserver")->y(), SelectServerWnd::BAR_Y_OPEN);
    window->showServerList();
    EXPECT_FALSE(listOpen());
    EXPECT_DOUBLE_EQ(part("currserver")->y(), SelectServerWnd::BAR_Y_CLOSED);

    // Changing the zone alone rewrites the bar, with no need to fill the window again.
    window->setCurrZone(zones[0]);
    EXPECT_EQ(text("currserver.txtserver"), "Beta");
    // A null zone with an empty list is valid input and must clear what the previous zone left in
    // the bar.
    window->setData(nullptr, {});
    EXPECT_EQ(text("currserver.txtserver"), "") << "no zone leaves the bar empty";
    EXPECT_EQ(window->currZone(), nullptr);
}

TEST_F(SelectServerWndTest, RowsShowTheZonesInOrderThirtyApartWithTheirState) {
    open();
    // Not recommended and with tags in its name: the row must show the full state and keep the
    // tags in its text unchanged.
    const auto marked = zone(7, "<b>Gamma</b>");
    window->setData(zones[0], {zones[0], zones[1], marked});
    window->showServerList();
    // Time moves on after opening so that the list can lay out its rows before they are looked up.
    harness->windows.advance(20);

    ASSERT_EQ(list()->dataProvider()->length(), 3);
    struct Expected {
        std::string name;
        std::string state;
        std::uint32_t colour;
    };
    const std::vector<Expected> expected = {{"Beta", GlobalString::NEW, ServerListRenderer::NEW_COLOUR},
                                            {"Alpha", GlobalString::FULL, ServerListRenderer::FULL_COLOUR},
                                            {"<b>Gamma</b>", GlobalString::FULL, ServerListRenderer::FULL_COLOUR}};
    for (std::int32_t index = 0; index < 3; ++index) {
        const auto shown = row(index);
        ASSERT_NE(shown, nullptr) << index;
        const auto skin = shown->getChildByName("server");
        ASSERT_NE(skin, nullptr);
        const auto name = std::dynamic_pointer_cast<platform::TextField>(testsupport::childAt(skin, "txtname"));
        const auto state = std::dynamic_pointer_cast<platform::TextField>(testsupport::childAt(skin, "txtstate"));
        EXPECT_EQ(name->text(), expected[static_cast<std::size_t>(index)].name);
        EXPECT_EQ(state->text(), expected[static_cast<std::size_t>(index)].state);
        EXPECT_EQ(state->colour(), expected[static_cast<std::size_t>(index)].colour);
    }
    // The rows above are compared with the same constant the window may use, so the wording itself
    // is pinned here once.
    EXPECT_EQ(GlobalString::NEW, "New Server");
    // The step from one row to the next is the row's height plus the gap, measured on the first
    // two rows, so a change of the row skin moves both sides alike.
    EXPECT_DOUBLE_EQ(row(1)->y() - row(0)->y(), row(0)->height() + SelectServerWnd::ROW_GAP);
    EXPECT_DOUBLE_EQ(row(0)->width(), list()->viewWidth());
}

TEST_F(SelectServerWndTest, TappingARowClosesTheListAndMakesItsZoneTheWindowsChoice) {
    open();
    window->setData(zones[0], zones);
    window->showServerList();
    harness->windows.advance(20);
    ASSERT_NE(row(1), nullptr);
    harness->windows.tap(*row(1));

    EXPECT_FALSE(listOpen());
    EXPECT_EQ(window->currZone(), zones[1]);
    EXPECT_EQ(text("currserver.txtserver"), "Alpha");
    EXPECT_TRUE(types.empty()) << "a row raises no click";

    // The same row can be picked again after another.
    window->showServerList();
    // showServerList flips the list, so each pick must have closed it for the next call to open
    // it. Going from row 1 to row 0 and back proves that a row picked earlier still answers.
    harness->windows.tap(*row(0));
    window->showServerList();
    harness->windows.tap(*row(1));
    EXPECT_EQ(window->currZone(), zones[1]);
}

TEST_F(SelectServerWndTest, TheBarAndStartRaiseTheirClicksWithTheClickSound) {
    open();
    window->setData(zones[0], zones);
    harness->tapPart(window, "currserver.btnlist");
    harness->tapPart(window, "btnstart");
    // Both records start empty because open() has just made them anew, so exact lists prove one
    // click and one sound per tap, in the order of the taps.
    EXPECT_EQ(types,
              (std::vector<std::string>{SelectServerWnd::CLICK_LIST.name(), SelectServerWnd::CLICK_START.name()}));
    EXPECT_EQ(harness->windows.sounds, (std::vector<std::string>{"button", "button"}));
}

TEST_F(SelectServerWndTest, DisposingEmptiesTheList) {
    open();
    window->setData(zones[0], zones);
    window->dispose();
    // The fixture still holds the window, so its list can be reached after disposal to see that it
    // let go of the zones.
    EXPECT_EQ(list()->dataProvider(), nullptr);
}

} // namespace
} // namespace vexar
