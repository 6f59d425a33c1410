// The honour shop in the whole client over the sample tables and layouts: opened over the arena's
// layout group, its pages and cards for each kind of goods and each limit, paging from its own
// pool, the exchange after its confirmation, the previews, and the redraws the mediator follows.
#include "uis/honorshop/ExchangeAwardWnd.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/HonorShopModel.h"
#include "models/SelfModel.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/HonorShopVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/engine/DisplayEngine.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loader/Loader.h"
#include "protocol/ProtoCodec.h"
#include "protocol/honorshop.pb.h"
#include "support/ChildPath.h"
#include "support/FakeSocket.h"
#include "support/IconFixture.h"
#include "support/ScriptedPeer.h"
#include "support/client/ClientHarness.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/MessageBox.h"
#include "uis/common/ViewEquipParam.h"
#include "uis/common/ViewItemParam.h"
#include "uis/common/ViewMSParam.h"
#include "uis/common/ViewPilotParam.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace honorshoptest {
namespace {

using vexar::EnumEventType;
using vexar::ExchangeAwardWnd;
using vexar::ExchangeItem;
using vexar::HonorShopVO;
using Events = std::vector<std::string>;

// These names go to client.hear before start-up, and events() later reads the journal that
// results. An empty answer from events() therefore means that none of these waits, alerts,
// previews or group loads was raised since the last reading, so a new preview type has to be added
// here before such a check can notice it.
const Events kHeard = {EnumEventType::SHOW_WAIT.name(),      EnumEventType::SHOW_ALERT.name(),
                       EnumEventType::SHOW_VIEWMS.name(),    EnumEventType::SHOW_VIEWPILOT.name(),
                       EnumEventType::SHOW_VIEWEQUIP.name(), EnumEventType::SHOW_VIEWITEM.name(),
                       EnumEventType::LOADGROUP.name()};

// Googletest builds a new fixture for each test, so the client, the shop and the recorded lists
// start afresh each time. Listeners copy what the client raises into the vectors below, and the
// tests compare those copies after driving the window with taps, swipes, server messages or direct
// changes to shop->data.
class ExchangeAwardWndTest : public testing::Test {
protected:
    // The order matters: the names to hear and the start-up hook have to be in place before
    // startUp runs, and the models can be looked up only once the container exists. A fatal
    // failure here, the one inside load included, makes googletest skip the test body, so the
    // tests need not check for a missing shop window themselves.
    void SetUp() override {
        client.hear(kHeard);
        client.beforeStartUp = [this](platform::Container& container) { listen(container.dispatcher()); };
        ASSERT_TRUE(client.startUp());
        gameSocket = &client.connectFakeGameServer();
        shop = client.container()->find<vexar::HonorShopModel>();
        const auto self = client.container()->find<vexar::SelfModel>();
        self->bFirst = false;
        player = self->playerVO;
        player->freshtask = vexar::GlobalVar::g_totalStep;
        // The 4200 set here is what the tests expect in the prestige field until one of them
        // changes it.
        player->prestige = 4200;
        // The shop is already on stage when a test body starts, drawn from a model that has had no
        // list from the server yet.
        load("arenagroup");
    }

