// The honour shop's messages in the whole client over the sample shop table (ten entries, ids 1
// to 10): the exact frames of the three bodies under all eight ids, the buy-count list that makes
// the entries once and sets only the counts it names, the purchase answer that counts one exchange
// whatever it says, the day change and quitting the game.
#include "common/MessageVO.h"
#include "configs/HonorShopConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/HonorShopModel.h"
#include "models/vo/HonorShopBaseVO.h"
#include "models/vo/HonorShopVO.h"
#include "platform/container/Container.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/honorshop.pb.h"
#include "services/SocketService.h"
#include "services/ids/HonorShopIds.h"
#include "support/FakeSocket.h"
#include "support/LogCapture.h"
#include "support/client/GameServerMessages.h"
#include "uis/common/ExchangeItemParam.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace honorshoptest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using Bytes = std::vector<std::uint8_t>;

// These are the names the tests can see. "Raises nothing" in a test means none of these five, not
// silence on the dispatcher.
const std::vector<std::string> kHeard = {EnumEventType::SHOW_WAIT.name(), EnumEventType::REMOVE_WAIT.name(),
                                         EnumEventType::ERROR_CODE.name(), EnumEventType::SHOW_ALERT.name(),
                                         EnumEventType::UPDATE_HONORSHOP.name()};

// Records keep the given order and aren't checked, so a test can name an entry the table lacks,
// such as 99. Empty braces give a list without records, which still makes the client create its
// entries.
protocol::Channel2U_HonorShopInfo
countsOf(std::initializer_list<std::pair<std::int32_t, std::int32_t>> counts) {
    protocol::Channel2U_HonorShopInfo list;
    for (const auto& [entry, count] : counts) {
        auto* record = list.add_vshoprec();
        record->set_nitemid(entry);
        record->set_nbuycount(count);
    }
    return list;
}

// A result of 0 is success and another value is the error code to show. The count is passed on so
// that tests can prove the client doesn't use it.
protocol::Channel2U_BuyHonorShopItem answerOf(std::int32_t result, std::int32_t entry, std::int32_t count) {
    protocol::Channel2U_BuyHonorShopItem answer;
    answer.set_nret(result);
    answer.set_nitemid(entry);
    answer.set_nnum(count);
    return answer;
}

class HonorShopMessagesTest : public testsupport::GameServerMessages {
protected:
    std::vector<std::string> heard() const override { return kHeard; }

    void SetUp() override {
        client.beforeStartUp = [this](platform::Container& container) {
            // The alert's text is copied out while the event is being dispatched, because the
            // recorded events hold names only.
            container.dispatcher().addEventListener(
                EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
                    alerts.push_back((*event.as(EnumEventType::SHOW_ALERT))->message);
                });
        };
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        shop = client.container()->find<vexar::HonorShopModel>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // model without checking it again.
        ASSERT_NE(shop, nullptr);
    }

    // Valid only once a list has created the entries, and only for an id in the table: the lookup
    // gives null for others and the result is read unchecked.
    std::int32_t countOf(std::int32_t entry) const { return shop->getHonorShopItemByID(entry)->buycount; }

    std::shared_ptr<vexar::HonorShopModel> shop;
    std::vector<std::string> alerts;
};

TEST_F(HonorShopMessagesTest, APurchaseLeavesAsTheSameFrameUnderEachOfItsThreeIds) {
    client.container()->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_BuyHonorShopItem,
                                              vexar::ExchangeItemParam{12, 1});
    // The frame starts with its length, low byte first, counting the id and body but not itself: 2
    // + 4 = 6. The id follows, also low byte first, so 4444 is 5C 11. Signed values are doubled
    // for the wire, which makes entry 12 into 0x18 and count 1 into 0x02.
    EXPECT_EQ(sentBytes(), (Bytes{0x06, 0x00, 0x5C, 0x11, 0x08, 0x18, 0x10, 0x02}));
    EXPECT_EQ(events(), (std::vector<std::string>{"SHOW_WAIT"}));

    // For this id the body is filled by hand and given straight to the socket service, whereas the
    // other two requests start from a dispatched event. The body bytes must still be the same.
    protocol::U2Channel_BuyHonorShopItem guildShop;
    guildShop.set_nitemid(12);
    guildShop.set_nnum(1);
    client.container()->find<vexar::SocketService>()->send(EnumProto::U2CHANEL_NMID_BuyGuildShopItem,
                                                           guildShop);
    // sentBytes() gives what was sent since its last call, so each comparison sees a single frame.
    EXPECT_EQ(sentBytes(), (Bytes{0x06, 0x00, 0x82, 0x11, 0x08, 0x18, 0x10, 0x02}));

    client.container()->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_ExChangeItem,
                                              vexar::ExchangeItemParam{12, 1});
    EXPECT_EQ(sentBytes(), (Bytes{0x06, 0x00, 0x8F, 0x11, 0x08, 0x18, 0x10, 0x02}));
}

