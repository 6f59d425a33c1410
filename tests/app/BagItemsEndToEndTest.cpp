// The bag's item uses end to end: the desktop edition logged in to the sandbox, whose login
// brings the sample bag; the city's storehouse button opens the bag, and its cards' buttons open
// the item preview, the sale dialog (counted up by taps and confirmed, the server's toast shown),
// the box-opening dialog of the bronze chests (whose keys allow two) and, at once, the gold chest
// with its one key and the VIP pack, each answer's rewards shown in the rewards popup; a sale
// the sandbox refuses shows its error; an item offer of the mech exchange opens the preview,
// whose exchange button asks and exchanges. The preview and the dialogs are drawn off screen.
#include "SandboxClientTest.h"
#include "common/LoadGroupVO.h"
#include "configs/ItemConfig.h"
#include "enums/EnumEventType.h"
#include "models/PackModel.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/ItemVO.h"
#include "platform/container/Container.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"
#include "support/Colours.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/ViewGiftParam.h"
#include "uis/common/ViewGiftWnd.h"
#include "uis/exchange/ExchangeVexItem.h"
#include "uis/exchange/ExchangeWnd.h"
#include "uis/exchange/TabExchangeVexar.h"
#include "uis/item/OpenItemWnd.h"
#include "uis/item/SellItemWnd.h"
#include "uis/item/ViewItemWnd.h"
#include "uis/pack/PackWnd.h"
#include "uis/pack/TabPack.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using vexar::EnumEventType;

// The exchange's offer of the upgrade stone, the eleventh card of the first page, paid in skill
// books.
constexpr std::size_t STONE_CARD = 10;
constexpr std::int32_t BOOK = 3002;
// Stacks of the sandbox's sample bag.
constexpr std::int32_t CHIP = 3003;
constexpr std::int32_t BRONZE_CHEST = 3701;
constexpr std::int32_t GOLD_CHEST = 3705;
constexpr std::int32_t VIP_PACK = 3710;
constexpr std::int32_t SCRAP = 3802;
// The advance material that the arena gives, whose sale the sandbox refuses.
constexpr std::int32_t CORE = 3511;

// Looks depth first for the first object of the type, the given one included, and returns null for
// a null start or no match. With shownOnly a hidden object is skipped with everything below it, so
// a visible child of a hidden tab is not found. Parents above the start are not checked.
template <typename T> std::shared_ptr<T> findBelow(const std::shared_ptr<platform::DisplayObject>& object,
                                                   bool shownOnly = false) {
    if (!object || (shownOnly && !object->visible())) {
        return nullptr;
    }
    if (auto found = std::dynamic_pointer_cast<T>(object)) {
        return found;
    }
    if (const auto* container = object->asContainer()) {
        for (const auto& child : container->children()) {
            if (auto found = findBelow<T>(child, shownOnly)) {
                return found;
            }
        }
    }
    return nullptr;
}

// The fixture's helpers wait on two records: the alerts and the gifts announced by the client.
// Both must be emptied before a step whose answer is awaited, or the wait ends at once on an older
// entry.
class BagItemsEndToEndTest : public apptest::SandboxClientTest {
protected:
    void listen(platform::Container& container) override {
        // Keeps the gift itself, so a test can compare its contents with what the popup shows.
        container.dispatcher().addEventListener(EnumEventType::SHOW_VIEWGIFT.name(), [this](const platform::Event& event) {
            gifts.push_back((*event.as(EnumEventType::SHOW_VIEWGIFT)).gift);
        });
    }

