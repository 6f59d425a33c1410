// The market end to end: the desktop edition logged in to the sandbox, whose login marks the VIP
// pack bought and sends the limited shop's bought counts; the city's shop button opens the market
// on its props; chips are bought twelve at a time through the buy dialog, the toast shown and the
// gold and the count held following the server's pushes; a purchase the sandbox refuses shows
// its error; the gift packs show the bought pack; a limited key is bought at once and its count
// moves. The market and the buy dialog are drawn off screen.
#include "SandboxClientTest.h"
#include "configs/ShopConfig.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/ShopVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/ui/TabBar.h"
#include "support/Colours.h"
#include "uis/market/BuyItemWnd.h"
#include "uis/market/MItem.h"
#include "uis/market/MarketItemes.h"
#include "uis/market/MarketWnd.h"
#include "uis/market/TabMarket.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace {

// Sample rows: 4 the evolution core the sandbox refuses, 7 chips at 15 gold, 10 the VIP pack,
// 20 the limited gold key.
constexpr std::int32_t CORE_ROW = 4;
constexpr std::int32_t CHIP_ROW = 7;
constexpr std::int32_t VIP_ROW = 10;
constexpr std::int32_t KEY_ROW = 20;

class MarketEndToEndTest : public apptest::SandboxClientTest {
protected:
    void enterGame() {
        logIn();
        waitForTheBag();
        ASSERT_TRUE(sampleRowsPresent());
        ASSERT_TRUE(runUntil([this] { return row(KEY_ROW)->buycount == 1; })) << "the bought counts of the login";
    }
    std::shared_ptr<vexar::ShopVO> row(std::int32_t id) const {
        return client->find<vexar::ShopConfig>()->getShopByID(id, true);
    }
    // Whether the shop table holds every sample row the tests buy or look at; a damaged table
    // fails the test here rather than crashing it at the first row it reads.
    ::testing::AssertionResult sampleRowsPresent() const {
        for (const std::int32_t id : {CORE_ROW, CHIP_ROW, VIP_ROW, KEY_ROW}) {
            if (!row(id)) {
                return ::testing::AssertionFailure() << "the shop table has no row " << id;
            }
        }
        return ::testing::AssertionSuccess();
    }
    std::shared_ptr<vexar::MarketWnd> market() const {
        const auto window = vexar::cachedWindow<vexar::MarketWnd>();
        return window && window->stage() && window->visible() ? window : nullptr;
    }
    std::shared_ptr<vexar::TabMarket> shownTab() const {
        const auto window = market();
        return window && window->selectedTab() >= 0 ? window->tab(static_cast<std::size_t>(window->selectedTab()))
                                                    : nullptr;
    }
    void openMarket() {
        tap(shown("btnshop"));
        ASSERT_TRUE(runUntil([this] { return shownTab() && shownTab()->currentCards(); })) << "the market";
        runFor(300);
    }
    // A tap on the section's tab, as the player does.
    void selectTab(std::size_t index) {
        const auto tabs = findTabBar(market());
        ASSERT_TRUE(tabs);
        tap(tabs->tabAt(static_cast<int>(index)));
        ASSERT_TRUE(runUntil([&] { return market()->selectedTab() == static_cast<std::int32_t>(index); }));
        runFor(600);
    }
    static std::shared_ptr<platform::TabBar> findTabBar(const std::shared_ptr<platform::DisplayObject>& object) {
        if (auto bar = std::dynamic_pointer_cast<platform::TabBar>(object)) {
            return bar;
        }
        if (const auto* container = object ? object->asContainer() : nullptr) {
            for (const auto& child : container->children()) {
                if (auto bar = findTabBar(child)) {
                    return bar;
                }
            }
        }
        return nullptr;
    }
    // Turns the section's pages to the row's card; null, with a failure, when the section does not
    // hold the row or its page cannot be reached.
    vexar::MItem* cardOf(std::int32_t id) {
        const auto tab = shownTab();
        if (!tab) {
            ADD_FAILURE() << "no section of the market shows";
            return nullptr;
        }
        const auto& rows = tab->list();
        std::size_t index = 0;
        while (index < rows.size() && rows[index]->id != id) {
            ++index;
        }
        if (index == rows.size()) {
            ADD_FAILURE() << "row " << id << " is not in the section";
            return nullptr;
        }
        const auto page = static_cast<std::int32_t>(index / 4);
        for (std::size_t swipes = 0; tab->currentPage() != page; ++swipes) {
            if (swipes == rows.size()) {
                ADD_FAILURE() << "the page of row " << id << " is never shown";
                return nullptr;
            }
            const bool forward = tab->currentPage() < page;
            platform::Stage* stage = tab->stage();
            stage->handleTouch(0, platform::TouchPhase::Began, {forward ? 700.0 : 300.0, 300});
            stage->handleTouch(0, platform::TouchPhase::Moved, {forward ? 400.0 : 600.0, 300});
            stage->handleTouch(0, platform::TouchPhase::Ended, {forward ? 300.0 : 700.0, 300});
            runFor(800);
        }
        return &tab->currentCards()->card(index % 4);
    }
    static std::string textOf(const std::shared_ptr<platform::TextField>& field) { return field ? field->text() : ""; }
    std::string shownText(std::string_view name) const {
        return textOf(std::dynamic_pointer_cast<platform::TextField>(shown(name)));
    }
    bool dialogShown() const {
        const auto dialog = vexar::cachedWindow<vexar::BuyItemWnd>();
        return dialog && dialog->stage() && dialog->visible();
    }
    void waitForToast() {
        ASSERT_TRUE(runUntil([this] { return !alerts.empty(); })) << "the sandbox's answer";
        runFor(300);
    }
    std::int32_t gold() const { return client->find<vexar::SelfModel>()->playerVO->gold; }
};

