// The charge-position messages in the whole client, over the sample charge table: each request
// goes out as the frame the server reads, and each answer changes the mech's charges with its
// events in order; a refused or unusable answer changes no mech.
#include "EvolutionClient.h"
#include "configs/ChargeConfig.h"
#include "models/SelfModel.h"
#include "models/vo/ChargeLevelUpVO.h"
#include "models/vo/ChargeQualityVO.h"
#include "models/vo/ChargeSlotVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/log/Log.h"
#include "protocol/evolution.pb.h"
#include "services/ids/EvolutionIds.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace evolutiontest {
namespace {

namespace EnumProto = vexar::EnumProto;
using Events = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;

// Builds the answer for whichever of the three message types is asked for, as they share the same
// setters. An optional left empty means its setter isn't called, so the field is absent from the
// bytes; that differs from sending 0, and the refused cases need both forms.
template <typename Answer>
Answer answerOf(std::int32_t result, std::uint32_t mech, std::optional<std::int32_t> pos, std::optional<std::int32_t> kind,
                std::optional<std::int32_t> level) {
    Answer answer;
    answer.set_nret(result);
    answer.set_norgandbid(static_cast<std::int32_t>(mech));
    if (pos) {
        answer.set_npos(*pos);
    }
    if (kind) {
        answer.set_nslotid(*kind);
    }
    if (level) {
        answer.set_nslotlv(*level);
    }
    return answer;
}

// Gives each test two mechs of the player: dbID 7 in the main troop and dbID 8 outside it. The
// same answer can then be sent to either to see which events depend on the troop.
class ChargeMessagesTest : public EvolutionClient {
protected:
    // The base set-up has to come first, because pair() adds to the player it finds. The closing
    // events() call drops whatever the journal holds by then, so a test's first reading starts
    // with its own events.
    void SetUp() override {
        EvolutionClient::SetUp();
        inTroop = pair(101, 7, 3, 10, true)->vexar;
        outside = pair(102, 8)->vexar;
        events();
    }

    // Rebuilds the bytes of the single frame sent since the last reading: two bytes of length, two
    // of id, both low byte first, then the payload. Reading uses the frame up, so call this once
    // after each request; none or several frames fail the test and give an empty result.
    Bytes written() {
        const auto frames = sent();
        if (frames.size() != 1) {
            ADD_FAILURE() << frames.size() << " frames written";
            return {};
        }
        const auto& frame = frames.front();
        // The length counts the two id bytes but not itself: a payload of 4 bytes gives 6.
        const std::size_t length = frame.payload.size() + 2;
        Bytes bytes{static_cast<std::uint8_t>(length & 0xFF), static_cast<std::uint8_t>(length >> 8),
                    static_cast<std::uint8_t>(frame.id & 0xFF), static_cast<std::uint8_t>(frame.id >> 8)};
        bytes.insert(bytes.end(), frame.payload.begin(), frame.payload.end());
        return bytes;
    }
    // Puts a charge on the mech directly, without a message or an event. The level is set on a new
    // object made from the table's row, and kind must be one the table has.
    void charge(const std::shared_ptr<vexar::VexarVO>& mech, std::int32_t pos, std::int32_t kind, std::int32_t level) {
        auto held = std::make_shared<vexar::ChargeQualityVO>(client.container()->find<vexar::ChargeConfig>()->getChargeByID(kind).get());
        held->level = level;
        mech->dictCharge[pos] = held;
    }

