// The bag window in the whole client over the sample tables and layouts, filled by the bag's
// pushes: its three tabs and what each lists, the pages of four cards with their counter, empty
// places and arrow marks, swiping, the cards' captions and qualities, and where each card button
// leads (the preview, the exchange, the talent upgrade, the VIP pack and chest openings with
// their keys, the sale), the refills on a change of the bag, and the window's cache and end.
#include "support/client/GameServerMessages.h"

#include "support/ChildPath.h"

#include "commands/fight/FightPrelude.h"
#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/PackModel.h"
#include "models/SelfModel.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "protocol/pack.pb.h"
#include "services/ids/ItemIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/OpenItemExParam.h"
#include "uis/common/OpenItemParam.h"
#include "uis/common/SellItemParam.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/TalentUpgradeParam.h"
#include "uis/common/ViewItemParam.h"
#include "uis/pack/Item.h"
#include "uis/pack/Itemes.h"
#include "uis/pack/PackWnd.h"
#include "uis/pack/TabPack.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using vexar::PackWnd;

// One stack as a test writes it: {CHIP} is a single piece, {CHIP, 4} is four in one stack.
struct Stack {
    std::int32_t item = 0;
    std::int32_t count = 1;
};

// Sample items: the exchange ticket, chip (a plain item), the chests with their keys, the VIP
// pack, two materials and talent books.
constexpr std::int32_t TICKET = 3630;
constexpr std::int32_t CHIP = 3003;
constexpr std::int32_t STONE = 3001;
constexpr std::int32_t STARTER_PACK = 3100;
constexpr std::int32_t BRONZE_CHEST = 3701;
constexpr std::int32_t BRONZE_KEY = 3702;
// No key constant goes with this chest, as it is only used where its key is missing from the bag.
constexpr std::int32_t SILVER_CHEST = 3703;
constexpr std::int32_t GOLD_CHEST = 3705;
constexpr std::int32_t GOLD_KEY = 3706;
constexpr std::int32_t VIP_PACK = 3710;
constexpr std::int32_t ALLOY = 3801;
constexpr std::int32_t SCRAP = 3802;
constexpr std::int32_t BRAWLER_5 = 4105;
// A talent book has the id of its talent: the upgrade test expects talent 4304 for this book and
// 4305 as the next.
constexpr std::int32_t NIMBLE_4 = 4304;
constexpr std::int32_t HAWKEYE_3 = 4903;

// Runs a whole client: the bag's contents go in as server messages through receive(), taps and
// swipes go through the client, and what the buttons raise is gathered as strings in one list that
// the tests compare. The helpers look the window, tab and page up afresh at each call, so they
// follow tab changes, page turns and a rebuilt window.
class PackWndTest : public testsupport::GameServerMessages {
protected:
    void SetUp() override {
        // The hook has to be set before the base class's SetUp starts the client, since that is
        // when it is called; set afterwards, the listeners would be missing.
        client.beforeStartUp = [this](platform::Container& container) { listen(container.dispatcher()); };
        GameServerMessages::SetUp();
        player->freshtask = vexar::GlobalVar::g_totalStep;
        client.container()->find<vexar::SelfModel>()->bFirst = false;
    }

