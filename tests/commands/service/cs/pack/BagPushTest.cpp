// The bag as the game server pushes it: a load of pages empties the bag at its first page, appends
// every known stack and sorts once at its last; single changes recount, remove or add one stack
// and tell the windows; a new login starts a new load, and quitting keeps nothing of the account.
#include "support/client/GameServerMessages.h"

#include "commands/service/cs/pack/PacketCMD.h"
#include "enums/EnumEventType.h"
#include "global/NewLoginHooks.h"
#include "models/PackModel.h"
#include "models/vo/ItemVO.h"
#include "platform/container/Container.h"
#include "protocol/pack.pb.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// A stack as the tests write it: its own id, the item and the count.
struct Stack {
    std::int32_t dbid = 0;
    std::int32_t item = 0;
    // One by default, so a test names a count only where it matters; a change that carries 0 takes
    // the stack out of the bag.
    std::int32_t count = 1;
};

// Sample items of each quality: scrap 1, chip 1, bronze chest 2, alloy 3, silver chest 3, the
// exchange ticket 4, the VIP pack 5.
constexpr std::int32_t SCRAP = 3802;
constexpr std::int32_t CHIP = 3003;
constexpr std::int32_t BRONZE_CHEST = 3701;
constexpr std::int32_t ALLOY = 3801;
constexpr std::int32_t TICKET = 3630;
constexpr std::int32_t VIP_PACK = 3710;
// Has no row in the sample item table, which tells the two ways into the bag apart: a page drops
// such a stack, a change keeps it.
constexpr std::int32_t UNKNOWN_ITEM = 3999;

// The id and the message type must agree: this one carries Channel2U_Packet, the next
// Channel2U_PacketItemInfo.
constexpr std::uint16_t PACKET = 4153;
constexpr std::uint16_t PACKET_ITEM_INFO = 4176;

void fill(protocol::msgItem& record, const Stack& stack) {
    record.set_nitemdbid(stack.dbid);
    record.set_nitemid(stack.item);
    record.set_ncount(stack.count);
}

class BagPushTest : public testsupport::GameServerMessages {
protected:
    // The windows' two events. A test that compares the whole of events() therefore also shows
    // that the other one was not raised.
    std::vector<std::string> heard() const override {
        return {vexar::EnumEventType::UPDATE_PACK.name(), vexar::EnumEventType::UPDATE_MARKET.name()};
    }

    // The base fixture goes first, because the model is looked up in the container of the client
    // it sets up.
    void SetUp() override {
        GameServerMessages::SetUp();
        pack = client.container()->find<vexar::PackModel>();
    }

    // Sends one page of a load. With finished 0 the load stays open and the next page appends to
    // it; with 1 this page closes the load and sorts the bag.
    void page(std::initializer_list<Stack> stacks, std::int32_t finished, std::int32_t max = 100,
              std::int32_t extra = 20) {
        protocol::Channel2U_Packet message;
        message.set_nmaxcount(max);
        message.set_nextracount(extra);
        message.set_bfinished(finished);
        for (const Stack& stack : stacks) {
            fill(*message.add_vitem(), stack);
        }
        receive(PACKET, message);
    }

    // Sends a change of one stack. The count is the new total and not a difference: a stack of 3
    // that gets a change with 7 then holds 7.
    void change(const Stack& stack) {
        protocol::Channel2U_PacketItemInfo message;
        fill(*message.mutable_titem(), stack);
        receive(PACKET_ITEM_INFO, message);
    }

    // The bag list as {own id, item} pairs, in order.
    std::vector<std::pair<std::uint32_t, std::int32_t>> bag() const {
        std::vector<std::pair<std::uint32_t, std::int32_t>> held;
        // A missing list reads as an empty bag here, so an empty result does not tell the two
        // apart.
        if (const auto* items = pack->getPackItem()) {
            for (const auto& stack : *items) {
                held.emplace_back(stack->dbID, stack->id);
            }
        }
        return held;
    }

    // Finds a stack by its own id, null if the bag lacks it. The result is the model's own object
    // and not a copy, so writing to it alters the bag.
    std::shared_ptr<vexar::ItemVO> held(std::uint32_t dbid) const {
        if (const auto* items = pack->getPackItem()) {
            for (const auto& stack : *items) {
                if (stack->dbID == dbid) {
                    return stack;
                }
            }
        }
        return nullptr;
    }

    std::shared_ptr<vexar::PackModel> pack;
};

using Held = std::vector<std::pair<std::uint32_t, std::int32_t>>;

