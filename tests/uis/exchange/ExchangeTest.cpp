// The mech exchange in the whole client over the sample tables and layouts: opened as the bag
// opens it, its offers twelve to a page in two rows of six, each card's picture, name and cost,
// the bag's check on a press, the preview each kind of offer opens, the confirmation that asks
// for exactly one of the thing, the answers, and the window's own buttons.
#include "support/client/MechClient.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "configs/ExchangeVexConfig.h"
#include "configs/ItemConfig.h"
#include "configs/VexarConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/PackModel.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/ExchangeVexarVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/ItemGroupVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Container.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/engine/DisplayEngine.h"
#include "platform/loader/FileLoader.h"
#include "protocol/honorshop.pb.h"
#include "support/ChildPath.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/IconProxy.h"
#include "uis/common/ViewEquipParam.h"
#include "uis/common/ViewItemParam.h"
#include "uis/common/ViewMSParam.h"
#include "uis/common/ViewPilotParam.h"
#include "uis/exchange/ExchangeVexItem.h"
#include "uis/exchange/ExchangeWnd.h"
#include "uis/exchange/TabExchangeVexar.h"
#include "uis/pilot/ViewPilotWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace mechtest {
namespace {

using vexar::EnumEventType;
using vexar::ExchangeVexarVO;
using vexar::ExchangeWnd;
using vexar::GlobalString;
using vexar::TabExchangeVexar;

// The sample table's chip, which most offers cost.
constexpr std::int32_t CHIP = 3003;

// What a test sees of a card's picture: the loader name asked for and whether the fragment badge
// shows with it.
class IconPeek : public vexar::IconProxy {
public:
    // The derived class may name the protected loader, and the resulting member pointer works on a
    // plain IconProxy. An icon that asked for nothing has no loader and gives "".
    static std::string request(const vexar::IconProxy& icon) {
        const auto& loader = icon.*(&IconPeek::_textureLoader);
        return loader ? loader->name() : "";
    }
    static bool badge(const vexar::IconProxy& icon) { return icon.*(&IconPeek::_bCrisp); }
};

// The client's events are written down as short texts in raised, and the OK event of each alert is
// kept in confirmations. A test can so compare what a tap led to and carry out a confirmation
// without going through the alert window.
class ExchangeTest : public MechClient {
protected:
    void SetUp() override {
        // The hook has to be in place before the base's SetUp, since a start made there would not
        // see one that is set afterwards.
        client.beforeStartUp = [this](platform::Container& container) { listen(container.dispatcher()); };
        MechClient::SetUp();
    }