    // Heard before the commands run, which give pooled records back.
    void listen(platform::EventDispatcher& events) {
        events.addEventListener(EnumEventType::SHOW_VIEWITEM.name(), [this](const platform::Event& event) {
            const auto& request = *event.as(EnumEventType::SHOW_VIEWITEM);
            // The request's item is a variant. If it holds another type or a null pointer, the
            // entry gets id 0 instead of the listener failing.
            const auto* item = std::get_if<std::shared_ptr<vexar::ItemBaseVO>>(&request.item);
            raised.push_back("SHOW_VIEWITEM " + std::to_string(item && *item ? (*item)->id : 0) + " " +
                             request.btnmiddle);
        });
        events.addEventListener(EnumEventType::SHOW_SELLITEM.name(), [this](const platform::Event& event) {
            const auto& request = *event.as(EnumEventType::SHOW_SELLITEM);
            raised.push_back("SHOW_SELLITEM " + std::to_string(request.data->id) + " " +
                             std::to_string(request.maxCount));
        });
        events.addEventListener(EnumEventType::SHOW_OPENITEM.name(), [this](const platform::Event& event) {
            const auto& request = *event.as(EnumEventType::SHOW_OPENITEM);
            raised.push_back("SHOW_OPENITEM " + std::to_string(request.item->id) + " " + std::to_string(request.count));
        });
        // The two requests to the server are noted by number, 4484 here and 4327 below, while the
        // other entries begin with the event's name. The expected strings in the tests follow this
        // form.
        events.addEventListener(EnumProto::U2CHANEL_NMID_OpenItemEx.name(), [this](const platform::Event& event) {
            const auto& request = *event.as(EnumProto::U2CHANEL_NMID_OpenItemEx);
            raised.push_back("4484 " + std::to_string(request.id) + " " + std::to_string(request.count));
        });
        events.addEventListener(EnumProto::U2CHANEL_NMID_OpenVipItem.name(), [this](const platform::Event& event) {
            raised.push_back("4327 " + std::to_string((*event.as(EnumProto::U2CHANEL_NMID_OpenVipItem))->id));
        });
        events.addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
            raised.push_back("SHOW_ALERT " + (*event.as(EnumEventType::SHOW_ALERT))->message);
        });
        events.addEventListener(EnumEventType::LOADGROUP.name(), [this](const platform::Event& event) {
            const auto& request = *event.as(EnumEventType::LOADGROUP);
            std::string entry = "LOADGROUP " + request->groupName + " " + request->evtAfterLoading.type();
            // Only the talent upgrade adds its payload to the entry: pilot, talent, next talent
            // and cost, with 0 for a talent that is null. Other loads end after the name of the
            // event that follows the loading.
            if (const auto* upgrade = request->evtAfterLoading.as(EnumEventType::SHOW_TALENTUPGRADE)) {
                entry += " " + std::to_string(upgrade->pilot) + " " +
                         std::to_string(upgrade->talent ? upgrade->talent->id : 0) + " " +
                         std::to_string(upgrade->nextTalent ? upgrade->nextTalent->id : 0) + " " +
                         std::to_string(upgrade->cost);
            }
            raised.push_back(entry);
        });
    }

    // The bag as one load of the server's, each stack its own record.
    void holdBag(std::initializer_list<Stack> stacks) {
        protocol::Channel2U_Packet page;
        page.set_nmaxcount(100);
        page.set_nextracount(0);
        // Marks the load as complete, so this one packet is the whole bag and no further page is
        // awaited.
        page.set_bfinished(1);
        for (const Stack& stack : stacks) {
            auto* record = page.add_vitem();
            // The record ids run on over repeated calls and start at 1 in each test. Tests rely on
            // this when they change a stack by its id: nine stacks held first are 1 to 9, in the
            // order written.
            record->set_nitemdbid(++m_dbid);
            record->set_nitemid(stack.item);
            record->set_ncount(stack.count);
        }
        receive(4153, page);
    }
    // One stack changed by the server.
    void change(std::int32_t dbid, std::int32_t item, std::int32_t count) {
        // A known record id changes that stack and a new one adds a stack; a count of 0 takes the
        // stack out of the bag.
        protocol::Channel2U_PacketItemInfo message;
        message.mutable_titem()->set_nitemdbid(dbid);
        message.mutable_titem()->set_nitemid(item);
        message.mutable_titem()->set_ncount(count);
        receive(4176, message);
    }
    std::shared_ptr<vexar::PackModel> pack() { return client.container()->find<vexar::PackModel>(); }

    // As the city's storehouse button: the layouts of "gnakugroup" loaded, then the window.
    void open() {
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("gnakugroup", platform::DeferredEvent(EnumEventType::SHOW_STOREHOUSE));
        dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        // The window comes only after its group has loaded, so frames run until it is on the stage
        // and has a page of cards. A failure here ends open() alone, and the calling test goes on.
        ASSERT_TRUE(client.runUntil([this] { return window() && window()->stage() && cards(); }));
        client.runFrame(600);
        // Opening raises a LOADGROUP of its own, which the listener has noted. Cleared here, the
        // list starts empty for tests that compare it as a whole.
        raised.clear();
    }
    std::shared_ptr<PackWnd> window() const { return vexar::cachedWindow<PackWnd>(); }
    std::shared_ptr<vexar::TabPack> shownTab() const {
        const auto wnd = window();
        // Null without a window or while no tab is chosen, which a negative index stands for.
        // open() waits on exactly this through cards().
        return wnd && wnd->getCurrTab() >= 0 ? wnd->tab(static_cast<std::size_t>(wnd->getCurrTab())) : nullptr;
    }
    std::shared_ptr<vexar::Itemes> cards() const {
        const auto tab = shownTab();
        return tab ? tab->currentCards() : nullptr;
    }
    // Counts from 0 on the page on show. It dereferences the page without a check, so a test opens
    // the window first.
    vexar::Item& card(std::size_t k) const { return cards()->card(k); }
    void selectTab(std::size_t index) {
        // The window takes the tab's index as text. The frame after it lets the change of tab
        // settle before a test reads the cards.
        window()->navicatTo(std::to_string(index));
        client.runFrame(600);
    }
    std::string pageText() const {
        const auto field = named(shownTab(), "txtpage");
        return field ? field->text() : "(no page counter)";
    }
    // Whether the arrow marks before and after the page show: the tab's last two pictures.
    std::pair<bool, bool> arrows() const {
        // The marks are found by place and not by name: they must stay the last two children of
        // the tab, the left one first. A part added behind them would be read as an arrow.
        const auto& children = shownTab()->children();
        const auto n = children.size();
        return {children[n - 2]->visible(), children[n - 1]->visible()};
    }
    std::string text(std::size_t k, const std::string& part) const {
        // The layout numbers its fields from 1 and the tests count cards from 0, so text(0,
        // "txtName") reads "txtName1".
        const auto field = named(cards(), part + std::to_string(k + 1));
        return field ? field->text() : "(no " + part + ")";
    }
    static std::shared_ptr<platform::TextField> named(const std::shared_ptr<platform::DisplayObject>& object,
                                                      const std::string& name) {
        // The object itself is tested before its children, depth first. A part with the right name
        // that is no text field is passed over and searched further, and a null object gives null.
        if (auto field = std::dynamic_pointer_cast<platform::TextField>(object); field && field->name() == name) {
            return field;
        }
        if (const auto* container = object ? object->asContainer() : nullptr) {
            for (const auto& child : container->children()) {
                if (auto found = named(child, name)) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    std::string caption(std::size_t k) const {
        const auto field = vexar::SwfHelper::getInstance().getTextFieldByName(card(k).btnChange()->upSkin(), "txtname");
        return field ? field->text() : "(no caption)";
    }
    // The ids of the stacks the tab on show lists.
    std::vector<std::int32_t> listed() const {
        // Covers the tab's whole list over its pages, not just the four cards on show.
        std::vector<std::int32_t> ids;
        for (const auto& stack : shownTab()->list()) {
            ids.push_back(stack->id);
        }
        return ids;
    }
    // The finger moves from x 700 to 300, which turns to the next page; the opposite way turns
    // back.
    void swipeLeft() { client.swipe(700, 300); }
    void swipeRight() { client.swipe(300, 700); }
    // Taps a card's action button and gives back what it raised; then takes away what that opened
    // over the bag (a dialog, a preview, the wait window of a request nobody answers here).
    std::vector<std::string> use(std::size_t k) {
        // Cleared first, so the result belongs to this tap alone. The list is returned after the
        // clean-up, so anything noted during that is in it too.
        raised.clear();
        client.tap(*card(k).btnChange());
        backToTheBag();
        return raised;
    }
    void backToTheBag() {
        // The wait is ended first, then windows above the bag are closed, and a frame lets both
        // take effect. A window left over the bag would stand in the way of the next tap.
        dispatcher().dispatch(EnumEventType::REMOVE_WAIT);
        client.closeWindowsAbove(window());
        client.runFrame();
    }
    // The card on show of the stack of that item.
    std::size_t cardOf(std::int32_t item) const {
        // The first stack of the item is taken, and its place in the whole list is reduced to a
        // place on its page: index 5 is card 1 of the second page. The result fits only while that
        // page is on show, which this does not check.
        const auto& list = shownTab()->list();
        for (std::size_t at = 0; at < list.size(); ++at) {
            if (list[at]->id == item) {
                return at % vexar::Itemes::CARD_COUNT;
            }
        }
        // Notes the failure and goes on with card 0, since a function that returns a value cannot
        // use a fatal assertion.
        ADD_FAILURE() << "no card of " << item;
        return 0;
    }

    // One entry for each event heard, in the order of their coming; open() and use() clear it.
    std::vector<std::string> raised;

private:
    std::int32_t m_dbid = 0;
};

using Ids = std::vector<std::int32_t>;

TEST_F(PackWndTest, EachTabListsItsKindsInTheBagsOrder) {
    // The stacks are pushed in mixed order, with the level 4 book ahead of the level 5 one, so the
    // expected lists can only come from the bag's own sorting. It is not by id: the VIP pack,
    // 3710, stands before the ticket, 3630, and the chip, 3003, comes last.
    holdBag({{SCRAP, 3}, {CHIP, 2}, {NIMBLE_4}, {TICKET}, {ALLOY}, {BRAWLER_5}, {VIP_PACK}, {BRONZE_CHEST}});
    open();
    EXPECT_EQ(window()->getCurrTab(), 0);
    EXPECT_EQ(listed(), (Ids{VIP_PACK, TICKET, BRONZE_CHEST, CHIP})) << "all but materials and talent books";
    selectTab(PackWnd::MATERIAL_TAB);
    EXPECT_EQ(listed(), (Ids{ALLOY, SCRAP}));
    EXPECT_EQ(caption(0), "Sell");
    selectTab(PackWnd::TALENT_TAB);
    EXPECT_EQ(listed(), (Ids{BRAWLER_5, NIMBLE_4}));
}

TEST_F(PackWndTest, ACardShowsItsStackWithTheCaptionAndQualityOfItsKind) {
    struct Case {
        std::int32_t item;
        std::size_t tab;
        std::string caption;
        std::int32_t quality;
    };
    const Case cases[] = {
        {TICKET, PackWnd::PROP_TAB, "Exchange", 4},    {BRONZE_CHEST, PackWnd::PROP_TAB, "Use", 2},
        {BRONZE_KEY, PackWnd::PROP_TAB, "Use", 2},     {VIP_PACK, PackWnd::PROP_TAB, "Use", 5},
        {CHIP, PackWnd::PROP_TAB, "Sell", 1},          {STARTER_PACK, PackWnd::PROP_TAB, "Sell", 4},
        {SCRAP, PackWnd::MATERIAL_TAB, "Sell", 1},     {BRAWLER_5, PackWnd::TALENT_TAB, "Upgrade Lv", 3},
        {NIMBLE_4, PackWnd::TALENT_TAB, "Upgrade Lv", 2}, {HAWKEYE_3, PackWnd::TALENT_TAB, "Upgrade Lv", 2},
        {4101, PackWnd::TALENT_TAB, "Upgrade Lv", 1},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        holdBag({{c.item, 7}});
        // The full load is followed by an UPDATE_PACK sent by hand to refill the tab, whereas the
        // tests that use change() send none.
        dispatcher().dispatch(EnumEventType::UPDATE_PACK);
        selectTab(c.tab);
        // The assertion guards the next line: with no card shown the list may be empty, and
        // front() on an empty list is undefined.
        ASSERT_TRUE(card(0).visible());
        const auto& stack = *shownTab()->list().front();
        EXPECT_EQ(caption(0), c.caption);
        // Qualities count from 1 and frames from 0, so the ticket's quality 4 is frame 3.
        EXPECT_EQ(card(0).qualityFrame()->currentFrame(), c.quality - 1);
        EXPECT_EQ(text(0, "txtName"), stack.name);
        EXPECT_EQ(text(0, "txtCount"), "7");
        EXPECT_EQ(text(0, "txtInfo"), stack.brief);
    }
}

TEST_F(PackWndTest, PagesOfFourTurnBySwipingAndShowEmptyPlacesAtTheEnd) {
    struct Case {
        std::size_t stacks;
        std::vector<std::string> pages;
        std::size_t cardsOnLast;
    };
    // Five stacks make 4 + 1 and so two pages, nine make 4 + 4 + 1 and so three. An empty bag
    // still has one page, with four empty places.
    const Case cases[] = {{0, {"1/1"}, 0}, {4, {"1/1"}, 4}, {5, {"1/2", "2/2"}, 1}, {9, {"1/3", "2/3", "3/3"}, 1}};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stacks);
        std::vector<Stack> stacks(c.stacks, Stack{CHIP, 1});
        // The packet is built here because holdBag takes an initializer list, whose length is
        // fixed where it is written, and this loop needs a length from the table.
        protocol::Channel2U_Packet page;
        page.set_nmaxcount(100);
        page.set_nextracount(0);
        page.set_bfinished(1);
        for (std::size_t i = 0; i < c.stacks; ++i) {
            auto* record = page.add_vitem();
            record->set_nitemdbid(static_cast<std::int32_t>(100 + i));
            record->set_nitemid(CHIP);
            record->set_ncount(1);
        }
        receive(4153, page);
        // The tab keeps its page from one case to the next, so it is turned back to the first
        // before the pages are counted from there.
        while (shownTab() && shownTab()->currentPage() > 0) {
            swipeRight();
        }
        dispatcher().dispatch(EnumEventType::UPDATE_PACK);
        client.runFrame(600);
        for (std::size_t p = 0; p < c.pages.size(); ++p) {
            EXPECT_EQ(pageText(), c.pages[p]);
            EXPECT_EQ(arrows(), std::make_pair(p > 0, p + 1 < c.pages.size()));
            // Swipes only between pages and not after the last, so the loop ends with the last
            // page on show. The checks of cards and empty places below depend on that.
            if (p + 1 < c.pages.size()) {
                swipeLeft();
            }
        }
        // A place shows either its card or its empty picture. On the last page of nine stacks the
        // first place has a card and the other three are empty.
        for (std::size_t k = 0; k < vexar::Itemes::CARD_COUNT; ++k) {
            EXPECT_EQ(card(k).visible(), k < c.cardsOnLast) << "card " << k + 1;
            EXPECT_EQ(card(k).emptyPlace()->visible(), k >= c.cardsOnLast) << "empty place " << k + 1;
        }
        swipeLeft();
        EXPECT_EQ(pageText(), c.pages.back()) << "no page after the last";
    }
}