TEST_F(MarketEndToEndTest, ChipsAreBoughtThroughTheDialogAndTheGoldAndCountFollowThePushes) {
    ASSERT_NO_FATAL_FAILURE(enterGame());
    ASSERT_NO_FATAL_FAILURE(openMarket());
    EXPECT_EQ(textOf(std::dynamic_pointer_cast<platform::TextField>(
                  apptest::visibleBelow(shownTab(), "txtpage"))),
              "1/3")
        << "nine props";
    EXPECT_EQ(textOf(market()->txtGold()), "500");
    const auto page = screenshot("market.png");
    ASSERT_TRUE(page);
    EXPECT_GT(testsupport::countNear(*page, 40, 104, 210, 420, 0x1F2A3D, 20), 40000) << "the first card";
    EXPECT_GT(testsupport::countNear(*page, 263, 104, 210, 420, 0x24324A, 20), 40000) << "the second card";

    vexar::MItem* chips = cardOf(CHIP_ROW);
    ASSERT_TRUE(chips);
    EXPECT_EQ(textOf(chips->text("txtcount")), "Owned: 40");
    tap(chips->btnBuy());
    ASSERT_TRUE(runUntil([this] { return dialogShown(); })) << "the buy dialog";
    tap(shown("btnAdd10"));
    tap(shown("btnAdd1"));
    runFor(300);
    EXPECT_EQ(shownText("txtCount"), "12");
    EXPECT_EQ(textOf(std::dynamic_pointer_cast<platform::TextField>(
                  apptest::visibleBelow(vexar::cachedWindow<vexar::BuyItemWnd>(), "txtnum"))),
              "180");
    const auto dialog = screenshot("buy-item.png");
    ASSERT_TRUE(dialog);
    EXPECT_GT(testsupport::countNear(*dialog, 290, 340, 380, 44, 0x28B463, 30), 1000) << "the count's buttons";

    alerts.clear();
    tap(shown("btnok"));
    waitForToast();
    EXPECT_EQ(alerts.front(), "Purchase Chip×12 successfully.") << "then the gold's own toast";
    EXPECT_FALSE(dialogShown());
    ASSERT_TRUE(runUntil([this] { return gold() == 320 && row(CHIP_ROW)->count == 52; })) << "the pushes";
    runFor(300);
    EXPECT_EQ(textOf(market()->txtGold()), "320");
    chips = cardOf(CHIP_ROW);
    ASSERT_TRUE(chips);
    EXPECT_EQ(textOf(chips->text("txtcount")), "Owned: 52");
}