    void listen(platform::EventDispatcher& events) {
        events.addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
            const auto& alert = *event.as(EnumEventType::SHOW_ALERT);
            raised.push_back("SHOW_ALERT " + alert->message);
            // An alert whose OK holds something other than a deferred event adds an empty one, so
            // confirmations keeps one entry for each alert and the two stay in step.
            const auto* ok = std::get_if<platform::DeferredEvent>(&alert->okEvtType);
            confirmations.push_back(ok ? *ok : platform::DeferredEvent());
        });
        events.addEventListener(EnumEventType::SHOW_VIEWMS.name(), [this](const platform::Event& event) {
            const auto& request = *event.dataAs<vexar::ViewMSParam>();
            // The text holds the id, the middle button's caption and, if the button's action is
            // the exchange, a last word for it. "SHOW_VIEWMS 103 Exchange exchange" therefore
            // proves both: a button with the right caption and another action would lack the
            // second word. A missing target reads 0.
            raised.push_back("SHOW_VIEWMS " + std::to_string(request.target ? request.target->id : 0) + " " +
                             request.btnmiddle + (request.middle == vexar::ViewMSParam::Action::GuildExchange ? " exchange" : ""));
        });
        events.addEventListener(EnumEventType::SHOW_VIEWPILOT.name(), [this](const platform::Event& event) {
            const auto& request = *event.dataAs<vexar::ViewPilotParam>();
            raised.push_back("SHOW_VIEWPILOT " + std::to_string(request.pilot ? request.pilot->id : 0) + " " +
                             request.middle + (request.middleAction == vexar::ViewPilotParam::Action::Exchange ? " exchange" : ""));
        });
        events.addEventListener(EnumEventType::SHOW_VIEWEQUIP.name(), [this](const platform::Event& event) {
            const auto& request = *event.dataAs<vexar::ViewEquipParam>();
            raised.push_back("SHOW_VIEWEQUIP " + std::to_string(request.data ? request.data->id : 0) + " " +
                             request.btnmiddle.value_or("") +
                             (request.middle == vexar::ViewEquipParam::Middle::Exchange ? " exchange" : ""));
        });
        events.addEventListener(EnumEventType::SHOW_VIEWITEM.name(), [this](const platform::Event& event) {
            const auto& request = *event.dataAs<vexar::ViewItemParam>();
            // The item is a variant of several record types, so the id is read by a visitor that
            // works for all of them and brings their id types to one. An empty pointer gives 0.
            const std::int32_t id = std::visit(
                [](const auto& record) { return record ? static_cast<std::int32_t>(record->id) : 0; }, request.item);
            raised.push_back("SHOW_VIEWITEM " + std::to_string(id) + " " + request.btnmiddle +
                             (request.action == vexar::ViewItemParam::Action::Exchange ? " exchange" : ""));
        });
        events.addEventListener(EnumEventType::ERROR_CODE.name(), [this](const platform::Event& event) {
            raised.push_back("ERROR_CODE " + std::to_string(*event.as(EnumEventType::ERROR_CODE)));
        });
        events.addEventListener(EnumEventType::LOADGROUP.name(), [this](const platform::Event& event) {
            const auto& request = *event.dataAs<std::shared_ptr<vexar::LoadGroupVO>>();
            // Also names the event that is to follow the loading, as the group alone does not tell
            // which window was asked for.
            raised.push_back("LOADGROUP " + request->groupName + " " + request->evtAfterLoading.type());
        });
    }

    // As the bag's action button: the arena layouts loaded, then the exchange.
    void openExchange() {
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        // SHOW_EXCHANGE travels with the request and is raised once the group is loaded, so the
        // window is not built before its layouts are there.
        request->init("arenagroup", platform::DeferredEvent(EnumEventType::SHOW_EXCHANGE));
        client.container()->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        // Loading takes several frames, hence the wait. The conditions are checked in this order
        // because the tab is looked for inside the window. A failure here leaves this helper, not
        // the test.
        ASSERT_TRUE(client.runUntil([this] { return window() && window()->stage() && tab(); }));
        // Drops the events of the opening, so the tests see those of their own taps. The
        // confirmations are not cleared.
        raised.clear();
    }
    std::shared_ptr<ExchangeWnd> window() const { return vexar::cachedWindow<ExchangeWnd>(); }
    std::shared_ptr<TabExchangeVexar> tab() const { return testsupport::firstOfType<TabExchangeVexar>(window()); }
    // Refers to the cards of the page shown. A page turn or setData changes them, so the tests
    // call this again afterwards and do not hold on to a card.
    const std::vector<std::shared_ptr<vexar::ExchangeVexItem>>& cards() const { return tab()->cards(); }
    std::string cardText(std::size_t k, const std::string& name) const {
        // at() throws for a card that is not there, which the test framework reports as a failure,
        // where an index operator would read past the end.
        const auto field = named(cards().at(k), name);
        return field ? field->text() : "(no " + name + ")";
    }
    // Searches depth first for a text field of that name. An object of another type with the same
    // name does not end the search but has its children looked through, and a null object gives
    // null.
    static std::shared_ptr<platform::TextField> named(const std::shared_ptr<platform::DisplayObject>& object,
                                                      const std::string& name) {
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
    std::string pageText() const {
        const auto field = testsupport::childAs<platform::TextField>(tab(), "spr_exchangevex_en.txtpage");
        return field ? field->text() : "(no page counter)";
    }
    // The position of the sample offer of that thing.
    std::size_t offerOf(std::int32_t id) {
        const auto& offers = client.container()->find<vexar::ExchangeVexConfig>()->vec();
        for (std::size_t at = 0; at < offers.size(); ++at) {
            if (offers[at]->itemId() == id) {
                return at;
            }
        }
        // Reported without stopping, as a function with a result cannot use a fatal assertion. The
        // 0 that follows lets the caller go on with the first offer.
        ADD_FAILURE() << "no sample offer of " << id;
        return 0;
    }
    // Swipes to the page of the sample offer and taps its card.
    void press(std::int32_t id) {
        // The position gives page and card: offer 13 is on page 13 / 12 = 1 as card 1. Pages are
        // turned forward only, so the pane has to show the whole sample and must not be past the
        // offer's page yet.
        const std::size_t at = offerOf(id);
        while (tab()->currentPage() < static_cast<std::int32_t>(at) / TabExchangeVexar::CARDS_PER_PAGE) {
            swipe(700, 300);
        }
        tap(*cards().at(at % TabExchangeVexar::CARDS_PER_PAGE));
    }
    void hold(std::int32_t id, std::int32_t count) {
        auto stack = std::make_shared<vexar::ItemVO>(client.container()->find<vexar::ItemConfig>()->getItemByID(id).get());
        stack->count = count;
        // Each stack gets its own dbid, counted from 1, so two stacks of the same item stay apart
        // in the bag. The case with 30 and 30 chips depends on that.
        stack->dbID = static_cast<std::uint32_t>(++m_stacks);
        client.container()->find<vexar::PackModel>()->addItem(stack);
    }
    void tap(const platform::DisplayObject& object) { client.tap(object); }
    void swipe(double fromX, double toX) { client.swipe(fromX, toX); }
    // The exchange requests written since the last call, as {thing, count}.
    std::vector<std::pair<std::int32_t, std::int32_t>> exchangesSent() {
        std::vector<std::pair<std::int32_t, std::int32_t>> asked;
        // Collects what the client has written so far; without it a request just made might not be
        // among the frames. Frames with other ids are skipped, so the other traffic of the client
        // does not disturb the comparison.
        peer.poll();
        for (const auto& frame : sent()) {
            if (frame.id == 4495) {
                protocol::U2Channel_BuyHonorShopItem request;
                EXPECT_TRUE(request.ParseFromArray(frame.payload.data(), static_cast<int>(frame.payload.size())));
                asked.emplace_back(request.nitemid(), request.nnum());
            }
        }
        return asked;
    }
    static TabExchangeVexar::Offers offers(std::size_t count, const TabExchangeVexar::Offers& from) {
        TabExchangeVexar::Offers made;
        for (std::size_t at = 0; at < count; ++at) {
            // Repeats the given offers from the start when more are asked for than there are, so
            // the source must not be empty if the count is above 0.
            made.push_back(from[at % from.size()]);
        }
        return made;
    }

    // In the order the events came, until a test clears it.
    std::vector<std::string> raised;
    std::vector<platform::DeferredEvent> confirmations;

private:
    int m_stacks = 0;
};