    // The listeners append and never clear, so a test that counts entries has to allow for
    // whatever it raised earlier. They capture this, and the payloads are copied out because the
    // vectors are read after the dispatch is over.
    void listen(platform::EventDispatcher& events) {
        events.addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
            // The payload is a pointer to a shared record, hence the double dereference. Message
            // and confirm flag are pushed together, so alerts[i] and confirmations[i] describe the
            // same alert.
            const auto& alert = **event.as(EnumEventType::SHOW_ALERT);
            alerts.push_back(alert.message);
            confirmations.push_back(alert.bConfirm);
        });
        events.addEventListener(EnumEventType::SHOW_VIEWMS.name(), [this](const platform::Event& event) {
            mechViews.push_back(*event.as(EnumEventType::SHOW_VIEWMS));
        });
        events.addEventListener(EnumEventType::SHOW_VIEWPILOT.name(), [this](const platform::Event& event) {
            pilotViews.push_back(*event.as(EnumEventType::SHOW_VIEWPILOT));
        });
        events.addEventListener(EnumEventType::SHOW_VIEWEQUIP.name(), [this](const platform::Event& event) {
            equipViews.push_back(*event.as(EnumEventType::SHOW_VIEWEQUIP));
        });
        events.addEventListener(EnumEventType::SHOW_VIEWITEM.name(), [this](const platform::Event& event) {
            itemViews.push_back(*event.as(EnumEventType::SHOW_VIEWITEM));
        });
        // A load is noted as the group and the event that follows it, such as "citygroup
        // SHOW_CITY". The fixture's own opening passes through here too, which is why load()
        // empties the list at its end.
        events.addEventListener(EnumEventType::LOADGROUP.name(), [this](const platform::Event& event) {
            const auto& request = *event.dataAs<std::shared_ptr<vexar::LoadGroupVO>>();
            loads.push_back(request->groupName + " " + request->evtAfterLoading.type());
        });
    }

    // Opens the shop by way of a layout group and leaves a clean starting point. The ASSERT inside
    // returns from this helper alone, so a caller in a test body would carry on after a failure;
    // SetUp calls it as its last step.
    void load(const std::string& group) {
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init(group, EnumEventType::SHOW_EXCHANGEAWARD);
        client.container()->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        // Frames run until the window is cached, on stage and visible. The conditions are tested
        // in that order because the cache may hold no window yet, and the later calls need one.
        ASSERT_TRUE(client.runUntil(
            [this] { return shopWindow() && shopWindow()->stage() && shopWindow()->visible(); }));
        // Whatever opened over the shop is closed first, and then the records are reset, so that
        // loads and events() tell just what the test itself causes from here on.
        client.closeWindowsAbove(shopWindow());
        loads.clear();
        mark = client.journal().size();
    }
    // Raises the opening event without loading a group, which suits a shop that is loaded already.
    // Tests that edit shop->data call this afterwards, because changing the vector does not redraw
    // the cards.
    void open() {
        client.container()->dispatcher().dispatch(EnumEventType::SHOW_EXCHANGEAWARD);
        client.runFrame();
    }
    // Passes a message through the real framing and decoding rather than touching the model. The
    // four frames give the client turns to handle it before the caller reads the result.
    void receive(std::uint16_t id, const google::protobuf::Message& message) {
        gameSocket->deliver(testsupport::frameBytes(id, vexar::ProtoCodec::encode(message)));
        for (int step = 0; step < 4; ++step) {
            client.runFrame();
        }
    }
    // The sample table's entries with these counts, as the server's first list makes them.
    void receiveCounts(std::initializer_list<std::pair<std::int32_t, std::int32_t>> counts) {
        // An empty argument is useful too: it sends a list without purchases, after which
        // shop->data still holds the sample table's entries. Entries not named in the argument get
        // no record in the message.
        protocol::Channel2U_HonorShopInfo list;
        for (const auto& [entry, count] : counts) {
            auto* record = list.add_vshoprec();
            record->set_nitemid(entry);
            record->set_nbuycount(count);
        }
        receive(4443, list);
    }
    // Returns the names journalled since the previous call and moves the mark forward, so reading
    // also resets. A call whose result is dropped serves to forget what happened up to then.
    Events events() {
        const auto& journal = client.journal();
        // The mark is an index and not an iterator, so it stays valid while the journal grows
        // between two readings.
        Events since(journal.begin() + static_cast<std::ptrdiff_t>(mark), journal.end());
        mark = journal.size();
        return since;
    }

    static std::shared_ptr<ExchangeAwardWnd> shopWindow() { return vexar::cachedWindow<ExchangeAwardWnd>(); }
    // Places count from 1 as on screen while the page counts from 0, so place 0 would wrap round
    // to a huge index. The page is looked up at each call, since a turn or a redraw may put
    // another one on show; do not keep the reference across a swipe.
    ExchangeItem& card(std::size_t place) { return shopWindow()->currentCards()->card(place - 1); }
    // A missing field reads as "none", so a changed layout shows up as a failed comparison and not
    // as a crash.
    static std::string text(const std::shared_ptr<platform::TextField>& field) {
        return field ? field->text() : "none";
    }
    std::string pageText() const {
        return text(testsupport::childAs<platform::TextField>(shopWindow(), "spr_exchane_frame_en.txtPage"));
    }
    // Whether the previous and the next arrow show.
    std::pair<bool, bool> arrows() const {
        // Both arrows bear the same name in the layout and are told apart by child order alone,
        // the previous one first. If there are not exactly two, the answer is true and true, a
        // pair that no test here expects, so the comparison fails.
        std::vector<bool> shown;
        for (const auto& child : shopWindow()->children()) {
            if (child->name() == "img_prev_min") {
                shown.push_back(child->visible());
            }
        }
        return shown.size() == 2 ? std::pair{shown[0], shown[1]} : std::pair{true, true};
    }
    // Gives the name of the picture the card's icon asked for, or an empty string when it asked
    // for none. The icon itself must exist, as it is dereferenced unchecked.
    static std::string loaderOf(const ExchangeItem& shown) {
        const auto& request = vexar::icontest::IconView::requestOf(*shown.icon());
        return request ? request->name() : "";
    }

    void tap(const platform::DisplayObject& object) { client.tap(object); }
    void swipe(double fromX, double toX) { client.swipe(fromX, toX); }
    // The entry as a test gives it, with goods of the test's own.
    static std::shared_ptr<HonorShopVO> entry(std::int32_t id, std::int32_t dailyTime, std::int32_t totalTime,
                                              std::int32_t buycount, vexar::HonorShopGoods goods = {}) {
        auto made = std::make_shared<HonorShopVO>();
        made->id = id;
        made->dailyTime = dailyTime;
        made->totalTime = totalTime;
        made->buycount = buycount;
        // Price and number follow from the id, so entry 3 costs 300 and the expected texts can be
        // worked out from the call. When goods are left out, the default value of the goods type
        // stands for an entry that has none.
        made->costHonor = 100 * id;
        made->number = id;
        made->item = std::move(goods);
        return made;
    }

    testsupport::ClientHarness client;
    // Not owned: it points at the socket that connectFakeGameServer returned by reference.
    testsupport::FakeSocket* gameSocket = nullptr;
    std::shared_ptr<vexar::HonorShopModel> shop;
    std::shared_ptr<vexar::PlayerVO> player;
    Events alerts;
    std::vector<bool> confirmations;
    std::vector<vexar::ViewMSParam> mechViews;
    std::vector<vexar::ViewPilotParam> pilotViews;
    std::vector<vexar::ViewEquipParam> equipViews;
    std::vector<vexar::ViewItemParam> itemViews;
    Events loads;
    // Length of the journal at the last reading; events() starts from here.
    std::size_t mark = 0;
};