TEST_F(PackWndTest, AChangeOfTheBagRefillsTheTabOnItsPageOrTheNewLastOne) {
    // Nine stacks get the record ids 1 to 9 and fill the pages as 1 to 4, 5 to 8, and 9 alone.
    holdBag({{CHIP}, {CHIP}, {CHIP}, {CHIP}, {CHIP}, {CHIP}, {CHIP}, {CHIP}, {CHIP}});
    open();
    swipeLeft();
    swipeLeft();
    ASSERT_EQ(pageText(), "3/3");
    // Record 9 is the only one on the third page, so the tab has to step back to the new last
    // page. Record 5 is then the first card there, which is where the new count of 6 is looked
    // for.
    change(9, CHIP, 0);
    EXPECT_EQ(pageText(), "2/2") << "the last stack of the last page sold";
    change(5, CHIP, 6);
    EXPECT_EQ(pageText(), "2/2") << "a recount keeps the page";
    EXPECT_EQ(text(0, "txtCount"), "6");

    client.tap(*testsupport::childAt(window(), "btnreturn"));
    EXPECT_FALSE(window()->visible()) << "returning hides the window";
    // Taking out 8, 7, 6 and 5 empties the second page while the window is hidden. Four stacks are
    // left and the counter falls to one page without the window being shown again.
    change(8, CHIP, 0);
    change(7, CHIP, 0);
    change(6, CHIP, 0);
    change(5, CHIP, 0);
    EXPECT_EQ(pageText(), "1/1") << "the hidden window follows the bag";
}