    // Into the city, with the whole sample bag of the login (its last page brings the scrap).
    void enterGame() {
        logIn();
        ASSERT_TRUE(runUntil([this] { return inCity && client->find<vexar::PackModel>()->getItemByID(SCRAP); }));
    }
    // A window can stay cached without being open, so it must also be on a stage and visible.
    template <typename W> bool isShown() const {
        const auto window = vexar::cachedWindow<W>();
        return window && window->stage() && window->visible();
    }
    // The city's storehouse button, then the bag's first tab with the sample bag.
    void openBag() {
        tap(shown("btnstorehouse"));
        // The list is waited for as well as the tab, because tapCard searches it straight away.
        ASSERT_TRUE(runUntil([this] { return itemsTab() && !itemsTab()->list().empty(); })) << "the bag";
        runFor(300);
    }
    // Gives null while the bag is not open, which lets it be polled. Otherwise it is the first
    // visible tab of this type, so it follows the tab bar's selection.
    std::shared_ptr<vexar::TabPack> itemsTab() const {
        return isShown<vexar::PackWnd>() ? findBelow<vexar::TabPack>(vexar::cachedWindow<vexar::PackWnd>(), true)
                                         : nullptr;
    }
    // Turns the tab's pages to the stack of the item and taps the card's button ("btnview" or
    // "btnchange").
    void tapCard(std::int32_t item, const std::string& button) {
        const auto tab = itemsTab();
        ASSERT_TRUE(tab);
        const auto& list = tab->list();
        const auto at = std::find_if(list.begin(), list.end(), [&](const auto& stack) { return stack->id == item; });
        ASSERT_NE(at, list.end()) << item << " in the bag";
        // Four cards make a page, pages count from 0 and card buttons from 1. The stack at index 6
        // is on page 1 (6 / 4) and is its third card (6 % 4 + 1), so its sale button is
        // "btnchange3".
        const auto index = static_cast<std::int32_t>(at - list.begin());
        // The page is read again after each swipe, and the loop ends only when the wanted one is
        // reached. Going forward the finger moves left, from 700 to 300; going back it moves
        // right.
        while (tab->currentPage() != index / 4) {
            const bool forward = tab->currentPage() < index / 4;
            platform::Stage* stage = tab->stage();
            stage->handleTouch(0, platform::TouchPhase::Began, {forward ? 700.0 : 300.0, 300});
            stage->handleTouch(0, platform::TouchPhase::Moved, {forward ? 400.0 : 600.0, 300});
            stage->handleTouch(0, platform::TouchPhase::Ended, {forward ? 300.0 : 700.0, 300});
            // Lets the page finish turning before its number is read or the next swipe begins.
            runFor(800);
        }
        tap(shown(button + std::to_string(index % 4 + 1)));
    }
    void waitForToast() {
        // Returns on the first alert, so callers clear the list before the tap that causes it. The
        // time after it lets a second alert arrive, which the callers' comparison of the whole
        // list would then catch.
        ASSERT_TRUE(runUntil([this] { return !alerts.empty(); })) << "the sandbox's answer";
        runFor(300);
    }
    void waitForRewards() {
        // The event alone is not enough: the popup has to be open too, since the tests go on to
        // read its entries.
        ASSERT_TRUE(runUntil([this] { return !gifts.empty() && isShown<vexar::ViewGiftWnd>(); })) << "the rewards";
        runFor(300);
    }
    void closeRewards() {
        tap(shown("btnok"));
        ASSERT_TRUE(runUntil([this] { return !isShown<vexar::ViewGiftWnd>(); })) << "the rewards' OK closes them";
        // Without this the next waitForRewards could be satisfied by the gift just closed.
        gifts.clear();
    }
    // Hidden entries are left out of the count. The popup is used without a null check, so call
    // this only after waitForRewards.
    std::size_t rewardsShown() const {
        std::size_t count = 0;
        for (const auto& entry : vexar::cachedWindow<vexar::ViewGiftWnd>()->entries()) {
            count += entry->visible() ? 1 : 0;
        }
        return count;
    }
    std::string shownText(std::string_view name) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(shown(name));
        return field ? field->text() : "";
    }

    // The gifts in order of arrival since the last closeRewards, so a size of one also proves that
    // an action announced its rewards only once.
    std::vector<std::shared_ptr<vexar::GiftGroupVO>> gifts;
};