TEST_F(ExchangeAwardWndTest, PagesHoldFourCardsWithArrowsOnlyTowardsOtherPages) {
    // This reads the window as SetUp left it, before any list came. An empty shop still counts as
    // one page, and not as "1/0".
    EXPECT_EQ(pageText(), "1/1") << "before the first list: the empty shop";
    EXPECT_EQ(arrows(), (std::pair{false, false}));
    for (std::size_t place = 1; place <= 4; ++place) {
        EXPECT_FALSE(card(place).visible()) << place;
    }

    receiveCounts({});
    // Five entries at four to a page leave one for the second page, the smallest shop that shows
    // both a full page and a partly filled one.
    shop->data.resize(5);
    open();
    EXPECT_EQ(pageText(), "1/2");
    EXPECT_EQ(arrows(), (std::pair{false, true}));
    // Dragging to the left, from 700 to 200, turns to the next page, and the opposite drag turns
    // back.
    swipe(700, 200);
    EXPECT_EQ(pageText(), "2/2");
    EXPECT_EQ(arrows(), (std::pair{true, false}));
    EXPECT_TRUE(card(1).visible());
    EXPECT_EQ(text(card(1).txtName()), "Close Armour") << "the fifth entry";
    for (std::size_t place = 2; place <= 4; ++place) {
        EXPECT_FALSE(card(place).visible()) << place;
        // The button's own flag is checked as well, because a hidden card would not by itself
        // change what its button reports.
        EXPECT_FALSE(card(place).btnChange()->visible()) << place;
    }
    swipe(700, 200);
    EXPECT_EQ(pageText(), "2/2") << "no page after the last";
    swipe(200, 700);
    EXPECT_EQ(pageText(), "1/2");
}