TEST_F(ExchangeTest, TheBagsRequestOpensTheSampleOffersTwelveToAPage) {
    openExchange();

    const auto& sample = client.container()->find<vexar::ExchangeVexConfig>()->vec();
    ASSERT_EQ(sample.size(), 14u);
    ASSERT_EQ(cards().size(), 12u);
    EXPECT_EQ(pageText(), "1/2");
    EXPECT_EQ(cardText(0, "txtName"), "Thunder");
    EXPECT_EQ(cardText(0, "txtnum"), "60");
    EXPECT_EQ(cards()[0]->data(), sample[0]);
    swipe(700, 300);
    ASSERT_EQ(cards().size(), 2u);
    EXPECT_EQ(pageText(), "2/2");
    // The 14 offers split into 12 and 2, so card 1 of the second page is offer 12 + 1 = 13. The
    // pointers are compared: the card holds the table's own record.
    EXPECT_EQ(cards()[1]->data(), sample[13]);
}

TEST_F(ExchangeTest, ThirteenOffersGiveTwelveCardsInTwoRowsOfSixThenOne) {
    openExchange();
    // One offer more than a page holds, the smallest number that needs a second page.
    window()->setData(offers(13, client.container()->find<vexar::ExchangeVexConfig>()->vec()));

    ASSERT_EQ(cards().size(), 12u);
    EXPECT_EQ(pageText(), "1/2");
    for (std::size_t k = 1; k < 12; ++k) {
        // A card that starts a row is compared with the one above it, the others with their left
        // neighbour: card 6 with card 0, card 7 with card 6. The first kind has to share x and lie
        // below, the second to share y and lie to the right.
        const auto& first = *cards()[k % 6 == 0 ? k - 6 : k - 1];
        if (k % 6 == 0) {
            EXPECT_EQ(cards()[k]->x(), first.x()) << "card " << k << " starts the second row";
            // A full card's height is required between the rows, with less than one unit of
            // tolerance for rounding in the layout; the same holds for the width below.
            EXPECT_GT(cards()[k]->y(), first.y() + vexar::ExchangeVexItem::HEIGHT - 1) << k;
        } else {
            EXPECT_EQ(cards()[k]->y(), first.y()) << k;
            EXPECT_GT(cards()[k]->x(), first.x() + vexar::ExchangeVexItem::WIDTH - 1) << k;
        }
    }
    swipe(700, 300);
    EXPECT_EQ(cards().size(), 1u);
    EXPECT_EQ(pageText(), "2/2");
    swipe(700, 300);
    EXPECT_EQ(pageText(), "2/2") << "no page after the last";
}