    std::shared_ptr<vexar::VexarVO> inTroop;
    std::shared_ptr<vexar::VexarVO> outside;
};

TEST_F(ChargeMessagesTest, TheRequestsGoOutAsTheServerReadsThem) {
    auto fragment = std::make_shared<vexar::ItemVO>();
    fragment->id = 6201;
    fragment->count = 3;
    auto first = std::make_shared<vexar::VexarVO>();
    first->dbID = 21;
    auto second = std::make_shared<vexar::VexarVO>();
    second->dbID = 22;
    raise(EnumProto::U2CHANEL_NMID_LevelUpSlot, vexar::ChargeLevelUpVO{7, 2, {fragment}, {first, second}});
    // Length 0x11 is 17: 15 payload bytes and the id, 0x11A4 or 4516. Numbers are zigzag encoded,
    // so mech 7 is 0x0E, position 2 is 0x04, and mechs 21 and 22 are 0x2A and 0x2C, each under its
    // own tag 0x18. The nested item takes 5 bytes: F2 60 is 12402, which is 6201 doubled, and 06
    // is the count 3.
    EXPECT_EQ(written(), (Bytes{0x11, 0x00, 0xA4, 0x11, 0x08, 0x0E, 0x10, 0x04, 0x18, 0x2A, 0x18, 0x2C, 0x22, 0x05,
                                0x08, 0xF2, 0x60, 0x10, 0x06}));

    raise(EnumProto::U2CHANEL_NMID_ActiveSlotPos, vexar::ChargeSlotVO{inTroop, 2});
    EXPECT_EQ(written(), (Bytes{0x06, 0x00, 0xA8, 0x11, 0x08, 0x0E, 0x10, 0x04}));
    raise(EnumProto::U2CHANEL_NMID_TransformSlot, vexar::ChargeSlotVO{inTroop, 0});
    EXPECT_EQ(written(), (Bytes{0x06, 0x00, 0xA6, 0x11, 0x08, 0x0E, 0x10, 0x00})) << "a zero position is written";
    // The events weren't read between the requests, so one wait for each of the three is found
    // here.
    EXPECT_EQ(events(), (Events{"SHOW_WAIT", "SHOW_WAIT", "SHOW_WAIT"}));
}

TEST_F(ChargeMessagesTest, AnActivationStoresANewChargeAndShowsTheEffectForTheMainTroop) {
    receive(4521, answerOf<protocol::Channel2U_ActiveSlotPos>(0, 7, 3, 2, 2));
    ASSERT_TRUE(inTroop->dictCharge.contains(3));
    const auto& stored = *inTroop->dictCharge.at(3);
    EXPECT_EQ(stored.id, 2);
    EXPECT_EQ(stored.effectType, 104);
    EXPECT_EQ(stored.level, 2);
    EXPECT_EQ(stored.vecLevel, client.container()->find<vexar::ChargeConfig>()->getChargeByID(2)->vecLevel)
        << "the kind's level rows are shared";
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "UPDATE_VEXARCHARGE", "SHOW_ZHANLIEFFECT"}));

    // Mech 8 is outside the main troop, so the charge is stored and announced but
    // SHOW_ZHANLIEFFECT must not follow. Position 0 also shows that zero is accepted as a
    // position.
    receive(4521, answerOf<protocol::Channel2U_ActiveSlotPos>(0, 8, 0, 1, 1));
    EXPECT_EQ(outside->dictCharge.at(0)->id, 1);
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "UPDATE_VEXARCHARGE"}));
}

TEST_F(ChargeMessagesTest, ATransformationReplacesTheChargeWithoutAnEffect) {
    charge(inTroop, 1, 1, 3);
    // Keeping this pointer holds the old charge alive, so its address can't be reused and the
    // inequality below really proves a new object.
    const auto before = inTroop->dictCharge.at(1);
    receive(4519, answerOf<protocol::Channel2U_TransformSlot>(0, 7, 1, 3, 1));
    EXPECT_NE(inTroop->dictCharge.at(1), before);
    EXPECT_EQ(inTroop->dictCharge.at(1)->id, 3);
    EXPECT_EQ(inTroop->dictCharge.at(1)->level, 1);
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "UPDATE_VEXARCHARGE"}));
}

TEST_F(ChargeMessagesTest, AnUpgradeSetsOnlyTheLevelOfTheChargeHeld) {
    charge(inTroop, 4, 1, 1);
    const auto held = inTroop->dictCharge.at(4);
    // Kind 99 isn't in the table, yet the upgrade goes through, because the level is checked
    // against the charge held: kind 1 has three rows, so level 3 is its last.
    receive(4517, answerOf<protocol::Channel2U_LevelUpSlot>(0, 7, 4, 99, 3));
    EXPECT_EQ(inTroop->dictCharge.at(4), held);
    EXPECT_EQ(held->id, 1) << "the kind id of the answer is not read";
    EXPECT_EQ(held->level, 3);
    EXPECT_EQ(events(), (Events{"REMOVE_WAIT", "UPGRADE_VEXARCHARGE", "SHOW_ZHANLIEFFECT"}));
}