TEST_F(HonorShopMessagesTest, TheListAndTheAnswerAreReadUnderEveryIdTheyArriveUnder) {
    // Events are copied under their type, which for a message is its id as text. The copies keep
    // the payloads reachable after the dispatch has ended.
    std::map<std::string, platform::Event> heard;
    for (const char* id : {"4443", "4497", "4445", "4483", "4496"}) {
        client.container()->dispatcher().addEventListener(
            id, [&heard](const platform::Event& event) { heard.insert_or_assign(event.type, event); });
    }
    // The byte that varies is the first of the id on the wire: 0x5B before 0x11 is 4443, and 0x91
    // before 0x11 is 4497. The bodies are identical.
    for (const std::uint8_t high : {0x5B, 0x91}) {
        deliver({0x08, 0x00, high, 0x11, 0x0A, 0x04, 0x08, 0x18, 0x10, 0x04});
    }
    // The same scheme for the answers: 0x5D, 0x83 and 0x90 stand for 4445, 4483 and 4496.
    for (const std::uint8_t high : {0x5D, 0x83, 0x90}) {
        deliver({0x08, 0x00, high, 0x11, 0x08, 0x00, 0x10, 0x18, 0x18, 0x02});
    }
    // All five ids must have been heard before the lookups below, as at() throws for a missing
    // key.
    ASSERT_EQ(heard.size(), 5u);
    // The braces compile only if both ids give the same payload type, so the loop also holds the
    // two ids to one message class. The pointers refer to payloads of the events in the map, which
    // outlives the loop.
    for (const auto* list : {heard.at("4443").as(EnumProto::CHANEL2U_NMID_HonorShopInfo),
                             heard.at("4497").as(EnumProto::CHANEL2U_NMID_ShopInfo)}) {
        // Two separate failures are caught: a null pointer when the event has no payload of the
        // expected type, and an empty shared pointer inside it.
        ASSERT_TRUE(list && *list);
        ASSERT_EQ((*list)->vshoprec_size(), 1);
        EXPECT_EQ((*list)->vshoprec(0).nitemid(), 12);
        EXPECT_EQ((*list)->vshoprec(0).nbuycount(), 2);
    }
    for (const auto* answer : {heard.at("4445").as(EnumProto::CHANEL2U_NMID_BuyHonorShopItem),
                               heard.at("4483").as(EnumProto::CHANEL2U_NMID_BuyGuildShopItem),
                               heard.at("4496").as(EnumProto::CHANEL2U_NMID_ExChangeItem)}) {
        ASSERT_TRUE(answer && *answer);
        EXPECT_EQ((*answer)->nret(), 0);
        EXPECT_EQ((*answer)->nitemid(), 12);
        EXPECT_EQ((*answer)->nnum(), 1);
    }
}

TEST_F(HonorShopMessagesTest, TheFirstListMakesTheEntriesInTableOrderAndSetsOnlyTheCountsItNames) {
    EXPECT_TRUE(shop->data.empty()) << "no entries before the first list";
    // Entry 99 sits between two real ones, so entry 4 getting its count shows that an unknown
    // record is passed over without ending the read.
    receive(4443, countsOf({{2, 1}, {99, 5}, {4, 3}}));
    ASSERT_EQ(shop->data.size(), 10u);
    // Ids equal to position plus one prove the table's order; the order of the records, 2 before
    // 4, has no say in it.
    for (std::size_t at = 0; at < shop->data.size(); ++at) {
        EXPECT_EQ(shop->data[at]->id, static_cast<std::int32_t>(at + 1));
    }
    EXPECT_EQ(countOf(2), 1);
    EXPECT_EQ(countOf(4), 3);
    EXPECT_EQ(countOf(1), 0) << "not named: none bought";
    EXPECT_EQ(shop->getHonorShopItemByID(99), nullptr) << "a record naming no entry is skipped";
    EXPECT_TRUE(events().empty()) << "the list raises nothing";

    // A count is replaced, not added: entry 4 goes from 3 to 0, so an explicit zero is different
    // from not being named, which leaves entry 2 at 1.
    receive(4443, countsOf({{4, 0}, {1, 2}}));
    EXPECT_EQ(countOf(2), 1) << "not named again: kept";
    EXPECT_EQ(countOf(4), 0);
    EXPECT_EQ(countOf(1), 2);
}