TEST_F(BagItemsEndToEndTest, ACardsViewButtonPreviewsItsItemAndTheConfirmClosesIt) {
    enterGame();
    openBag();
    tapCard(CHIP, "btnview");
    ASSERT_TRUE(runUntil([this] { return isShown<vexar::ViewItemWnd>(); })) << "the item preview";
    runFor(300);
    // The name is looked up below the preview alone, so a field of the same name in the bag under
    // it cannot be taken by mistake.
    const auto name = std::dynamic_pointer_cast<platform::TextField>(
        apptest::visibleBelow(vexar::cachedWindow<vexar::ViewItemWnd>(), "txtname"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "Chip");

    const auto picture = screenshot("item-preview.png");
    ASSERT_TRUE(picture);
    // The area is 460 by 300, or 138000 pixels, of which more than a third must have the frame's
    // colour; the rest is left to the icon and texts.
    EXPECT_GT(testsupport::countNear(*picture, 250, 160, 460, 300, 0x1B2A41, 20), 50000) << "the preview's frame";
    EXPECT_GT(testsupport::countNear(*picture, 280, 200, 112, 112, 0xF7DC6F, 30), 1000) << "the icon's frame";

    tap(shown("btn"));
    ASSERT_TRUE(runUntil([this] { return !isShown<vexar::ViewItemWnd>(); })) << "the confirm closes it";
    EXPECT_TRUE(isShown<vexar::PackWnd>()) << "the bag stays";
}

TEST_F(BagItemsEndToEndTest, AnItemOfferOfTheExchangeIsPreviewedAndExchangedForOnConfirmation) {
    enterGame();
    // The books go into the client's bag before the exchange is opened, so the offer can be paid
    // when its card is tapped.
    auto books = std::make_shared<vexar::ItemVO>(client->find<vexar::ItemConfig>()->getItemByID(BOOK).get());
    books->count = 10;
    books->dbID = 900;
    client->find<vexar::PackModel>()->addItem(books);
    auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
    // The request names the group to load and carries the event that opens the exchange, so the
    // window is opened through the loading step and not directly.
    request->init("arenagroup", platform::DeferredEvent(EnumEventType::SHOW_EXCHANGE));
    client->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
    std::shared_ptr<vexar::TabExchangeVexar> tab;
    // The size is tested before the card is taken, because the cards may not exist yet on the
    // first polls. The lambda leaves the tab it found in the outer variable for the steps below.
    ASSERT_TRUE(runUntil([&] {
        tab = findBelow<vexar::TabExchangeVexar>(vexar::cachedWindow<vexar::ExchangeWnd>());
        return tab && tab->cards().size() > STONE_CARD && tab->cards()[STONE_CARD]->stage();
    }));
    runFor(300);
    tap(tab->cards().at(STONE_CARD));
    ASSERT_TRUE(runUntil([this] { return isShown<vexar::ViewItemWnd>(); })) << "the item preview";
    runFor(300);
    const auto picture = screenshot("item-preview-exchange.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(testsupport::countNear(*picture, 250, 160, 460, 300, 0x1B2A41, 20), 50000) << "the preview's frame";

    tap(shown("btn"));
    ASSERT_TRUE(runUntil([this] { return shown("btnok") != nullptr; })) << "the confirmation";
    EXPECT_FALSE(isShown<vexar::ViewItemWnd>()) << "the preview closed first";
    // Cleared just before the confirming tap, so the list compared below holds only what that tap
    // brought.
    alerts.clear();
    tap(shown("btnok"));
    waitForToast();
    EXPECT_EQ(alerts, std::vector<std::string>{"Exchange Successfully"});
}

TEST_F(BagItemsEndToEndTest, ACardsSellButtonCountsUpAndSellsWithTheServersToast) {
    enterGame();
    openBag();
    tapCard(CHIP, "btnchange");
    ASSERT_TRUE(runUntil([this] { return isShown<vexar::SellItemWnd>(); })) << "the sale dialog";
    // The dialog starts at one, so adding ten and then one gives the 12 that the text, and later
    // the toast, must show.
    tap(shown("btnAdd10"));
    tap(shown("btnAdd1"));
    runFor(300);
    EXPECT_EQ(shownText("txtCount"), "12");

    const auto picture = screenshot("sell-item.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(testsupport::countNear(*picture, 240, 140, 480, 360, 0x2C1E3F, 20), 60000) << "the dialog's frame";
    EXPECT_GT(testsupport::countNear(*picture, 290, 340, 380, 44, 0x28B463, 30), 1000) << "the count's buttons";

    alerts.clear();
    tap(shown("btnok"));
    waitForToast();
    EXPECT_EQ(alerts, std::vector<std::string>{"Sell Chip×12 successfully."});
    EXPECT_FALSE(isShown<vexar::SellItemWnd>());
    EXPECT_TRUE(isShown<vexar::PackWnd>()) << "the bag stays under the dialog";
}

TEST_F(BagItemsEndToEndTest, ARefusedSaleShowsItsError) {
    enterGame();
    // This stack is added before the bag is opened, so that tapCard finds it in the list. The
    // client offers the sale as usual, and the refusal comes only with the answer.
    auto core = std::make_shared<vexar::ItemVO>(client->find<vexar::ItemConfig>()->getItemByID(CORE).get());
    core->count = 2;
    core->dbID = 901;
    client->find<vexar::PackModel>()->addItem(core, true);
    openBag();
    tapCard(CORE, "btnchange");
    ASSERT_TRUE(runUntil([this] { return isShown<vexar::SellItemWnd>(); })) << "the sale dialog";
    alerts.clear();
    tap(shown("btnok"));
    waitForToast();
    EXPECT_EQ(alerts, std::vector<std::string>{"The action failed."}) << "the refusal's error text";
}

TEST_F(BagItemsEndToEndTest, ChestsOpenByTheDialogOrAtOnceAndShowTheirRewards) {
    enterGame();
    openBag();
    tapCard(BRONZE_CHEST, "btnchange");
    ASSERT_TRUE(runUntil([this] { return isShown<vexar::OpenItemWnd>(); })) << "two chests, five keys: the dialog";
    // A step of ten goes beyond the limit and is cut down to it, not ignored: the count ends at 2.
    tap(shown("btnAdd10"));
    runFor(300);
    EXPECT_EQ(shownText("txtCount"), "2") << "no more than the chests the keys open";
    const auto picture = screenshot("open-item.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(testsupport::countNear(*picture, 240, 140, 480, 360, 0x1E3B2C, 20), 60000) << "the dialog's frame";
    tap(shown("btnok"));
    waitForRewards();
    EXPECT_EQ(rewardsShown(), 3u) << "silver, the plates and the fragments";
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]->vecGift.size(), 3u);
    // The popup has to go before the next card is tapped, and the emptied record makes the next
    // wait depend on the gold chest's own rewards.
    closeRewards();

    tapCard(GOLD_CHEST, "btnchange");
    waitForRewards();
    EXPECT_EQ(rewardsShown(), 3u) << "one gold chest with its one key opens at once";
    // Checked after the rewards have come, so no dialog was left open on the way.
    EXPECT_FALSE(isShown<vexar::OpenItemWnd>());
}

TEST_F(BagItemsEndToEndTest, AUsedVipPackShowsItsBundle) {
    enterGame();
    openBag();
    tapCard(VIP_PACK, "btnchange");
    waitForRewards();
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]->id, 1) << "the pack's bundle";
    // Counts the entries visible in the popup, so all seven must be shown at the same time.
    EXPECT_EQ(rewardsShown(), 7u);
}

} // namespace