TEST_F(ExchangeTest, NoOffersGiveOneEmptyPage) {
    openExchange();
    window()->setData(TabExchangeVexar::Offers{});

    EXPECT_TRUE(cards().empty());
    // The page count does not fall to 0: an empty list still reads as page 1 of 1.
    EXPECT_EQ(pageText(), "1/1");
}

TEST_F(ExchangeTest, EachKindOfOfferShowsItsPicture) {
    openExchange();
    // The last two have pictures that do not follow from their own ids: the fragment 6102 borrows
    // the picture of mech 102 and carries the badge, and the group 4001 shows mech 101 without
    // one.
    const struct {
        std::int32_t id;
        std::string name;
        std::string picture;
        bool badge;
    } cases[] = {
        {103, "Thunder", "VexarSmallIcon_vexar103", false},
        {1205, "Lina", "Pilot1205", false},
        {2001, "Beam Sword", "Equip2001", false},
        {3001, "Upgrade Stone 12-3", "Item3001", false},
        {6102, "Falcon Fragment", "VexarSmallIcon_vexar102", true},
        {4001, "铁卫套装", "VexarSmallIcon_vexar101", false},
    };
    for (const auto& c : cases) {
        // One offer at a time, so the card looked at is card 0 whatever the offer's place in the
        // table.
        window()->setData(TabExchangeVexar::Offers{client.container()->find<vexar::ExchangeVexConfig>()->vec()[offerOf(c.id)]});
        ASSERT_EQ(cards().size(), 1u);
        EXPECT_EQ(cardText(0, "txtName"), c.name);
        const auto icon = testsupport::firstOfType<vexar::IconProxy>(cards()[0]);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(IconPeek::request(*icon), c.picture) << c.name;
        EXPECT_EQ(IconPeek::badge(*icon), c.badge) << c.name;
    }
}

// A group has no picture: its card shows the first mech, else the first item, else nothing.
TEST_F(ExchangeTest, AGroupCardShowsItsFirstMechElseItsFirstItem) {
    openExchange();
    const auto items = client.container()->find<vexar::ItemConfig>();
    const auto sample = client.container()->find<vexar::ExchangeVexConfig>()->vec()[offerOf(4001)];
    const auto mechGroup = std::get<std::shared_ptr<vexar::ItemGroupVO>>(sample->item);
    // Needs a sample group with at least one mech in it, since front() on an empty list is
    // undefined.
    const auto& mech = mechGroup->vexarVec().front();
    const auto itemsOnly = std::make_shared<vexar::ItemGroupVO>();
    itemsOnly->addItem(items->getItemByID(3001), 2);
    const auto both = std::make_shared<vexar::ItemGroupVO>();
    // The item is added before the mech and the mech is still expected, so the choice goes by kind
    // and not by the order of adding.
    both->addItem(items->getItemByID(3001), 2);
    both->addVexar(client.container()->find<vexar::VexarConfig>()->getVexar(mech->id), 5);
    const struct {
        std::shared_ptr<vexar::ItemGroupVO> group;
        std::string picture;
    } cases[] = {
        {itemsOnly, "Item3001"},
        {both, "VexarSmallIcon_vexar" + std::to_string(mech->id)},
        {std::make_shared<vexar::ItemGroupVO>(), ""},
    };
    for (const auto& c : cases) {
        // A copy of the sample offer, so replacing its content leaves the table's record as it was
        // for the other cases.
        auto offer = std::make_shared<vexar::ExchangeVexarVO>(*sample);
        offer->item = c.group;
        window()->setData(TabExchangeVexar::Offers{offer});
        ASSERT_EQ(cards().size(), 1u);
        const auto icon = testsupport::firstOfType<vexar::IconProxy>(cards()[0]);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(IconPeek::request(*icon), c.picture);
    }
}