TEST_F(ChargeMessagesTest, RefusedOrUnusableAnswersChangeNoMech) {
    // The one charge held, kind 3 at level 1 in position 0, is what each case must leave as it is.
    // The cases share this mech with no reset between them.
    charge(inTroop, 0, 3, 1);
    struct Case {
        const char* what;
        std::uint16_t id;
        std::int32_t result;
        std::uint32_t mech;
        std::optional<std::int32_t> pos;
        std::optional<std::int32_t> kind;
        std::optional<std::int32_t> level;
        Events heard;
        const char* logged;
    };
    const Events refused{"REMOVE_WAIT", "ERROR_CODE", "SHOW_ALERT"};
    const Events dropped{"REMOVE_WAIT"};
    // Some rows depend on the charge held. Level 3 would fit the answer's kind 1 with its three
    // rows, but is refused because the held kind 3 has two; position 5 is accepted as a position
    // and fails only because it is empty.
    const std::vector<Case> cases{
        {"a refusal", 4521, 6, 7, 1, 1, 1, refused, nullptr},
        {"an unknown mech", 4521, 0, 999, 1, 1, 1, dropped, "no mech 999"},
        {"no position", 4521, 0, 7, std::nullopt, 1, 1, dropped, "without its position"},
        {"no kind", 4519, 0, 7, 0, std::nullopt, 1, dropped, "without its position, kind or level"},
        {"no level", 4517, 0, 7, 0, 1, std::nullopt, dropped, "without its position, kind or level"},
        {"position 8", 4521, 0, 7, 8, 1, 1, dropped, "no charge position 8"},
        {"position -1", 4519, 0, 7, -1, 1, 1, dropped, "no charge position -1"},
        {"an unknown kind", 4521, 0, 7, 1, 99, 1, dropped, "no charge kind 99"},
        {"a level past the rows", 4521, 0, 7, 1, 1, 4, dropped, "level 4 of a kind with 3 rows"},
        {"level 0", 4519, 0, 7, 0, 1, 0, dropped, "level 0 of a kind with 3 rows"},
        {"a level past the held kind's rows", 4517, 0, 7, 0, 1, 3, dropped, "level 3 of a kind with 2 rows"},
        {"an upgrade of an empty position", 4517, 0, 7, 5, 1, 1, dropped, "position 5 holds no charge"},
    };
    // The message type is a template argument and can't come from the table, so the id picks it
    // here. Ids other than 4521 and 4519 are built as level-up answers, so a row with a new id
    // needs its own branch.
    for (const Case& c : cases) {
        switch (c.id) {
        case 4521:
            receive(c.id, answerOf<protocol::Channel2U_ActiveSlotPos>(c.result, c.mech, c.pos, c.kind, c.level));
            break;
        case 4519:
            receive(c.id, answerOf<protocol::Channel2U_TransformSlot>(c.result, c.mech, c.pos, c.kind, c.level));
            break;
        default:
            receive(c.id, answerOf<protocol::Channel2U_LevelUpSlot>(c.result, c.mech, c.pos, c.kind, c.level));
        }
        EXPECT_EQ(events(), c.heard) << c.what;
        // The count catches a charge stored at another position, such as 1, which the checks on
        // position 0 would miss.
        EXPECT_EQ(inTroop->dictCharge.size(), 1u) << c.what;
        EXPECT_EQ(inTroop->dictCharge.at(0)->id, 3) << c.what;
        EXPECT_EQ(inTroop->dictCharge.at(0)->level, 1) << c.what;
        // The refusal has no text to look for; it is recognised by its error and alert events
        // instead.
        if (c.logged) {
            EXPECT_TRUE(client.logged(platform::LogLevel::Warning, c.logged)) << c.what;
        }
    }
}

} // namespace
} // namespace evolutiontest