TEST_F(ExchangeAwardWndTest, ACardShowsItsGoodsByKindWithPriceCountAndLimit) {
    // One purchase is recorded for entry 1 alone. Its daily limit is thereby used up, which gives
    // the 0 in the first case, while the other three cards show their limits untouched.
    receiveCounts({{1, 1}});
    open();
    // What one card should show. An empty type means that the type field has to be hidden, not
    // that it shows an empty text.
    struct Case {
        std::size_t place;
        std::string name;
        std::uint32_t colour;
        std::string loader;
        std::string type;
        std::string count;
        std::string price;
        std::string limit;
    };
    // The colour table is indexed by quality minus one: quality 5 takes colours[4] and quality 3
    // takes colours[2]. The frame checks after the loop follow the same step, with frame 4 for
    // quality 5 and frame 2 for quality 3.
    const auto& colours = vexar::GlobalVar::g_arrColor;
    const Case cases[] = {
        {1, "Thunder", colours[4], "VexarSmallIcon_vexar103", "", "×1", "3000",
         "Still can exchange for 0 time(s) today"},
        {2, "Lina", colours[3], "Pilot1205", "", "×1", "2000", "Can exchange for 1 time(s) in total"},
        {3, "Rail Cannon", colours[2], "Equip2002", "Weapon", "×1", "800",
         "Still can exchange for 2 time(s) today"},
        {4, "Upgrade Stone 12-3", colours[1], "Item3001", "", "×5", "50",
         "Still can exchange for 10 time(s) today"},
    };
    for (const Case& c : cases) {
        const ExchangeItem& shown = card(c.place);
        EXPECT_TRUE(shown.visible()) << c.name;
        EXPECT_EQ(text(shown.txtName()), c.name);
        EXPECT_EQ(shown.txtName()->colour(), c.colour) << c.name;
        EXPECT_EQ(loaderOf(shown), c.loader) << c.name;
        EXPECT_EQ(shown.txtType()->visible(), !c.type.empty()) << c.name;
        // The text is compared where a type is expected; what a hidden field still contains is
        // left open.
        if (!c.type.empty()) {
            EXPECT_EQ(text(shown.txtType()), c.type);
        }
        EXPECT_EQ(text(shown.txtCount()), c.count) << c.name;
        EXPECT_EQ(text(shown.txtPrice()), c.price) << c.name;
        EXPECT_EQ(text(shown.txtInfo()), c.limit) << c.name;
    }
    EXPECT_EQ(card(1).mcFrame()->currentFrame(), 4) << "quality 5";
    EXPECT_EQ(card(3).mcQuality()->currentFrame(), 2) << "quality 3";
    EXPECT_EQ(text(shopWindow()->txtPrestige()), "4200");
}

TEST_F(ExchangeAwardWndTest, TheLimitTextCountsWhatIsLeftUnderTheEntrysOwnLimit) {
    struct Case {
        std::int32_t dailyTime;
        std::int32_t totalTime;
        std::int32_t buycount;
        std::string limit;
    };
    // What is left is the limit minus the purchases, and a total above zero wins over the daily
    // limit. With 3 a day, 4 in total and 1 bought the text speaks of the total and gives 4 - 1 =
    // 3. A total of 0 or -1 counts as none, so 3 a day with 1 bought gives 2 for today.
    const Case cases[] = {{2, 0, 2, "Still can exchange for 0 time(s) today"},
                          {0, 5, 1, "Can exchange for 4 time(s) in total"},
                          {3, -1, 1, "Still can exchange for 2 time(s) today"},
                          {3, 4, 1, "Can exchange for 3 time(s) in total"}};
    shop->data.clear();
    for (const Case& c : cases) {
        // The size before the push gives ids from 1 upwards. The four cases fill exactly one page,
        // so card at + 1 shows case at; a fifth case would land on the next page, where the loop
        // below does not look.
        shop->data.push_back(
            entry(static_cast<std::int32_t>(shop->data.size() + 1), c.dailyTime, c.totalTime, c.buycount));
    }
    open();
    for (std::size_t at = 0; at < std::size(cases); ++at) {
        EXPECT_EQ(text(card(at + 1).txtInfo()), cases[at].limit) << at;
    }
}

