// The mech exchange end to end: the desktop edition logged in to the sandbox, the exchange opened
// as the bag's exchange item opens it, both its pages drawn off screen, a mech card's preview
// exchanging for the mech after the confirmation (the server's push then adds it), an offer the
// sandbox refuses showing its error instead, and an offer the bag cannot pay for stopping at the
// alert.
#include "SandboxClientTest.h"
#include "common/LoadGroupVO.h"
#include "configs/ItemConfig.h"
#include "enums/EnumEventType.h"
#include "models/PackModel.h"
#include "models/SelfModel.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Container.h"
#include "platform/display/Stage.h"
#include "support/Colours.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/exchange/ExchangeVexItem.h"
#include "uis/exchange/ExchangeWnd.h"
#include "uis/exchange/TabExchangeVexar.h"
#include "uis/mechpicker/ViewMSWnd.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using vexar::EnumEventType;

// The sample offers of the mechs Falcon (refused by the sandbox) and Iron Guard, the second and
// third cards, paid in chips.
constexpr std::size_t FALCON_CARD = 1;
constexpr std::size_t IRON_GUARD_CARD = 2;
constexpr std::int32_t CHIP = 3003;
// The sandbox's record of the Iron Guard it hands out for the exchange: the first new mech of the
// session takes the id after the sample's ten.
constexpr std::uint32_t EXCHANGED_MECH = 11;

class ExchangeEndToEndTest : public apptest::SandboxClientTest {
protected:
    std::shared_ptr<vexar::PlayerVO> player() const { return client->find<vexar::SelfModel>()->playerVO; }
    // The bag holds only these chips, in place of the sandbox's sample bag.
    void holdChips(std::int32_t count) {
        waitForTheBag();
        client->find<vexar::PackModel>()->clearPack();
        auto stack = std::make_shared<vexar::ItemVO>(client->find<vexar::ItemConfig>()->getItemByID(CHIP).get());
        stack->count = count;
        stack->dbID = 1;
        client->find<vexar::PackModel>()->addItem(stack);
    }
    void openExchange() {
        logIn();
        ASSERT_TRUE(runUntil([this] { return inCity; }));
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("arenagroup", platform::DeferredEvent(EnumEventType::SHOW_EXCHANGE));
        client->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        ASSERT_TRUE(runUntil([this] { return tab() && !tab()->cards().empty() && tab()->cards()[0]->stage(); }));
        runFor(300);
    }
    std::shared_ptr<vexar::TabExchangeVexar> tab() const {
        const auto window = vexar::cachedWindow<vexar::ExchangeWnd>();
        return window ? std::dynamic_pointer_cast<vexar::TabExchangeVexar>(findTab(window)) : nullptr;
    }
    static std::shared_ptr<platform::DisplayObject> findTab(const std::shared_ptr<platform::DisplayObject>& object) {
        if (std::dynamic_pointer_cast<vexar::TabExchangeVexar>(object)) {
            return object;
        }
        if (const auto* container = object->asContainer()) {
            for (const auto& child : container->children()) {
                if (auto found = findTab(child)) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    // Taps the card, the preview's exchange button and the confirmation's OK; then waits for the
    // answer's alert.
    void exchangeAt(std::size_t card) {
        tap(tab()->cards().at(card));
        ASSERT_TRUE(runUntil([this] { return shown("btnmiddle") != nullptr; })) << "the mech preview";
        tap(shown("btnmiddle"));
        ASSERT_TRUE(runUntil([this] { return shown("btnok") != nullptr; })) << "the confirmation";
        alerts.clear();
        tap(shown("btnok"));
        ASSERT_TRUE(runUntil([this] { return !alerts.empty(); })) << "the sandbox's answer";
    }
};

TEST_F(ExchangeEndToEndTest, TheExchangeShowsItsOffersAndExchangesForAMech) {
    openExchange();
    const auto picture = screenshot("exchange.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->colourCount(), 8u);
    EXPECT_GT(testsupport::countNear(*picture, 10, 86, 940, 500, 0x102420, 20), 100000) << "the frame";
    EXPECT_GT(testsupport::countNear(*picture, 54, 96, 850, 430, 0x163A33, 20), 40000) << "twelve cards";
    EXPECT_GT(testsupport::countNear(*picture, 54, 96, 850, 430, 0xF5B041, 30), 3000) << "their picture frames";

    holdChips(100);
    exchangeAt(IRON_GUARD_CARD);
    EXPECT_EQ(alerts, std::vector<std::string>{"Exchange Successfully"});
    ASSERT_TRUE(runUntil([this] { return player()->getVexarByDBID(EXCHANGED_MECH) != nullptr; }))
        << "the mech arrives by the server's push";
    EXPECT_EQ(player()->getVexarByDBID(EXCHANGED_MECH)->id, 101u);
    EXPECT_EQ(player()->vexarVec.size(), 11u);

    const auto preview = vexar::cachedWindow<vexar::ViewMSWnd>();
    ASSERT_TRUE(runUntil([&] { return !preview->visible() || !preview->stage(); })) << "the preview closes";
    exchangeAt(FALCON_CARD);
    EXPECT_EQ(std::count(alerts.begin(), alerts.end(), std::string("Exchange Successfully")), 0);
    EXPECT_EQ(alerts, std::vector<std::string>{"Not enough items."}) << "the refusal's error text";
}

TEST_F(ExchangeEndToEndTest, ASwipeTurnsToTheLastTwoOffers) {
    openExchange();
    platform::Stage* stage = tab()->stage();
    ASSERT_NE(stage, nullptr);
    stage->handleTouch(0, platform::TouchPhase::Began, {700, 300});
    stage->handleTouch(0, platform::TouchPhase::Moved, {400, 300});
    stage->handleTouch(0, platform::TouchPhase::Ended, {300, 300});
    runFor(800);

    ASSERT_EQ(tab()->cards().size(), 2u);
    const auto picture = screenshot("exchange-page2.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(testsupport::countNear(*picture, 54, 96, 280, 210, 0x163A33, 20), 8000) << "two cards";
    EXPECT_LT(testsupport::countNear(*picture, 340, 96, 560, 430, 0x163A33, 20), 100) << "and no more";
}

TEST_F(ExchangeEndToEndTest, AnOfferTheBagCannotPayForStopsAtTheAlert) {
    openExchange();
    holdChips(29);
    alerts.clear();
    tap(tab()->cards().at(IRON_GUARD_CARD));
    ASSERT_TRUE(runUntil([this] { return !alerts.empty(); }));
    runFor(300);
    EXPECT_EQ(alerts, std::vector<std::string>{"Insufficient Materials"});
    EXPECT_EQ(shown("btnmiddle"), nullptr) << "no preview";
}

} // namespace
