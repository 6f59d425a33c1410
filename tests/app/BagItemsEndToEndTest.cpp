// The bag's item uses end to end: the desktop edition logged in to the sandbox; an item offer of
// the mech exchange opening the item preview, whose exchange button asks and exchanges; the sale
// dialog and the box-opening dialog opened as the bag's action button opens them, counted up by
// taps and confirmed, with the sandbox's answers shown (the toast, the rewards popup); a single
// box and a VIP gift pack opened at once; a refused sale showing its error. The preview and the
// sale dialog are drawn off screen.
#include "SandboxClientTest.h"
#include "common/LoadGroupVO.h"
#include "configs/ItemConfig.h"
#include "enums/EnumEventType.h"
#include "models/PackModel.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/ItemVO.h"
#include "platform/container/Container.h"
#include "platform/events/EventDispatcher.h"
#include "services/EnumProto.h"
#include "support/Colours.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/OpenItemExParam.h"
#include "uis/common/OpenItemParam.h"
#include "uis/common/SellItemParam.h"
#include "uis/common/ViewGiftParam.h"
#include "uis/common/ViewGiftWnd.h"
#include "uis/exchange/ExchangeVexItem.h"
#include "uis/exchange/ExchangeWnd.h"
#include "uis/exchange/TabExchangeVexar.h"
#include "uis/item/OpenItemWnd.h"
#include "uis/item/SellItemWnd.h"
#include "uis/item/ViewItemWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace {

using vexar::EnumEventType;
using vexar::EnumProto;

// The exchange's offer of the upgrade stone, the eleventh card of the first page, paid in skill
// books.
constexpr std::size_t STONE_CARD = 10;
constexpr std::int32_t BOOK = 3002;
constexpr std::int32_t PLATE = 3004;
constexpr std::int32_t BADGE = 3511;
constexpr std::int32_t CHEST = 3701;
constexpr std::int32_t VIP_PACK = 3710;

template <typename T> std::shared_ptr<T> findBelow(const std::shared_ptr<platform::DisplayObject>& object) {
    if (auto found = std::dynamic_pointer_cast<T>(object)) {
        return found;
    }
    if (const auto* container = object ? object->asContainer() : nullptr) {
        for (const auto& child : container->children()) {
            if (auto found = findBelow<T>(child)) {
                return found;
            }
        }
    }
    return nullptr;
}

class BagItemsEndToEndTest : public apptest::SandboxClientTest {
protected:
    void listen(platform::Container& container) override {
        container.dispatcher().addEventListener(EnumEventType::SHOW_VIEWGIFT.name(), [this](const platform::Event& event) {
            gifts.push_back((*event.as(EnumEventType::SHOW_VIEWGIFT)).gift);
        });
    }

    void enterGame() {
        logIn();
        ASSERT_TRUE(runUntil([this] { return inCity; }));
    }
    // NOTE: until the bag window lands, the test holds the items and raises the bag's events.
    std::shared_ptr<vexar::ItemVO> hold(std::int32_t id, std::int32_t count) {
        auto stack = std::make_shared<vexar::ItemVO>(client->find<vexar::ItemConfig>()->getItemByID(id).get());
        stack->count = count;
        stack->dbID = static_cast<std::uint32_t>(id);
        client->find<vexar::PackModel>()->addItem(stack);
        return stack;
    }
    template <typename W> bool isShown() const {
        const auto window = vexar::cachedWindow<W>();
        return window && window->stage() && window->visible();
    }
    void waitForToast() {
        ASSERT_TRUE(runUntil([this] { return !alerts.empty(); })) << "the sandbox's answer";
        runFor(300);
    }
    void waitForRewards() {
        ASSERT_TRUE(runUntil([this] { return !gifts.empty() && isShown<vexar::ViewGiftWnd>(); })) << "the rewards";
        runFor(300);
    }
    std::size_t rewardsShown() const {
        std::size_t count = 0;
        for (const auto& entry : vexar::cachedWindow<vexar::ViewGiftWnd>()->entries()) {
            count += entry->visible() ? 1 : 0;
        }
        return count;
    }

    std::vector<std::shared_ptr<vexar::GiftGroupVO>> gifts;
};