TEST_F(ExchangeTest, ACardOpensThePreviewOfItsKindWithTheExchangeButton) {
    openExchange();
    // Enough of both materials for the six offers below. With less, the tap would end in the alert
    // about insufficient materials and no preview would open.
    hold(CHIP, 100);
    hold(3002, 10);
    const struct {
        std::int32_t id;
        std::string raised;
    } cases[] = {
        {103, "SHOW_VIEWMS 103 Exchange exchange"},    {1205, "SHOW_VIEWPILOT 1205 Exchange exchange"},
        {2001, "SHOW_VIEWEQUIP 2001 Exchange exchange"},       {3001, "SHOW_VIEWITEM 3001 Exchange exchange"},
        {6102, "SHOW_VIEWITEM 6102 Exchange exchange"},        {4001, "SHOW_ALERT Sure to exchange for [铁卫套装]?"},
    };
    for (const auto& c : cases) {
        raised.clear();
        window()->setData(TabExchangeVexar::Offers{client.container()->find<vexar::ExchangeVexConfig>()->vec()[offerOf(c.id)]});
        tap(*cards().at(0));
        ASSERT_FALSE(raised.empty()) << c.id;
        // Compares the first event alone, as the preview that opens may raise others after it.
        EXPECT_EQ(raised.front(), c.raised);
        // The preview covers the exchange and would take the tap meant for the next card.
        client.closeWindowsAbove(window());
    }
    EXPECT_TRUE(exchangesSent().empty()) << "nothing is sent before a confirmation";
}

// The offer 103 costs 60 chips, and what counts is the sum over the stacks: 30 + 30 = 60 is
// enough, 20 + 20 + 19 = 59 is one short, as is a single stack of 59. An empty bag is refused the
// same way.
TEST_F(ExchangeTest, TheBagMustHoldTheCostInAllItsStacks) {
    openExchange();
    const struct {
        std::vector<std::int32_t> stacks;
        bool previewed;
    } cases[] = {
        {{}, false}, {{59}, false}, {{60}, true}, {{30, 30}, true}, {{20, 20, 19}, false},
    };
    for (const auto& c : cases) {
        // Without this the chips of earlier cases would add up, and 59 would pass on top of an
        // older stack.
        client.container()->find<vexar::PackModel>()->clearPack();
        for (const std::int32_t count : c.stacks) {
            hold(CHIP, count);
        }
        raised.clear();
        press(103);
        ASSERT_EQ(raised.size(), 1u) << c.stacks.size() << " stacks";
        EXPECT_EQ(raised[0], c.previewed ? "SHOW_VIEWMS 103 Exchange exchange" : "SHOW_ALERT Insufficient Materials");
        client.closeWindowsAbove(window());
    }
    EXPECT_TRUE(exchangesSent().empty());
}