TEST_F(BagPushTest, ALoadEmptiesTheBagOnceAppendsEveryPageAndSortsAtItsEnd) {
    // Puts a stack into the bag outside any load, so that the first page has something to clear;
    // events() then discards what this change raised.
    change({.dbid = 90, .item = CHIP, .count = 5});
    events();

    page({{.dbid = 1, .item = SCRAP}, {.dbid = 2, .item = ALLOY}}, 0);
    // Scrap has quality 1 and alloy 3, so scrap in front shows the order of arrival.
    EXPECT_EQ(bag(), (Held{{1, SCRAP}, {2, ALLOY}})) << "the stack held before is gone, nothing sorted yet";
    page({{.dbid = 3, .item = BRONZE_CHEST}}, 0);
    page({{.dbid = 4, .item = VIP_PACK}, {.dbid = 5, .item = TICKET}}, 1);
    // The qualities run 5, 4, 3, 2, 1, while the stacks arrived as 1, 3, 2, 5, 4.
    EXPECT_EQ(bag(), (Held{{4, VIP_PACK}, {5, TICKET}, {2, ALLOY}, {3, BRONZE_CHEST}, {1, SCRAP}}))
        << "all three pages, by quality, highest first";
    EXPECT_TRUE(events().empty()) << "pages tell no window";

    // A single page can be both the first and the last of its load: the load before ended with
    // finished 1, so this page empties the bag and closes its own load.
    page({{.dbid = 6, .item = CHIP, .count = 40}}, 1);
    EXPECT_EQ(bag(), (Held{{6, CHIP}})) << "a later page starts a new load";
    EXPECT_EQ(held(6)->count, 40);
    EXPECT_EQ(held(6)->name, "Chip") << "the item table's row copied";
}

TEST_F(BagPushTest, EveryPageSetsTheCapacityEvenWithoutStacks) {
    // Neither pair of numbers equals the defaults of page(), and the second differs from the
    // first, so a capacity taken from one page alone would show.
    page({}, 0, 120, 30);
    EXPECT_EQ(pack->packMaxCount, 120);
    EXPECT_EQ(pack->packExtraCount, 30);
    page({}, 1, 150, 40);
    EXPECT_EQ(pack->packMaxCount, 150);
    EXPECT_EQ(pack->packExtraCount, 40);
}

TEST_F(BagPushTest, AnItemTheTableLacksIsDroppedFromAPageButEntersByAChange) {
    page({{.dbid = 1, .item = UNKNOWN_ITEM, .count = 4}, {.dbid = 2, .item = CHIP}}, 1);
    EXPECT_EQ(bag(), (Held{{2, CHIP}}));

    change({.dbid = 3, .item = UNKNOWN_ITEM, .count = 4});
    const auto stack = held(3);
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->id, UNKNOWN_ITEM);
    EXPECT_EQ(stack->count, 4);
    // Without a table row there is nothing to copy, so type and name keep their empty values while
    // id and count come from the message.
    EXPECT_EQ(stack->type, 0);
    EXPECT_EQ(stack->name, "");
}

TEST_F(BagPushTest, AChangeRecountsRemovesOrAddsOneStackAndTellsTheWindows) {
    page({{.dbid = 1, .item = SCRAP, .count = 3}, {.dbid = 2, .item = ALLOY, .count = 8}}, 1);
    // Raises scrap above alloy's 3 behind the model's back. The bag stays as alloy, scrap until
    // something sorts it, which makes a sort during the recount visible.
    held(1)->quality = 9;
    events();

    // Scrap and alloy are sold in the sample market, so their changes tell the market too.
    change({.dbid = 1, .item = SCRAP, .count = 7});
    EXPECT_EQ(held(1)->count, 7);
    EXPECT_EQ(held(2)->count, 8);
    EXPECT_EQ(bag(), (Held{{2, ALLOY}, {1, SCRAP}})) << "a recount sorts nothing";
    EXPECT_EQ(events(), (std::vector<std::string>{"UPDATE_PACK", "UPDATE_MARKET"}));

    change({.dbid = 2, .item = ALLOY, .count = 0});
    EXPECT_EQ(bag(), (Held{{1, SCRAP}}));
    EXPECT_EQ(events(), (std::vector<std::string>{"UPDATE_PACK", "UPDATE_MARKET"}));

    // Scrap's altered quality 9 ranks above the ticket's 4, so scrap stays in front. The ticket's
    // change raises no market event, unlike those of scrap and alloy.
    change({.dbid = 5, .item = TICKET, .count = 2});
    EXPECT_EQ(bag(), (Held{{1, SCRAP}, {5, TICKET}})) << "a new stack sorts the bag again";
    EXPECT_EQ(events(), std::vector<std::string>{"UPDATE_PACK"});
}

TEST_F(BagPushTest, ANewLoginStartsANewLoadOfAnUnfinishedOne) {
    // Left open on purpose: without the login hooks the next page would append, and the bag would
    // hold stacks 1 and 2.
    page({{.dbid = 1, .item = SCRAP}}, 0);
    EXPECT_FALSE(vexar::PacketCMD::startsNewLoad());
    vexar::NewLoginHooks::runAll();
    EXPECT_TRUE(vexar::PacketCMD::startsNewLoad());
    page({{.dbid = 2, .item = CHIP}}, 0);
    EXPECT_EQ(bag(), (Held{{2, CHIP}}));
}

TEST_F(BagPushTest, QuittingKeepsNothingOfTheAccountsBag) {
    // Stacks and both capacities start out filled, so the empty and zero values below can only
    // come from quitting.
    page({{.dbid = 1, .item = SCRAP}, {.dbid = 2, .item = ALLOY}}, 1, 120, 30);
    raise(vexar::EnumEventType::QUIT_GAME, false);
    EXPECT_TRUE(bag().empty());
    EXPECT_EQ(pack->getItemByID(SCRAP), nullptr);
    EXPECT_EQ(pack->packMaxCount, 0);
    EXPECT_EQ(pack->packExtraCount, 0);
}

} // namespace