// The first prop, an item the bag does not hold: bought once, it is owned.
TEST_F(MarketEndToEndTest, AnItemNotHeldIsOwnedOnceBought) {
    ASSERT_NO_FATAL_FAILURE(enterGame());
    ASSERT_NO_FATAL_FAILURE(openMarket());
    constexpr std::int32_t FIRST_ROW = 1;
    vexar::MItem* card = cardOf(FIRST_ROW);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(textOf(card->text("txtcount")), "Owned: 0");
    tap(card->btnBuy());
    ASSERT_TRUE(runUntil([this] { return dialogShown(); })) << "the buy dialog";
    alerts.clear();
    tap(shown("btnok"));
    waitForToast();
    ASSERT_TRUE(runUntil([this] { return gold() == 480 && row(FIRST_ROW) && row(FIRST_ROW)->count == 1; }))
        << "the pushes";
    runFor(300);
    card = cardOf(FIRST_ROW);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(textOf(card->text("txtcount")), "Owned: 1");
}

TEST_F(MarketEndToEndTest, ARefusedPurchaseShowsItsErrorAndTheGoldStays) {
    ASSERT_NO_FATAL_FAILURE(enterGame());
    ASSERT_NO_FATAL_FAILURE(openMarket());
    vexar::MItem* core = cardOf(CORE_ROW);
    ASSERT_TRUE(core);
    tap(core->btnBuy());
    ASSERT_TRUE(runUntil([this] { return dialogShown(); })) << "the buy dialog";
    alerts.clear();
    tap(shown("btnok"));
    waitForToast();
    EXPECT_EQ(alerts, std::vector<std::string>{"The action failed."});
    EXPECT_EQ(gold(), 500);
}

TEST_F(MarketEndToEndTest, TheBoughtPackIsMarkedAndALimitedKeyIsBoughtAtOnce) {
    ASSERT_NO_FATAL_FAILURE(enterGame());
    EXPECT_TRUE(row(VIP_ROW)->bBuy) << "the login's bought packs";
    ASSERT_NO_FATAL_FAILURE(openMarket());
    ASSERT_NO_FATAL_FAILURE(selectTab(vexar::MarketWnd::GIFT_TAB));
    vexar::MItem* pack = cardOf(VIP_ROW);
    ASSERT_TRUE(pack);
    EXPECT_FALSE(pack->btnBuy()->visible());
    EXPECT_TRUE(pack->part("imgbuy")->visible());

    ASSERT_NO_FATAL_FAILURE(selectTab(vexar::MarketWnd::LIMIT_TAB));
    EXPECT_NE(textOf(market()->txtOverTime()).find("Time(s) Left:"), std::string::npos);
    vexar::MItem* key = cardOf(KEY_ROW);
    ASSERT_TRUE(key);
    EXPECT_EQ(textOf(key->text("txtcount")), "Can exchange for 2 time(s) in total");
    const auto limited = screenshot("market-limited.png");
    ASSERT_TRUE(limited);
    alerts.clear();
    tap(key->btnBuy());
    waitForToast();
    EXPECT_FALSE(dialogShown()) << "one unit at once";
    EXPECT_EQ(alerts.front(), "Purchase Gold Key×1 successfully.");
    ASSERT_TRUE(runUntil([this] { return row(KEY_ROW)->buycount == 2; })) << "the bought count's push";
    runFor(300);
    key = cardOf(KEY_ROW);
    ASSERT_TRUE(key);
    EXPECT_EQ(textOf(key->text("txtcount")), "Can exchange for 1 time(s) in total");
}

} // namespace