TEST_F(PackWndTest, TheViewButtonAndTheIconOpenThePreviewWithAConfirmButton) {
    holdBag({{CHIP, 4}, {TICKET}});
    open();
    // The ticket is listed before the chip although it was pushed second, so the chip is card 1.
    // The preview is closed between the two taps, and the list is not cleared, so both entries add
    // up in order.
    client.tap(*card(1).btnView());
    backToTheBag();
    client.tap(*card(0).iconTouch());
    EXPECT_EQ(raised, (std::vector<std::string>{"SHOW_VIEWITEM " + std::to_string(CHIP) + " Confirm",
                                                 "SHOW_VIEWITEM " + std::to_string(TICKET) + " Confirm"}));
}

TEST_F(PackWndTest, TheFirstAndTheLastPlaceOfAPageEachPreviewTheirOwnItem) {
    holdBag({{TICKET, 3}, {VIP_PACK}, {CHIP, 12}, {STONE, 1}});
    open();
    const auto& list = shownTab()->list();
    ASSERT_EQ(list.size(), vexar::Itemes::CARD_COUNT) << "one full page";
    // Testing both ends of a page shows that a button is tied to its own place. The expected id is
    // read from the tab's list, so the test does not depend on how the bag sorts these four.
    for (const std::size_t place : {std::size_t{0}, vexar::Itemes::CARD_COUNT - 1}) {
        raised.clear();
        client.tap(*card(place).btnView());
        backToTheBag();
        EXPECT_EQ(raised, std::vector<std::string>{"SHOW_VIEWITEM " + std::to_string(list[place]->id) + " Confirm"})
            << "place " << place + 1;
    }
}

