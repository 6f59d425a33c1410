// The bag end to end: the desktop edition logged in to the sandbox, whose login pushes the sample
// bag in two pages; the bag opened from the city's storehouse button, its pages turned by swiping
// and drawn off screen; the exchange ticket's button opening the mech exchange, in which a mech is
// exchanged as a player does it (the mech and the spent chips arriving by the server's pushes);
// and a talent book's button opening its upgrade.
#include "SandboxClientTest.h"
#include "models/PackModel.h"
#include "models/SelfModel.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Container.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/ui/TabBar.h"
#include "support/ChildPath.h"
#include "support/Colours.h"
#include "uis/exchange/ExchangeVexItem.h"
#include "uis/exchange/ExchangeWnd.h"
#include "uis/exchange/TabExchangeVexar.h"
#include "uis/pack/PackWnd.h"
#include "uis/talent/TalentUpgradeWnd.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The sample offer of the Iron Guard, the third card, for thirty of the bag's forty chips.
constexpr std::size_t IRON_GUARD_CARD = 2;
constexpr std::int32_t CHIP = 3003;
// The sandbox's record of the Iron Guard it hands out for the exchange: the first new mech of the
// session takes the id after the sample's ten.
constexpr std::uint32_t EXCHANGED_MECH = 11;
// The sample bag's talent book, Nimble Level 4, and its next level.
constexpr std::int32_t TALENT_BOOK = 4304;
constexpr std::int32_t NEXT_TALENT = 4305;

class BagEndToEndTest : public apptest::SandboxClientTest {
protected:
    std::shared_ptr<vexar::PlayerVO> player() const { return client->find<vexar::SelfModel>()->playerVO; }

    // From the city's storehouse button, as a player opens the bag.
    void openBag() {
        logIn();
        ASSERT_TRUE(runUntil([this] { return inCity && shown("btnstorehouse"); }));
        waitForTheBag();
        tap(shown("btnstorehouse"));
        ASSERT_TRUE(runUntil([this] { return shown("btnchange1") != nullptr && shown("txtName1") != nullptr; }));
        runFor(300);
    }
    std::string text(std::string_view name) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(shown(name));
        return field ? field->text() : std::string("(hidden)");
    }
    std::vector<std::string> cardNames() const {
        std::vector<std::string> names;
        for (int k = 1; k <= 4; ++k) {
            const auto field = std::dynamic_pointer_cast<platform::TextField>(shown("txtName" + std::to_string(k)));
            if (field) {
                names.push_back(field->text());
            }
        }
        return names;
    }
    void swipe(double fromX, double toX) {
        platform::Stage* stage = vexar::cachedWindow<vexar::PackWnd>()->stage();
        ASSERT_NE(stage, nullptr);
        stage->handleTouch(0, platform::TouchPhase::Began, {fromX, 300});
        stage->handleTouch(0, platform::TouchPhase::Moved, {(fromX + toX) / 2, 300});
        stage->handleTouch(0, platform::TouchPhase::Ended, {toX, 300});
        runFor(800);
    }
    std::int32_t chipsHeld() const {
        const auto chips = client->find<vexar::PackModel>()->getItemByID(CHIP);
        return chips ? chips->count : 0;
    }
};

TEST_F(BagEndToEndTest, TheBagOpensFromTheCityTurnsItsPagesAndTradesChipsForAMech) {
    openBag();
    EXPECT_EQ(text("txtpage"), "1/2");
    EXPECT_EQ(cardNames(), (std::vector<std::string>{"VIP Pack", "Exchange Ticket", "Gold Chest", "Gold Key"}));
    const auto picture = screenshot("bag.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->colourCount(), 16u);
    EXPECT_GT(testsupport::countNear(*picture, 30, 90, 900, 500, 0x2A1F3D, 20), 150000) << "four cards";
    EXPECT_GT(testsupport::countNear(*picture, 30, 90, 900, 500, 0x1A1423, 20), 20000) << "the frame";

    swipe(700, 300);
    EXPECT_EQ(text("txtpage"), "2/2");
    EXPECT_EQ(cardNames(), (std::vector<std::string>{"Silver Chest", "Bronze Chest", "Bronze Key", "Chip"}));
    EXPECT_EQ(text("txtCount4"), "40");
    ASSERT_TRUE(screenshot("bag-page2.png"));
    swipe(300, 700);
    ASSERT_EQ(text("txtpage"), "1/2");

    ASSERT_EQ(text("txtName2"), "Exchange Ticket");
    tap(shown("btnchange2"));
    std::shared_ptr<vexar::TabExchangeVexar> exchange;
    ASSERT_TRUE(runUntil([&] {
        exchange = testsupport::firstOfType<vexar::TabExchangeVexar>(vexar::cachedWindow<vexar::ExchangeWnd>());
        return exchange && !exchange->cards().empty() && exchange->cards()[0]->stage();
    })) << "the mech exchange";
    runFor(300);

    const auto mechs = player()->vexarVec.size();
    tap(exchange->cards().at(IRON_GUARD_CARD));
    ASSERT_TRUE(runUntil([this] { return shown("btnmiddle") != nullptr; })) << "the mech preview";
    tap(shown("btnmiddle"));
    ASSERT_TRUE(runUntil([this] { return shown("btnok") != nullptr; })) << "the confirmation";
    alerts.clear();
    tap(shown("btnok"));
    ASSERT_TRUE(runUntil([this] { return !alerts.empty(); })) << "the sandbox's answer";
    EXPECT_EQ(alerts, std::vector<std::string>{"Exchange Successfully"});
    ASSERT_TRUE(runUntil([this] { return player()->getVexarByDBID(EXCHANGED_MECH) != nullptr; }))
        << "the mech arrives by the server's push";
    EXPECT_EQ(player()->getVexarByDBID(EXCHANGED_MECH)->id, 101u);
    EXPECT_EQ(player()->vexarVec.size(), mechs + 1);
    ASSERT_TRUE(runUntil([this] { return chipsHeld() == 10; })) << "the chips paid leave by the bag's push";
}

TEST_F(BagEndToEndTest, ATalentBooksButtonOpensItsUpgrade) {
    openBag();
    const auto tabs = testsupport::firstOfType<platform::TabBar>(vexar::cachedWindow<vexar::PackWnd>());
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->numTabs(), 3);
    tap(tabs->tabAt(2));
    ASSERT_TRUE(runUntil([this] { return text("txtName1") == "Nimble Level 4"; })) << "the talent tab";
    EXPECT_EQ(text("txtpage"), "1/1");
    tap(shown("btnchange1"));
    ASSERT_TRUE(runUntil([] {
        const auto window = vexar::cachedWindow<vexar::TalentUpgradeWnd>();
        return window && window->stage() && window->visible();
    })) << "the talent upgrade";
    const auto upgrade = vexar::cachedWindow<vexar::TalentUpgradeWnd>();
    ASSERT_TRUE(upgrade->data().talent);
    EXPECT_EQ(upgrade->data().talent->id, TALENT_BOOK);
    ASSERT_TRUE(upgrade->data().nextTalent);
    EXPECT_EQ(upgrade->data().nextTalent->id, NEXT_TALENT);
    EXPECT_EQ(upgrade->data().pilot, 0);
}

} // namespace
