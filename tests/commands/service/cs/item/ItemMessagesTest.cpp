// The messages of selling items, opening boxes and opening VIP gift packs in the whole client over
// the sample tables: the exact frames of the four requests, and what each answer shows (a toast,
// the rewards in the gift viewer, the pack's bundle) or the error it raises; no answer touches
// the bag.
#include "common/MessageVO.h"
#include "configs/ItemConfig.h"
#include "enums/EnumEventType.h"
#include "enums/EnumGiftType.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/VexarBaseVO.h"
#include "platform/container/Container.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/item.pb.h"
#include "services/ids/ItemIds.h"
#include "support/client/GameServerMessages.h"
#include "uis/common/ItemCountParam.h"
#include "uis/common/OpenItemExParam.h"
#include "uis/common/ViewGiftParam.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace itemtest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using Bytes = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;

// "kind count name" of each reward, the name empty for a currency or an unknown record.
Strings rewardsOf(const vexar::GiftGroupVO& gift) {
    // The count of strings equals the count of rewards, and the order is kept. A reward without a
    // name ends in a blank, so 500 of the currency with type 1 reads "1 500 " and expected values
    // must include that blank.
    Strings rewards;
    for (const auto& reward : gift.vecGift) {
        // The branch must be chosen at compile time, because the empty alternative has no name to
        // read and an ordinary if wouldn't compile. A null record gives "(null)", so it can't pass
        // for the empty alternative.
        const std::string name = std::visit(
            [](const auto& record) -> std::string {
                if constexpr (std::is_same_v<std::decay_t<decltype(record)>, std::monostate>) {
                    return "";
                } else {
                    return record ? record->name : "(null)";
                }
            },
            reward->item);
        rewards.push_back(std::to_string(reward->type) + " " + std::to_string(reward->count) + " " + name);
    }
    return rewards;
}

// The box id and box count are fixed, since the tests look at the result and the awards. Awards
// keep their order, which the viewer must follow, and empty braces make an opening without awards.
protocol::Channel2U_OpenItemEx opened(std::int32_t result, std::initializer_list<std::pair<std::int32_t, std::int32_t>> awards) {
    protocol::Channel2U_OpenItemEx answer;
    answer.set_nret(result);
    answer.set_nopenitemid(3701);
    answer.set_ncount(2);
    for (const auto& [id, count] : awards) {
        auto* award = answer.add_vawards();
        award->set_nitemid(id);
        award->set_ncount(count);
    }
    return answer;
}

class ItemMessagesTest : public testsupport::GameServerMessages {
protected:
    // UPDATE_PACK is listened for so that its absence from the expected lists means something: an
    // answer that touched the bag would add it and break the comparison.
    Strings heard() const override {
        return {EnumEventType::SHOW_WAIT.name(),   EnumEventType::REMOVE_WAIT.name(), EnumEventType::ERROR_CODE.name(),
                EnumEventType::SHOW_ALERT.name(),  EnumEventType::SHOW_VIEWGIFT.name(), EnumEventType::UPDATE_PACK.name()};
    }

    void SetUp() override {
        client.beforeStartUp = [this](platform::Container& container) {
            auto& events = container.dispatcher();
            events.addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
                alerts.push_back((*event.as(EnumEventType::SHOW_ALERT))->message);
            });
            // The code is stored beside the event's name, so a test can tell which error was
            // raised and not just that one was.
            events.addEventListener(EnumEventType::ERROR_CODE.name(), [this](const platform::Event& event) {
                errors.push_back(*event.as(EnumEventType::ERROR_CODE));
            });
            events.addEventListener(EnumEventType::SHOW_VIEWGIFT.name(), [this](const platform::Event& event) {
                gifts.push_back(*event.as(EnumEventType::SHOW_VIEWGIFT));
            });
        };
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
    }

    // The id must be in the item table, as the record is built from its entry. The database id 77
    // differs from the item id on purpose, so a request that sent the wrong one would show in its
    // bytes.
    std::shared_ptr<vexar::ItemVO> held(std::int32_t id) {
        auto record = std::make_shared<vexar::ItemVO>(client.container()->find<vexar::ItemConfig>()->getItemByID(id).get());
        record->dbID = 77;
        record->count = 3;
        return record;
    }

    Strings alerts;
    std::vector<std::int32_t> errors;
    std::vector<vexar::ViewGiftParam> gifts;
};