TEST_F(HonorShopMessagesTest, LaterListsNeverMakeMoreEntries) {
    // Even a list without records counts as the first one and creates the entries.
    receive(4443, countsOf({}));
    const auto first = shop->data;
    auto extra = std::make_shared<vexar::HonorShopBaseVO>();
    extra->id = 11;
    // The table grows after the entries were made. If a later list built them again, entry 11
    // would appear and take the count 1.
    client.container()->find<vexar::HonorShopConfig>()->vec.push_back(extra);
    receive(4443, countsOf({{11, 1}}));
    // The vectors hold pointers, so equality means the very same objects and not merely entries
    // with equal ids. Anything holding an entry across lists stays valid.
    EXPECT_EQ(shop->data, first) << "the same entries, none added";
    EXPECT_EQ(shop->getHonorShopItemByID(11), nullptr);
}

TEST_F(HonorShopMessagesTest, EachSuccessfulAnswerCountsOneExchangeWhateverItsCountSays) {
    receive(4443, countsOf({{4, 3}}));
    // The two answers claim counts of 5 and 0. Adding them would give 8; counting each answer as
    // one exchange gives 3 + 1 + 1 = 5.
    receive(4445, answerOf(0, 4, 5));
    receive(4445, answerOf(0, 4, 0));
    EXPECT_EQ(countOf(4), 5) << "3 and two exchanges";
    // The update comes before the alert in each answer, so the shop is redrawn by the time success
    // is told.
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_HONORSHOP", "SHOW_ALERT",
                                                  "REMOVE_WAIT", "UPDATE_HONORSHOP", "SHOW_ALERT"}));
    EXPECT_EQ(alerts, (std::vector<std::string>{"Exchange Successfully", "Exchange Successfully"}));
}

TEST_F(HonorShopMessagesTest, ARefusalOrAnAnswerForNoEntryChangesNoCountAndTellsNoSuccess) {
    receive(4443, countsOf({{4, 3}}));
    // The refusal names a real entry and a count of 1, so an unchanged 3 shows that the result is
    // checked before anything is counted.
    receive(4445, answerOf(11, 4, 1));
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE", "SHOW_ALERT"}));
    EXPECT_EQ(alerts, std::vector<std::string>{"The action failed."}) << "the code's text";
    EXPECT_EQ(countOf(4), 3);

    alerts.clear();
    // The capture must exist before the answer is received, or the warning would be logged unseen.
    testsupport::LogCapture log;
    receive(4445, answerOf(0, 99, 1));
    EXPECT_EQ(events(), std::vector<std::string>{"REMOVE_WAIT"}) << "no entry to redraw, no success to tell";
    EXPECT_TRUE(alerts.empty());
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "entry 99")) << "the odd answer is reported";
}

TEST_F(HonorShopMessagesTest, ADayChangeForgetsTheDailyCountsAndKeepsTheTotalOnes) {
    // Entry 5 is given more than its limit of three; the client stores the number as sent, and the
    // day change must leave that 5 alone.
    receive(4443, countsOf({{8, 3}, {5, 5}}));
    // These two assertions guard the sample table: if the limits changed there, the test would
    // stop here instead of passing or failing for the wrong reason.
    ASSERT_TRUE(shop->getHonorShopItemByID(8)->hasDailyLimit()) << "the sample's entry 8: three a day";
    ASSERT_FALSE(shop->getHonorShopItemByID(5)->hasDailyLimit()) << "the sample's entry 5: three in all";
    // The day change is a frame with an id and no body, so it is delivered as bare bytes.
    deliver(testsupport::frameBytes(4264));
    EXPECT_EQ(countOf(8), 0);
    EXPECT_EQ(countOf(5), 5);
}

TEST_F(HonorShopMessagesTest, QuittingForgetsTheCountsSoTheNextLoginsListStartsFromNone) {
    receive(4443, countsOf({{2, 1}, {4, 3}}));
    // The entries themselves go, not just their counts, which makes the next list a first list
    // again.
    client.container()->dispatcher().dispatch(EnumEventType::QUIT_GAME, false);
    client.runFrame();
    EXPECT_TRUE(shop->data.empty());
    // The next login needs a connection again: connect, acceptance by the fake socket, then a
    // frame for the client to act on it before the list is received.
    client.fakeSocketService()->connect(vexar::GlobalVar::g_idCS, "127.0.0.1", 2);
    gameSocket->acceptConnection();
    client.runFrame();
    // Entry 2 is left out on purpose. Had the old entries been kept, the rule that unnamed counts
    // stay would carry the last account's 1 over.
    receive(4443, countsOf({{4, 1}}));
    ASSERT_EQ(shop->data.size(), 10u);
    EXPECT_EQ(countOf(2), 0) << "the last account's count is gone";
    EXPECT_EQ(countOf(4), 1);
}

} // namespace
} // namespace honorshoptest
