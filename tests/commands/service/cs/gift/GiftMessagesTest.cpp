// The gift claims in the whole client over the sample top-up reward and new-server activity
// tables: the claim's frame, the reached and claimed lists, and the answer's popups and RETURN_GIFT.
#include "enums/EnumEventType.h"
#include "enums/EnumGiftType.h"
#include "models/SelfModel.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "platform/container/Container.h"
#include "protocol/gift.pb.h"
#include "services/ids/GiftIds.h"
#include "support/client/GameServerMessages.h"
#include "support/LogCapture.h"
#include "uis/common/ViewGiftParam.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace gifttest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint16_t kAllGifts = 4267;
constexpr std::uint16_t kClaimAnswer = 4269;

// A result of 0 grants the claim and any other value refuses it.
protocol::Channel2U_GetGift answerOf(std::int32_t result, std::int32_t gift) {
    protocol::Channel2U_GetGift answer;
    answer.set_nret(result);
    answer.set_ngiftid(gift);
    return answer;
}

// Keeps what the two outcome events carry, the popups and the returned gift ids, since events()
// gives only names and order.
class GiftMessagesTest : public testsupport::GameServerMessages {
protected:
    std::vector<std::string> heard() const override {
        // SHOW_ALERT is not in this list, so a refusal appears in these tests as REMOVE_WAIT and
        // ERROR_CODE alone.
        return {EnumEventType::SHOW_WAIT.name(), EnumEventType::REMOVE_WAIT.name(), EnumEventType::ERROR_CODE.name(),
                EnumEventType::SHOW_VIEWGIFT.name(), EnumEventType::RETURN_GIFT.name(),
                EnumEventType::UPDATE_ALL_GIFT.name(), EnumEventType::NEXT_GUIDE.name()};
    }

    void SetUp() override {
        // Assigned ahead of the base SetUp, so that the listeners exist when the client starts.
        client.beforeStartUp = [this](platform::Container& container) {
            container.dispatcher().addEventListener(EnumEventType::SHOW_VIEWGIFT.name(),
                                                    [this](const platform::Event& event) {
                                                        popups.push_back(*event.as(EnumEventType::SHOW_VIEWGIFT));
                                                    });
            container.dispatcher().addEventListener(
                EnumEventType::RETURN_GIFT.name(),
                [this](const platform::Event& event) { returned.push_back(*event.as(EnumEventType::RETURN_GIFT)); });
        };
        // A fatal failure in the base set-up returns here, before the container is used.
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        self = client.container()->find<vexar::SelfModel>();
    }

    std::shared_ptr<vexar::SelfModel> self;
    std::vector<vexar::ViewGiftParam> popups;
    std::vector<std::int32_t> returned;
};

TEST_F(GiftMessagesTest, AClaimLeavesBehindTheWaitWindow) {
    // The request's own id is not among the heard names, so only the wait window shows up in
    // events().
    raise(EnumProto::U2CHANEL_NMID_GetGiftAward, 1);
    EXPECT_EQ(sentBytes(), (Bytes{0x04, 0x00, 0xAC, 0x10, 0x08, 0x02}));
    EXPECT_EQ(events(), std::vector<std::string>{"SHOW_WAIT"});
}

TEST_F(GiftMessagesTest, TheListsAreReplacedWholeByEachPush) {
    protocol::Channel2U_AllGiftID lists;
    lists.add_vgiftids(1);
    lists.add_vgiftids(121);
    lists.add_vawardedgiftids(2);
    // Gift ids and claimed ids travel in one message but land in two separate lists.
    receive(kAllGifts, lists);
    EXPECT_EQ(self->arrGift, (std::vector<std::int32_t>{1, 121}));
    EXPECT_EQ(self->arrAwardedGift, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(events(), std::vector<std::string>{"UPDATE_ALL_GIFT"});
    // A push without ids must clear both lists. If pushes were merged into the old lists, claimed
    // gifts could never leave arrGift.
    receive(kAllGifts, protocol::Channel2U_AllGiftID{});
    EXPECT_TRUE(self->arrGift.empty());
    EXPECT_TRUE(self->arrAwardedGift.empty());
}

TEST_F(GiftMessagesTest, TheFirstChargeGiftShowsItsRowsRewardsThenReturnsItsId) {
    receive(kClaimAnswer, answerOf(0, 1));
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "SHOW_VIEWGIFT", "RETURN_GIFT"}));
    // Asserted rather than expected, because the lines below index the popup and follow its gift
    // pointer.
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].titleKey, vexar::TextKey::GOODS_SHOW);
    ASSERT_TRUE(popups[0].gift);
    // The sample gift 1: 100 gold, 50000 silver, 200 knowledge, a pilot, a weapon and five items.
    std::vector<std::pair<std::int32_t, std::int32_t>> rewards;
    // Flattened to type and count, so that one comparison covers the rewards, their amounts and
    // their order.
    for (const auto& gift : popups[0].gift->vecGift) {
        rewards.emplace_back(gift->type, gift->count);
    }
    using vexar::EnumGiftType;
    EXPECT_EQ(rewards, (std::vector<std::pair<std::int32_t, std::int32_t>>{{EnumGiftType::GOLD, 100},
                                                                           {EnumGiftType::SILVER, 50000},
                                                                           {EnumGiftType::YUELI, 200},
                                                                           {EnumGiftType::PILOT, 1},
                                                                           {EnumGiftType::EQUIP, 1},
                                                                           {EnumGiftType::ITEM, 5}}));
    EXPECT_EQ(returned, std::vector<std::int32_t>{1});
}