TEST_F(ItemMessagesTest, EachRequestLeavesAsItsExactFrameBehindTheWaitWindow) {
    // The payload types differ from request to request, so each case wraps its own call in a
    // function instead of storing a payload.
    struct Case {
        const char* what;
        std::function<void()> raise;
        Bytes frame;
    };
    // Lengths count the two id bytes and the body. Values are doubled on the wire and take seven
    // bits a byte: 3004 becomes 6008, written F8 2E, and 12 becomes 0x18, giving 2 + 3 + 2 = 7.
    // Item id 0 takes one byte but isn't left out, hence length 6.
    const Case cases[] = {
        {"12 of item 3004 sold",
         [this] { raise(EnumProto::U2CHANEL_NMID_SellItem, vexar::ItemCountParam{3004, 12}); },
         {0x07, 0x00, 0x6A, 0x10, 0x08, 0xF8, 0x2E, 0x10, 0x18}},
        {"5 of item 3001 sold",
         [this] { raise(EnumProto::U2CHANEL_NMID_SellItem, vexar::ItemCountParam{3001, 5}); },
         {0x07, 0x00, 0x6A, 0x10, 0x08, 0xF2, 0x2E, 0x10, 0x0A}},
        {"a zero id is still written",
         [this] { raise(EnumProto::U2CHANEL_NMID_SellItem, vexar::ItemCountParam{0, 1}); },
         {0x06, 0x00, 0x6A, 0x10, 0x08, 0x00, 0x10, 0x02}},
        {"21 boxes 3701 opened",
         [this] { raise(EnumProto::U2CHANEL_NMID_OpenItemEx, vexar::OpenItemExParam{3701, 21}); },
         {0x07, 0x00, 0x84, 0x11, 0x08, 0xEA, 0x39, 0x10, 0x2A}},
        {"2 boxes 3701 opened",
         [this] { raise(EnumProto::U2CHANEL_NMID_OpenItemEx, vexar::OpenItemExParam{3701, 2}); },
         {0x07, 0x00, 0x84, 0x11, 0x08, 0xEA, 0x39, 0x10, 0x04}},
        {"one box for a single award", [this] { raise(EnumProto::U2CHANEL_NMID_OpenItem, 3701); },
         {0x05, 0x00, 0xAE, 0x10, 0x08, 0xEA, 0x39}},
        {"the VIP pack by its item id, not its record's",
         [this] { raise(EnumProto::U2CHANEL_NMID_OpenVipItem, held(3710)); },
         {0x05, 0x00, 0xE7, 0x10, 0x08, 0xFC, 0x39}},
    };
    for (const Case& c : cases) {
        c.raise();
        EXPECT_EQ(sentBytes(), c.frame) << c.what;
        // Reading the events empties them, so each case must raise its own wait window.
        EXPECT_EQ(events(), Strings{"SHOW_WAIT"}) << c.what;
    }
    // An empty pack must stop before the wait window opens: without a request no answer would come
    // to close it again.
    raise(EnumProto::U2CHANEL_NMID_OpenVipItem, std::shared_ptr<vexar::ItemVO>());
    EXPECT_TRUE(sentBytes().empty()) << "no pack, no request";
    EXPECT_TRUE(events().empty());
}

TEST_F(ItemMessagesTest, ASaleIsConfirmedWithAToastOfTheItemAndTheCount) {
    // The name and number in the toast are taken from this answer, as no sale was requested
    // beforehand.
    protocol::Channel2U_SellItem answer;
    answer.set_nret(0);
    answer.set_nitemid(3004);
    answer.set_ncount(5);
    receive(4203, answer);
    EXPECT_EQ(events(), (Strings{"REMOVE_WAIT", "SHOW_ALERT"})) << "the bag waits for its push";
    EXPECT_EQ(alerts, Strings{"Sell Alloy Plate×5 successfully."});

    // The same message is sent again with a new result. Item and count still look like a good
    // sale, so the result alone must turn it into an error.
    answer.set_nret(31);
    receive(4203, answer);
    EXPECT_EQ(events(), (Strings{"REMOVE_WAIT", "ERROR_CODE", "SHOW_ALERT"}));
    EXPECT_EQ(errors, std::vector<std::int32_t>{31});
}

TEST_F(ItemMessagesTest, OpenedBoxesShowEveryRewardInOrderByItsIdsRange) {
    // The ids are out of numeric order, so a viewer that sorted or grouped rewards would fail. Ids
    // 8000 to 8005 are currencies whose type is the id minus 8000, so 8002 gives type 2. Ids 9001,
    // 1500 and 0 have no record in the tables, yet they keep the type of their range: 12, 7 and 6.
    receive(4485, opened(0, {{8001, 500}, {3702, 1}, {6101, 3}, {9001, 2}, {8000, 10}, {8002, 4}, {8003, 5},
                             {8004, 6}, {8005, 7}, {101, 1}, {1001, 1}, {2001, 1}, {1500, 1}, {0, 1}}));
    EXPECT_EQ(events(), (Strings{"REMOVE_WAIT", "SHOW_VIEWGIFT"}));
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].title, "Receive Item");
    ASSERT_TRUE(gifts[0].gift);
    EXPECT_EQ(rewardsOf(*gifts[0].gift),
              (Strings{"1 500 ", "9 1 Bronze Key", "12 3 Iron Guard Fragment", "12 2 ", "0 10 ", "2 4 ", "3 5 ", "4 6 ",
                       "5 7 ", "6 1 Iron Guard", "7 1 Allen", "8 1 Beam Sword", "7 1 ", "6 1 "}))
        << "an unknown record still lists its reward, empty";
}