TEST_F(PackWndTest, TheActionButtonLeadsToEachItemsUse) {
    holdBag({{TICKET, 3}, {VIP_PACK}, {CHIP, 12}, {STONE, 1}});
    open();
    // The VIP pack goes straight to the server, while plain items open the sale with the stack's
    // full count as the limit. The ticket loads another group first, and its exchange is the event
    // to follow that loading.
    EXPECT_EQ(use(cardOf(VIP_PACK)), std::vector<std::string>{"4327 " + std::to_string(VIP_PACK)});
    EXPECT_EQ(use(cardOf(CHIP)), std::vector<std::string>{"SHOW_SELLITEM " + std::to_string(CHIP) + " 12"});
    EXPECT_EQ(use(cardOf(STONE)), std::vector<std::string>{"SHOW_SELLITEM " + std::to_string(STONE) + " 1"});
    EXPECT_EQ(use(cardOf(TICKET)), std::vector<std::string>{"LOADGROUP arenagroup SHOW_EXCHANGE"});
}

TEST_F(PackWndTest, ATalentBookOpensItsUpgradeUnlessTheTalentTableLacksIt) {
    holdBag({{NIMBLE_4}});
    change(77, 4999, 1);
    // The stack just added is the last in the bag. Its type is set by hand so that the talent tab
    // lists it, and before open(), because the tab sorts stacks by kind when it fills.
    pack()->getPackItem()->back()->type = vexar::PackModel::TYPE_TALENT;
    open();
    selectTab(PackWnd::TALENT_TAB);
    EXPECT_TRUE(use(cardOf(4999)).empty()) << "a book without a talent row does nothing";
    // The entry reads pilot 0, talent 4304, next talent 4305 and cost 400.
    EXPECT_EQ(use(cardOf(NIMBLE_4)), std::vector<std::string>{"LOADGROUP pilotgroup SHOW_TALENTUPGRADE 0 4304 4305 400"});
}