TEST_F(ExchangeAwardWndTest, AnExchangeAsksFirstThenSendsAndTheAnswerRedrawsTheCount) {
    // Two a day with two bought leaves nothing for today, so this also shows that the client asks
    // and sends all the same.
    shop->data = {entry(12, 2, 0, 2, std::make_shared<vexar::ItemBaseVO>())};
    auto& goods = *std::get<std::shared_ptr<vexar::ItemBaseVO>>(shop->data[0]->item);
    // The name carries markup of its own, which has to come out escaped in the question, while the
    // colour tag around it stays real markup. Quality 3 supplies the #0099ff.
    goods.name = "<b>Ace</b>";
    goods.quality = 3;
    open();
    // The socket may have been written to already, so the length is noted and later checks look at
    // the bytes after it.
    const auto before = gameSocket->written().size();
    tap(*card(1).btnChange());
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0], "Sure to exchange for [<font color='#0099ff'>&lt;b&gt;Ace&lt;/b&gt;</font>]?");
    EXPECT_TRUE(confirmations[0]);
    const auto box = vexar::cachedWindow<vexar::MessageBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(gameSocket->written().size(), before) << "nothing sent before the OK";
    const auto button = box->getChildByName("btnok");
    ASSERT_NE(button, nullptr);
    tap(*button);
    const std::vector<std::uint8_t> frame(gameSocket->written().begin() + static_cast<std::ptrdiff_t>(before),
                                          gameSocket->written().end());
    // The first two bytes are the length, low byte first: 6, for two bytes of id and four of
    // message. 0x5C 0x11 is 0x115C, which is 4444. In the message, 0x08 0x18 is field 1 with 24,
    // the zigzag form of 12 and so the entry's id, and 0x10 0x02 is field 2 with the zigzag form
    // of 1, a single exchange.
    EXPECT_EQ(frame, (std::vector<std::uint8_t>{0x06, 0x00, 0x5C, 0x11, 0x08, 0x18, 0x10, 0x02}))
        << "sent although no exchange is left today: the server decides";

    // The answer's number is added to the purchases, so 2 becomes 3. The limit text is not held at
    // zero: 2 - 3 shows as -1.
    protocol::Channel2U_BuyHonorShopItem answer;
    answer.set_nret(0);
    answer.set_nitemid(12);
    answer.set_nnum(1);
    receive(4445, answer);
    EXPECT_EQ(shop->data[0]->buycount, 3);
    EXPECT_EQ(text(card(1).txtInfo()), "Still can exchange for -1 time(s) today")
        << "the page redrawn at once";
    EXPECT_EQ(text(shopWindow()->txtPrestige()), "4200") << "the prestige follows the player's push only";
    player->prestige = 1200;
    // No frame is run between this dispatch and the check, so the field has to change within the
    // dispatch itself.
    client.container()->dispatcher().dispatch(EnumEventType::UPDATE_SELFINFO, player);
    EXPECT_EQ(text(shopWindow()->txtPrestige()), "1200");
}

TEST_F(ExchangeAwardWndTest, ViewingRaisesThePreviewOfEachKindWithConfirmAsItsOnlyButton) {
    receiveCounts({});
    open();
    events();
    // The first four sample entries are a mech, a pilot, a piece of equipment and an item, so each
    // tap should reach a different listener. Each preview opens over the shop and has to go before
    // the next card is tapped.
    for (std::size_t place = 1; place <= 4; ++place) {
        tap(*card(place).btnView());
        client.closeWindowsAbove(shopWindow());
    }
    tap(*card(4).btnViewArea());
    client.closeWindowsAbove(shopWindow());
    ASSERT_EQ(mechViews.size(), 1u);
    EXPECT_EQ(mechViews[0].idx, 0);
    EXPECT_EQ(mechViews[0].btnmiddle, "Confirm");
    ASSERT_NE(mechViews[0].target, nullptr);
    EXPECT_EQ(mechViews[0].target->name, "Thunder");
    EXPECT_EQ(mechViews[0].target->dbID, 0u) << "an unowned mech";
    ASSERT_EQ(pilotViews.size(), 1u);
    EXPECT_EQ(pilotViews[0].ms, 0);
    EXPECT_EQ(pilotViews[0].middle, "Confirm");
    ASSERT_NE(pilotViews[0].pilot, nullptr);
    EXPECT_EQ(pilotViews[0].pilot->name, "Lina");
    ASSERT_EQ(equipViews.size(), 1u);
    EXPECT_EQ(equipViews[0].btnmiddle, "Confirm");
    ASSERT_NE(equipViews[0].data, nullptr);
    EXPECT_EQ(equipViews[0].data->name, "Rail Cannon");
    ASSERT_EQ(itemViews.size(), 2u) << "the view button and the area over the picture";
    for (const auto& view : itemViews) {
        EXPECT_EQ(view.btnmiddle, "Confirm");
        // The preview's item can hold more than one kind of record, and get_if gives null for any
        // other kind, so the kind is settled before the id is read.
        const auto* item = std::get_if<std::shared_ptr<vexar::ItemBaseVO>>(&view.item);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ((*item)->id, 3001);
    }
}