TEST_F(ItemMessagesTest, EachRangeOfRewardIdsEndsExactlyAtItsBound) {
    // Each pair sits on both sides of a bound: 1000 still counts as VEXAR and 1001 is the first
    // PILOT. The last two enclose the currencies, as 7999 and 8006 are both CRISP. Types depend on
    // the id alone, so the ids needn't have records.
    const struct {
        std::int32_t id;
        std::int32_t type;
    } cases[] = {{1000, vexar::EnumGiftType::VEXAR}, {1001, vexar::EnumGiftType::PILOT},
                 {2000, vexar::EnumGiftType::PILOT}, {2001, vexar::EnumGiftType::EQUIP},
                 {3000, vexar::EnumGiftType::EQUIP}, {3001, vexar::EnumGiftType::ITEM},
                 {5000, vexar::EnumGiftType::ITEM},  {5001, vexar::EnumGiftType::CRISP},
                 {7999, vexar::EnumGiftType::CRISP}, {8006, vexar::EnumGiftType::CRISP}};
    auto answer = opened(0, {});
    for (const auto& c : cases) {
        auto* award = answer.add_vawards();
        award->set_nitemid(c.id);
        award->set_ncount(1);
    }
    receive(4485, answer);
    ASSERT_EQ(gifts.size(), 1u);
    ASSERT_TRUE(gifts[0].gift);
    const auto& shown = gifts[0].gift->vecGift;
    // The sizes are compared first, because the loop indexes the cases by the position of the
    // shown reward.
    ASSERT_EQ(shown.size(), std::size(cases));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i]->type, cases[i].type) << "id " << cases[i].id;
    }
}

TEST_F(ItemMessagesTest, AnOpeningWithoutRewardsStillShowsThePopupAndARefusalOnlyItsError) {
    receive(4485, opened(0, {}));
    ASSERT_EQ(gifts.size(), 1u);
    // Success with no awards still yields a gift object holding an empty list, not a null one.
    EXPECT_TRUE(gifts[0].gift->vecGift.empty());
    // Drops the names of the first opening, so the refusal's events are compared alone.
    events();
    // The refused answer carries an award all the same; the gift count staying at 1 shows that it
    // is ignored.
    receive(4485, opened(12, {{8001, 500}}));
    EXPECT_EQ(events(), (Strings{"REMOVE_WAIT", "ERROR_CODE", "SHOW_ALERT"}));
    EXPECT_EQ(errors, std::vector<std::int32_t>{12});
    EXPECT_EQ(gifts.size(), 1u);
}

TEST_F(ItemMessagesTest, TheSingleAwardShowsItsOneReward) {
    // This answer holds a single award in plain fields instead of a list, but it must end in the
    // same viewer: 3004 lies in the item range, so its type is 9.
    protocol::Channel2U_OpenItem answer;
    answer.set_nret(0);
    answer.set_nopenitemid(3701);
    answer.set_nawarditemid(3004);
    answer.set_ncount(4);
    receive(4271, answer);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(rewardsOf(*gifts[0].gift), Strings{"9 4 Alloy Plate"});
    // Item and award stay filled in from the success, so a second gift would mean that the result
    // was not looked at.
    answer.set_nret(3);
    receive(4271, answer);
    EXPECT_EQ(errors, std::vector<std::int32_t>{3});
    EXPECT_EQ(gifts.size(), 1u);
}

TEST_F(ItemMessagesTest, AnOpenedVipPackShowsItsBundleAndNothingWhenThePackIsUnknown) {
    protocol::Channel2U_OpenVipItem answer;
    answer.set_nret(0);
    // The answer names the pack and nothing of its contents. The rewards below therefore come from
    // the client's own tables, looked up by this id.
    answer.set_nitemid(3710);
    receive(4328, answer);
    EXPECT_EQ(events(), (Strings{"REMOVE_WAIT", "SHOW_VIEWGIFT"}));
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].title, "Receive Item");
    // The bundle mixes a currency with pilots, a VEXAR, equipment and items, and the order is
    // compared as well. An entry can repeat a type, as the two pilots of type 7 do.
    EXPECT_EQ(rewardsOf(*gifts[0].gift),
              (Strings{"1 5000 ", "7 1 Allen", "7 1 Rookie", "6 1 Iron Guard", "8 1 Beam Sword", "9 5 Upgrade Stone 12-3",
                       "9 2 Alloy Plate"}));

    // Neither id leads to a bundle. Unlike a box opened without awards, which shows an empty
    // popup, this shows none; the wait window is still removed.
    for (const std::int32_t unknown : {3001, 9999}) {
        answer.set_nitemid(unknown);
        receive(4328, answer);
        EXPECT_EQ(events(), Strings{"REMOVE_WAIT"}) << unknown << ": no bundle, nothing shown";
    }
    // The item id is still 9999 from the loop, so the error code must be raised without a pack
    // being found first.
    answer.set_nret(5);
    receive(4328, answer);
    EXPECT_EQ(errors, std::vector<std::int32_t>{5});
    // One gift in total: neither the two unknown packs nor the refusal added another.
    EXPECT_EQ(gifts.size(), 1u);
}

} // namespace
} // namespace itemtest