TEST_F(PackWndTest, ChestsOpenAsFarAsTheirKeysGo) {
    struct Case {
        const char* what;
        std::vector<Stack> bag;
        std::int32_t clicked;
        std::string raised;
    };
    const std::string bronze = std::to_string(BRONZE_CHEST);
    const std::string gold = std::to_string(GOLD_CHEST);
    // The number opened is the smaller of chests and keys, counted over all stacks: 2 + 2 chests
    // with 3 keys give 3. From two on the dialog opens, and for exactly one the request goes out
    // at once. Tapping a key names the chest and not the key. Keys of another pair do not count:
    // the silver chest with two bronze keys still says "No Key".
    const Case cases[] = {
        {"a key with two chests and five keys", {{BRONZE_CHEST, 2}, {BRONZE_KEY, 5}}, BRONZE_KEY, "SHOW_OPENITEM " + bronze + " 2"},
        {"a key with one chest", {{BRONZE_CHEST, 1}, {BRONZE_KEY, 5}}, BRONZE_KEY, "4484 " + bronze + " 1"},
        {"a key without a chest", {{BRONZE_KEY, 5}}, BRONZE_KEY, "SHOW_ALERT No Chest"},
        {"a key with chests in two stacks", {{BRONZE_CHEST, 2}, {BRONZE_CHEST, 2}, {BRONZE_KEY, 3}}, BRONZE_KEY, "SHOW_OPENITEM " + bronze + " 3"},
        {"a chest with fewer keys", {{BRONZE_CHEST, 6}, {BRONZE_KEY, 4}}, BRONZE_CHEST, "SHOW_OPENITEM " + bronze + " 4"},
        {"a chest with more keys", {{BRONZE_CHEST, 3}, {BRONZE_KEY, 40}}, BRONZE_CHEST, "SHOW_OPENITEM " + bronze + " 3"},
        {"a chest without its key", {{SILVER_CHEST, 1}, {BRONZE_KEY, 2}}, SILVER_CHEST, "SHOW_ALERT No Key"},
        {"a chest with its one key", {{GOLD_CHEST, 1}, {GOLD_KEY, 4}}, GOLD_CHEST, "4484 " + gold + " 1"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        protocol::Channel2U_Packet page;
        page.set_nmaxcount(100);
        page.set_nextracount(0);
        page.set_bfinished(1);
        // The ids start again at 201 in each case. That works because a full load replaces the
        // bag, which the case of a key without a chest also relies on.
        std::int32_t dbid = 200;
        for (const Stack& stack : c.bag) {
            auto* record = page.add_vitem();
            record->set_nitemdbid(++dbid);
            record->set_nitemid(stack.item);
            record->set_ncount(stack.count);
        }
        receive(4153, page);
        // The refill comes before cardOf, which reads the tab's list and would otherwise look
        // through the stacks of the previous case.
        dispatcher().dispatch(EnumEventType::UPDATE_PACK);
        client.runFrame(600);
        EXPECT_EQ(use(cardOf(c.clicked)), std::vector<std::string>{c.raised});
    }
}

TEST_F(PackWndTest, AChestOfNoPairOpensWithItsOwnCount) {
    change(1, 4998, 3);
    change(2, 4997, 1);
    // The two ids belong to no chest and key pair. Their type is set by hand before the window
    // opens, so that the buttons treat them as chests; with no key to ask for, the stack's own
    // count decides between the dialog and the direct request.
    for (const auto& stack : *pack()->getPackItem()) {
        stack->type = vexar::PackModel::TYPE_BOX;
    }
    open();
    EXPECT_EQ(use(cardOf(4998)), std::vector<std::string>{"SHOW_OPENITEM 4998 3"});
    EXPECT_EQ(use(cardOf(4997)), std::vector<std::string>{"4484 4997 1"});
}

TEST_F(PackWndTest, TheCachedWindowKeepsItsTabAndPageAndClosingGoesToTheCity) {
    // All five stacks are materials, which gives the material tab a second page to be remembered.
    holdBag({{ALLOY}, {SCRAP}, {SCRAP}, {SCRAP}, {SCRAP}});
    open();
    selectTab(PackWnd::MATERIAL_TAB);
    swipeLeft();
    client.tap(*testsupport::childAt(window(), "btnreturn"));
    // Keeping this pointer also keeps the first window alive, so a newly built one could not have
    // the same address and pass for it.
    const auto first = window();

    open();
    EXPECT_EQ(window(), first) << "the cached window";
    EXPECT_EQ(window()->getCurrTab(), static_cast<std::int32_t>(PackWnd::MATERIAL_TAB));
    EXPECT_EQ(pageText(), "2/2");

    raised.clear();
    client.tap(*testsupport::childAt(window(), "btnclose"));
    // Stops the test before front() is called on an empty list. Only the first entry is compared,
    // since more may follow once the city is loading.
    ASSERT_FALSE(raised.empty());
    EXPECT_EQ(raised.front(), "LOADGROUP citygroup SHOW_CITY");
}

TEST_F(PackWndTest, ShowingAFightDropsTheWindowWithItsTabsAndPages) {
    holdBag({{CHIP}, {TICKET}});
    open();
    // Held strongly, so the window can still be asked for its tabs after it has left the cache.
    // The page is held weakly, because a strong pointer here would keep it alive and the check for
    // its end could never succeed.
    const auto dropped = window();
    const std::weak_ptr<vexar::Itemes> page = cards();
    vexar::FightPrelude::closeCachedWindows({});
    client.runFrame();
    EXPECT_EQ(window(), nullptr);
    for (std::size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(dropped->tab(index), nullptr) << "tab " << index;
    }
    EXPECT_TRUE(page.expired()) << "the pooled pages are destroyed";

    open();
    EXPECT_NE(window(), dropped) << "the next opening builds a new window";
    // The bag belongs to the model and not to the window, so the new window lists the same stacks
    // without another push.
    EXPECT_EQ(listed(), (Ids{TICKET, CHIP}));
}

} // namespace