// Follows popup.gift without a test, so callers first assert that it is set. The rewards keep the
// popup's order.
std::vector<std::pair<std::int32_t, std::int32_t>> rewardsOf(const vexar::ViewGiftParam& popup) {
    std::vector<std::pair<std::int32_t, std::int32_t>> rewards;
    for (const auto& gift : popup.gift->vecGift) {
        rewards.emplace_back(gift->type, gift->count);
    }
    return rewards;
}

TEST_F(GiftMessagesTest, AClaimedNewServerActivityShowsItsGoldSilverAndAwardsThenReturnsItsId) {
    using vexar::EnumGiftType;
    using Rewards = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // The sample activities: 71 gives 200 gold, 10000 silver, two fragments and three items; 72 no
    // gold, 20000 silver and three fragments; 73 50 gold and a pilot.
    const struct {
        // An amount of zero gives no entry at all: activity 72 has no gold, so its list begins
        // with silver.
        std::int32_t gift;
        Rewards rewards;
    } cases[] = {
        {71, {{EnumGiftType::GOLD, 200}, {EnumGiftType::SILVER, 10000}, {EnumGiftType::CRISP, 2}, {EnumGiftType::ITEM, 3}}},
        {72, {{EnumGiftType::SILVER, 20000}, {EnumGiftType::CRISP, 3}}},
        {73, {{EnumGiftType::GOLD, 50}, {EnumGiftType::PILOT, 1}}},
    };
    for (const auto& c : cases) {
        // Both lists grow across answers, so they are emptied for each case to let the size of 1
        // speak for that case alone.
        popups.clear();
        returned.clear();
        receive(kClaimAnswer, answerOf(0, c.gift));
        ASSERT_EQ(popups.size(), 1u) << c.gift;
        EXPECT_EQ(popups[0].titleKey, vexar::TextKey::GOODS_SHOW);
        ASSERT_TRUE(popups[0].gift);
        // The popup's gift carries the activity's id, which tells the three popups apart even
        // where reward types overlap.
        EXPECT_EQ(popups[0].gift->id, c.gift);
        EXPECT_EQ(rewardsOf(popups[0]), c.rewards) << c.gift;
        EXPECT_EQ(returned, std::vector<std::int32_t>{c.gift});
    }
    // The popup of activity 73 is still in the list, so a size of 1 means that this refusal added
    // none.
    receive(kClaimAnswer, answerOf(7, 71));
    EXPECT_EQ(popups.size(), 1u) << "a refused claim shows no activity's rewards";
}

TEST_F(GiftMessagesTest, ALevelGiftOfTheTutorialsLevelsMovesItOnBeforeItsPopup) {
    // NEXT_GUIDE has to come before the popup. Gift 4215 below takes the same path without that
    // step, and both ids are returned.
    receive(kClaimAnswer, answerOf(0, 4203));
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "NEXT_GUIDE", "SHOW_VIEWGIFT", "RETURN_GIFT"}));
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].titleKey, vexar::TextKey::GOODS_SHOW);
    ASSERT_TRUE(popups[0].gift);
    EXPECT_EQ(popups[0].gift->vecGift.front()->type, vexar::EnumGiftType::GOLD) << "the sample gift's 50 gold first";
    receive(kClaimAnswer, answerOf(0, 4215));
    // events() handed over the first answer's names above, so this list belongs to gift 4215
    // alone.
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "SHOW_VIEWGIFT", "RETURN_GIFT"}))
        << "level 15 is no step of the tutorial";
    EXPECT_EQ(returned, (std::vector<std::int32_t>{4203, 4215}));
}

TEST_F(GiftMessagesTest, ARedPacketOrAnUnknownGiftShowsNoPopupButIsStillReturned) {
    testsupport::LogCapture log;
    // Gift 121 is recognised without a popup. The warning count is read before the next answer, so
    // that a warning raised for 121 could not be mistaken for the one about 9999.
    receive(kClaimAnswer, answerOf(0, 121));
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 0u) << "a red packet is a known gift";
    receive(kClaimAnswer, answerOf(0, 9999));
    EXPECT_TRUE(popups.empty());
    // RETURN_GIFT follows every granted claim here, popup or not, so its listeners also learn of
    // gifts that have nothing to show.
    EXPECT_EQ(returned, (std::vector<std::int32_t>{121, 9999}));
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 1u) << "the unknown gift is told once";
    // The warning has to name the id, as that is what leads a reader of the log to the gift.
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "9999"));
}

TEST_F(GiftMessagesTest, ARefusedClaimShowsTheErrorAndReturnsNothing) {
    // Gift 1 does have rewards, as the first-charge test shows, so the missing popup comes from
    // the result of 5 and not from the gift.
    receive(kClaimAnswer, answerOf(5, 1));
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE"}));
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(returned.empty());
}

} // namespace
} // namespace gifttest