TEST_F(ExchangeTest, TheConfirmationAsksForOneOfTheThingAndTheAnswerIsShown) {
    openExchange();
    hold(CHIP, 100);
    press(1205);
    const auto preview = vexar::cachedWindow<vexar::ViewPilotWnd>();
    ASSERT_TRUE(preview && preview->stage() && preview->visible());
    // The preview's middle button does not exchange by itself; it raises the alert whose OK event
    // is used further down.
    tap(*testsupport::childAt(preview, "spr_pilot_dlg_en.btnmiddle"));
    ASSERT_EQ(confirmations.size(), 1u);
    // The name in the message is wrapped in markup, so the text is compared up to the first "<"
    // and the name looked for separately. The test does not depend on the markup itself.
    EXPECT_EQ(raised.back().substr(0, raised.back().find('<')), "SHOW_ALERT Sure to exchange for [");
    EXPECT_NE(raised.back().find("Lina"), std::string::npos);
    EXPECT_TRUE(exchangesSent().empty()) << "not before the OK";

    // Raises the event the alert would raise on OK, so the alert's window need not be found and
    // tapped.
    confirmations[0].raiseOn(client.container()->dispatcher());
    const auto asked = exchangesSent();
    EXPECT_EQ(asked, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1205, 1}}));

    const struct {
        std::int32_t nret;
        std::string shown;
    } answers[] = {{0, "SHOW_ALERT Exchange Successfully"}, {10, "ERROR_CODE 10"}};
    for (const auto& a : answers) {
        raised.clear();
        protocol::Channel2U_BuyHonorShopItem answer;
        answer.set_nret(a.nret);
        answer.set_nitemid(1205);
        answer.set_nnum(1);
        receive(4496, answer);
        // Looks for the event anywhere in the list, because an answer may raise others around it.
        EXPECT_NE(std::find(raised.begin(), raised.end(), a.shown), raised.end()) << a.nret;
    }
}

TEST_F(ExchangeTest, AnItemGroupIsConfirmedAtOnceForOneGroup) {
    openExchange();
    hold(CHIP, 100);
    // A single tap leads to the alert, with no preview between, and the request names the group's
    // own id, not those of its contents.
    press(4001);
    ASSERT_EQ(confirmations.size(), 1u);

    confirmations[0].raiseOn(client.container()->dispatcher());

    EXPECT_EQ(exchangesSent(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{4001, 1}}));
}

TEST_F(ExchangeTest, ReturnHidesTheWindowWithItsPageAndCloseGoesToTheCity) {
    openExchange();
    swipe(700, 300);
    tap(*testsupport::childAt(window(), "btnreturn"));
    // The window may be off the stage or just hidden; either counts as closed. The pointer itself
    // stays valid, as the cache keeps the window.
    EXPECT_FALSE(window()->stage() && window()->visible());

    // Raised without the group request this time, since the layouts are loaded already.
    client.container()->dispatcher().dispatch(EnumEventType::SHOW_EXCHANGE);
    client.runFrame();
    ASSERT_TRUE(window()->stage() && window()->visible());
    EXPECT_EQ(pageText(), "2/2") << "the cached window keeps its page";

    raised.clear();
    tap(*testsupport::childAt(window(), "btnclose"));
    // The exact list shows that closing asks for the city's layouts and raises none of the other
    // recorded events.
    EXPECT_EQ(raised, std::vector<std::string>{"LOADGROUP citygroup SHOW_CITY"});
}

TEST_F(ExchangeTest, AfterTheCityTheExchangeOpensAgainWithItsOffers) {
    openExchange();
    tap(*testsupport::childAt(window(), "btnclose"));
    // The city's group has to load first, so the exchange stays on screen for some frames after
    // the tap.
    ASSERT_TRUE(client.runUntil([this] { return !window()->visible(); })) << "the city takes the screen";

    openExchange();

    ASSERT_EQ(cards().size(), 12u);
    // The second opening goes through the full request again and has to find its offers and the
    // first page.
    EXPECT_EQ(pageText(), "1/2");
}

TEST_F(ExchangeTest, AWindowRemovedForGoodIsBuiltAnewOnTheNextOpening) {
    openExchange();
    // Holding the old window keeps its address from being used again, so the comparison at the end
    // is reliable. It also shows that the cache really drops the window, as the object is still
    // alive when window() gives null.
    const auto first = window();
    // The release flag is what sets this apart from the return button, which leaves the window in
    // the cache with its page.
    client.container()->find<vexar::TQViewManager>()->removeView(first, vexar::TQViewManager::UI_LAYER,
                                                                 {.release = true});
    client.runFrame();
    EXPECT_EQ(window(), nullptr) << "the cache lets it go";

    openExchange();

    EXPECT_NE(window(), first);
    EXPECT_EQ(cards().size(), 12u);
}

} // namespace
} // namespace mechtest