TEST_F(BagItemsEndToEndTest, AnItemOfferOfTheExchangeIsPreviewedAndExchangedForOnConfirmation) {
    enterGame();
    hold(BOOK, 10);
    auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
    request->init("arenagroup", platform::DeferredEvent(EnumEventType::SHOW_EXCHANGE));
    client->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
    std::shared_ptr<vexar::TabExchangeVexar> tab;
    ASSERT_TRUE(runUntil([&] {
        tab = findBelow<vexar::TabExchangeVexar>(vexar::cachedWindow<vexar::ExchangeWnd>());
        return tab && tab->cards().size() > STONE_CARD && tab->cards()[STONE_CARD]->stage();
    }));
    runFor(300);
    tap(tab->cards().at(STONE_CARD));
    ASSERT_TRUE(runUntil([this] { return isShown<vexar::ViewItemWnd>(); })) << "the item preview";
    runFor(300);

    const auto picture = screenshot("item-preview.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(testsupport::countNear(*picture, 250, 160, 460, 300, 0x1B2A41, 20), 50000) << "the preview's frame";
    EXPECT_GT(testsupport::countNear(*picture, 280, 200, 112, 112, 0xF7DC6F, 30), 1000) << "the icon's frame";

    tap(shown("btn"));
    ASSERT_TRUE(runUntil([this] { return shown("btnok") != nullptr; })) << "the confirmation";
    EXPECT_FALSE(isShown<vexar::ViewItemWnd>()) << "the preview closed first";
    alerts.clear();
    tap(shown("btnok"));
    waitForToast();
    EXPECT_EQ(alerts, std::vector<std::string>{"Exchange Successfully"});
}

TEST_F(BagItemsEndToEndTest, TheSaleDialogCountsUpAndSellsWithTheServersToast) {
    enterGame();
    const auto plates = hold(PLATE, 25);
    client->dispatcher().dispatch(EnumEventType::SHOW_SELLITEM, vexar::SellItemParam{plates, plates->count});
    ASSERT_TRUE(runUntil([this] { return isShown<vexar::SellItemWnd>(); }));
    tap(shown("btnAdd10"));
    tap(shown("btnAdd1"));
    runFor(300);

    const auto picture = screenshot("sell-item.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(testsupport::countNear(*picture, 240, 140, 480, 360, 0x2C1E3F, 20), 60000) << "the dialog's frame";
    EXPECT_GT(testsupport::countNear(*picture, 290, 340, 380, 44, 0x28B463, 30), 1000) << "the count's buttons";

    alerts.clear();
    tap(shown("btnok"));
    waitForToast();
    EXPECT_EQ(alerts, std::vector<std::string>{"Sell Alloy Plate×12 successfully."});
    EXPECT_FALSE(isShown<vexar::SellItemWnd>());
    EXPECT_EQ(plates->count, 25) << "the bag changes only by its push";

    const auto badges = hold(BADGE, 2);
    client->dispatcher().dispatch(EnumEventType::SHOW_SELLITEM, vexar::SellItemParam{badges, badges->count});
    ASSERT_TRUE(runUntil([this] { return isShown<vexar::SellItemWnd>(); }));
    alerts.clear();
    tap(shown("btnok"));
    waitForToast();
    EXPECT_EQ(alerts, std::vector<std::string>{"The action failed."}) << "the refusal's error text";
}

TEST_F(BagItemsEndToEndTest, BoxesOpenedByTheDialogOrAtOnceShowTheirRewards) {
    enterGame();
    const auto chests = hold(CHEST, 5);
    client->dispatcher().dispatch(EnumEventType::SHOW_OPENITEM, vexar::OpenItemParam{chests, 5});
    ASSERT_TRUE(runUntil([this] { return isShown<vexar::OpenItemWnd>(); }));
    tap(shown("btnAdd10"));
    tap(shown("btnRemove1"));
    runFor(300);
    const auto picture = screenshot("open-item.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(testsupport::countNear(*picture, 240, 140, 480, 360, 0x1E3B2C, 20), 60000) << "the dialog's frame";
    tap(shown("btnok"));
    waitForRewards();
    EXPECT_EQ(rewardsShown(), 3u) << "silver, the plates and the fragments";
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]->vecGift.size(), 3u);

    tap(shown("btnok"));
    ASSERT_TRUE(runUntil([this] { return !isShown<vexar::ViewGiftWnd>(); })) << "the rewards' OK closes them";
    gifts.clear();
    client->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_OpenItemEx, vexar::OpenItemExParam{CHEST, 1});
    waitForRewards();
    EXPECT_EQ(rewardsShown(), 3u) << "a single box asked at once";
}

TEST_F(BagItemsEndToEndTest, AnOpenedVipPackShowsItsBundle) {
    enterGame();
    client->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_OpenVipItem, hold(VIP_PACK, 1));
    waitForRewards();
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]->id, 1) << "the pack's bundle";
    EXPECT_EQ(rewardsShown(), 7u);
}

} // namespace