TEST_F(ExchangeAwardWndTest, AnEntryWithoutGoodsShowsPriceAndLimitOnlyAndStillAsks) {
    shop->data = {entry(3, 2, 0, 1)};
    open();
    // Forgets the opening, so that the next reading covers just the tap on the view button.
    events();
    EXPECT_TRUE(card(1).visible());
    EXPECT_EQ(text(card(1).txtName()), "");
    EXPECT_EQ(text(card(1).txtPrice()), "300");
    EXPECT_EQ(text(card(1).txtInfo()), "Still can exchange for 1 time(s) today");
    EXPECT_FALSE(card(1).txtType()->visible());
    tap(*card(1).btnView());
    EXPECT_TRUE(events().empty()) << "nothing to preview";
    tap(*card(1).btnChange());
    // Comparing the whole list also proves that the earlier tap raised no alert. Without goods the
    // brackets stay empty and carry no colour tag.
    EXPECT_EQ(alerts, Events{"Sure to exchange for []?"});
}

TEST_F(ExchangeAwardWndTest, QualitiesAndTypesOutsideTheirTablesShowPlainly) {
    auto equip = std::make_shared<vexar::EquipBaseVO>();
    equip->name = "Odd";
    // Neither value has a place in its table. On the card the name falls back to white and the
    // type field is hidden, whereas the question leaves the colour tag out altogether.
    equip->quality = 9;
    equip->type = 5;
    shop->data = {entry(1, 1, 0, 0, equip)};
    open();
    EXPECT_EQ(text(card(1).txtName()), "Odd");
    EXPECT_EQ(card(1).txtName()->colour(), 0xFFFFFFu);
    EXPECT_FALSE(card(1).txtType()->visible());
    tap(*card(1).btnChange());
    EXPECT_EQ(alerts, Events{"Sure to exchange for [Odd]?"}) << "no colour for an unknown quality";
}

TEST_F(ExchangeAwardWndTest, AReopenedShopShowsItsLastPageAndTheWayOutLeadsBackOrToTheCity) {
    receiveCounts({});
    open();
    // The full sample table makes three pages, so two turns reach the last one.
    swipe(700, 200);
    swipe(700, 200);
    EXPECT_EQ(pageText(), "3/3");
    tap(*testsupport::childAt(shopWindow(), "btnreturn"));
    EXPECT_FALSE(shopWindow()->visible()) << "hidden, still cached";
    open();
    EXPECT_EQ(pageText(), "3/3");
    EXPECT_EQ(text(card(1).txtName()), "Sentry");
    // Going back asked for no group, which sets it apart from the close button tapped next, whose
    // load leads to the city.
    EXPECT_TRUE(loads.empty());
    tap(*testsupport::childAt(shopWindow(), "btnclose"));
    EXPECT_EQ(loads, Events{"citygroup SHOW_CITY"});
}

TEST_F(ExchangeAwardWndTest, TurningPagesReusesTwoPagesAndDisposingEmptiesThePool) {
    receiveCounts({});
    open();
    // The set shares ownership of the pages. A page dropped by the window would stay alive here,
    // so its address cannot be reused for a new one and the size truly counts different pages.
    std::set<std::shared_ptr<vexar::ExchangeItemes>> shown{shopWindow()->currentCards()};
    for (int turn = 0; turn < 3; ++turn) {
        // Two turns forward and two back end where they began, so each of the three rounds repeats
        // the same path, twelve swipes in all.
        for (const auto& [from, to] : {std::pair{700, 200}, {700, 200}, {200, 700}, {200, 700}}) {
            swipe(from, to);
            shown.insert(shopWindow()->currentCards());
        }
    }
    EXPECT_EQ(shown.size(), 2u) << "two pages take turns";
    EXPECT_EQ(shopWindow()->pooledPages(), 1u) << "one page shown, the other waiting";
    client.container()->dispatcher().dispatch(EnumEventType::UPDATE_HONORSHOP);
    EXPECT_EQ(shopWindow()->pooledPages(), 1u)
        << "a redraw takes the waiting page and gives back the shown one";
    // Held in a local, so the window outlives its removal and disposal and its pool can still be
    // asked.
    const auto window = shopWindow();
    window->removeFromParent();
    window->dispose();
    EXPECT_EQ(window->pooledPages(), 0u);
}

} // namespace
} // namespace honorshoptest
