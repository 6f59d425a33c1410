// The war map's messages in the whole client over the sample tables: the exact frames of the
// requests, the answers to moves and to the choice of movement, the next-action time with its
// whole seconds, the defeat push, the notices the client accepts without acting, the ids it
// declares and never registers, and the two waits back at their start values at a new login.
#include "enums/EnumEventType.h"
#include "global/GameSession.h"
#include "global/GlobalVar.h"
#include "models/PingModel.h"
#include "platform/container/Container.h"
#include "protocol/guildwarmap.pb.h"
#include "services/ids/GuildWarIds.h"
#include "services/ids/GuildWarMapIds.h"
#include "support/LogCapture.h"
#include "support/client/GameServerMessages.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace guildwarmaptest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using vexar::GlobalVar;
using Bytes = std::vector<std::uint8_t>;

// Requests are not listed, so a request that opens no wait window leaves nothing here to hear.
const std::vector<std::string> kHeard = {EnumEventType::SHOW_WAIT.name(), EnumEventType::REMOVE_WAIT.name(),
                                         EnumEventType::ERROR_CODE.name(),
                                         EnumEventType::GUILD_WAR_USER_DEAD.name()};

// Besides the event names it keeps the codes that ERROR_CODE carried, in order, because the name
// alone cannot show which refusal was told.
class GuildWarMapMessagesTest : public testsupport::GameServerMessages {
protected:
    std::vector<std::string> heard() const override { return kHeard; }

    void SetUp() override {
        client.beforeStartUp = [this](platform::Container& container) {
            container.dispatcher().addEventListener(EnumEventType::ERROR_CODE.name(), [this](const platform::Event& event) {
                errors.push_back(*event.as(EnumEventType::ERROR_CODE));
            });
        };
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        // Discards what the start-up raised, so that each test begins with an empty list.
        events();
    }

    // Sets the client's idea of the server's time, from which the waits are worked out.
    void serverTimeIs(double seconds) { client.container()->find<vexar::PingModel>()->serverTime(seconds); }

    std::vector<std::int32_t> errors;
};

TEST_F(GuildWarMapMessagesTest, TheRequestsLeaveAsTheirExactFrames) {
    const struct {
        const char* name;
        std::function<void()> raise;
        Bytes bytes;
        // True when the request opens the wait window, which is the case for a move and for the
        // choice of movement but not for leaving or going back.
        bool waits;
    } cases[] = {
        {"point 5", [this] { raise(EnumProto::U2CHANEL_NMID_UserAttackTile, 5); }, {0x04, 0x00, 0xEE, 0x10, 0x08, 0x0A},
         true},
        {"point 5 mirrored to tile 13", [this] { raise(EnumProto::U2CHANEL_NMID_UserAttackTile, 13); },
         {0x04, 0x00, 0xEE, 0x10, 0x08, 0x1A}, true},
        {"manual", [this] { raise(EnumProto::U2CHANEL_NMID_AutoFightGuildWar, 0); },
         {0x04, 0x00, 0x96, 0x11, 0x08, 0x00}, true},
        {"middle road", [this] { raise(EnumProto::U2CHANEL_NMID_AutoFightGuildWar, 2); },
         {0x04, 0x00, 0x96, 0x11, 0x08, 0x04}, true},
        {"leave", [this] { raise(EnumProto::U2CHANEL_NMID_UserLeaveGuildWar); }, {0x02, 0x00, 0xF6, 0x10}, false},
        {"back to the ship", [this] { raise(EnumProto::U2CHANEL_NMID_UserBack); }, {0x02, 0x00, 0xF7, 0x10}, false},
    };
    for (const auto& c : cases) {
        c.raise();
        // Each case is compared with its own frame alone, so the bytes must be taken before the
        // next request is raised.
        EXPECT_EQ(sentBytes(), c.bytes) << c.name;
        const auto raised = events();
        // The list may be empty for a request without a wait, and front() on an empty vector is
        // undefined, so emptiness is tested first.
        EXPECT_EQ(!raised.empty() && raised.front() == "SHOW_WAIT", c.waits) << c.name;
    }
}

TEST_F(GuildWarMapMessagesTest, AnAnswerRemovesTheWaitAndARefusalShowsItsCode) {
    protocol::Channel2U_AttackGuildWarTile won;
    won.set_ncode(0);
    // In this message ncode tells whether the move was refused and nret is the fight's result. An
    // nret of 1 with ncode 0 must therefore raise no error.
    won.set_nret(1);
    receive(4335, won);
    EXPECT_EQ(events(), std::vector<std::string>{"REMOVE_WAIT"}) << "a lost fight is no error";
    protocol::Channel2U_AttackGuildWarTile refused;
    refused.set_ncode(17);
    receive(4335, refused);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE"}));
    protocol::Channel2U_AutoFightGuildWar road;
    // This message has no separate code: its nret is the refusal, unlike in the one above.
    road.set_nret(0);
    road.set_nauto(2);
    receive(4503, road);
    EXPECT_EQ(events(), std::vector<std::string>{"REMOVE_WAIT"});
    road.set_nret(23);
    receive(4503, road);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE"}));
    // Only the two refusals left a code, each passed on unchanged.
    EXPECT_EQ(errors, (std::vector<std::int32_t>{17, 23}));
}

TEST_F(GuildWarMapMessagesTest, TheNextActionTimeSetsBothWaitsInWholeSecondsHeldWithin32Bits) {
    const struct {
        double now;
        std::int32_t ntime;
        std::int32_t wait;
    } cases[] = {
        {100.4, 108, 7},
        {1000.0, 1015, 15},
        {999.6, 1015, 15},
        {1020.5, 1015, -5},
        {1015.0, 1015, 0},
        {-2147483000.0, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()},
        {2147483000.0, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases) {
        serverTimeIs(c.now);
        protocol::Channel2U_UserNextActionTime push;
        push.set_ntime(c.ntime);
        receive(4511, push);
        // One push sets both waits to the same value, although they start out different at a new
        // login.
        EXPECT_EQ(GlobalVar::g_guildWar_action_time, c.wait) << c.now << " " << c.ntime;
        EXPECT_EQ(GlobalVar::g_guildWar_relive_time, c.wait) << c.now << " " << c.ntime;
    }
    EXPECT_TRUE(events().empty()) << "the waits are read when the player moves or dies";
}

TEST_F(GuildWarMapMessagesTest, TheDefeatPushTellsTheMapAndTheNoticesChangeNothing) {
    // Delivered as a raw frame because this push has no message body to build.
    deliver({0x02, 0x00, 0x9E, 0x11});
    EXPECT_EQ(events(), std::vector<std::string>{"GUILD_WAR_USER_DEAD"});
    // Filled with real values, so that a handler which acted on the notice would have something to
    // act on.
    protocol::Channel2U_GuildWarVS matchUp;
    matchUp.set_nround(2);
    matchUp.set_nenemydbid(8);
    matchUp.set_strenemy("Red Comets");
    matchUp.set_nwartime(1000);
    receive(4354, matchUp);
    protocol::Channel2U_AllWarEvent all;
    all.add_vevents()->set_neventid(3);
    receive(4505, all);
    deliver({0x02, 0x00, 0xF8, 0x10});
    // Covers the three notices together, since events() was last emptied after the defeat push.
    EXPECT_TRUE(events().empty());
}

TEST_F(GuildWarMapMessagesTest, TheShipLevelIsWrittenOnlyWhenSetAndPlayerListsReadPackedOrNot) {
    protocol::msgVSGuildInfo guild;
    guild.set_nguilddbid(7);
    // Zeros are set explicitly: a field that was set is written even when its value is 0, and the
    // ship level is tested for the same behaviour below.
    guild.set_nguildhp(0);
    guild.set_nguildscore(0);
    guild.set_strguildname("");
    guild.set_nguildmembers(0);
    guild.set_nguildlv(0);
    const auto bytesOf = [](const google::protobuf::Message& message) {
        const std::string text = message.SerializeAsString();
        return Bytes(text.begin(), text.end());
    };
    const Bytes unset = bytesOf(guild);
    // This searches the whole message for one byte, so the values set above must not produce a
    // 0x38 of their own.
    EXPECT_EQ(std::count(unset.begin(), unset.end(), 0x38), 0) << "no field 7";
    guild.set_nshiplv(0);
    const Bytes set = bytesOf(guild);
    ASSERT_GE(set.size(), 2u);
    // The ship level is expected at the very end, written with its value of 0 and not left out as
    // a default.
    EXPECT_EQ(Bytes(set.end() - 2, set.end()), (Bytes{0x38, 0x00}));
    // The same list in both wire forms, one key per element and one key for the whole run. Both
    // must read alike, including the negative id.
    for (const Bytes& players : {Bytes{0x28, 0x06, 0x28, 0x01}, Bytes{0x2A, 0x02, 0x06, 0x01}}) {
        protocol::msgGuildWarTile tile;
        // The bytes hold only the player list, and the partial parse accepts a message whose
        // required fields are missing.
        ASSERT_TRUE(tile.ParsePartialFromArray(players.data(), static_cast<int>(players.size())));
        EXPECT_EQ(std::vector<std::int32_t>(tile.vuserdbids().begin(), tile.vuserdbids().end()),
                  (std::vector<std::int32_t>{3, -1}));
    }
}

TEST_F(GuildWarMapMessagesTest, TheDeclaredOnlyIdsAreDroppedAsUndefined) {
    testsupport::LogCapture log;
    // These ids have no handler, so each frame should end in a warning that names its id and raise
    // none of the heard events.
    for (const Bytes& frame : {Bytes{0x02, 0x00, 0xF0, 0x10}, Bytes{0x02, 0x00, 0xF4, 0x10}, Bytes{0x02, 0x00, 0xFA, 0x10}}) {
        deliver(frame);
    }
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "Undefined protocol 0x10f0"));
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "Undefined protocol 0x10f4"));
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "Undefined protocol 0x10fa"));
    EXPECT_TRUE(events().empty());
}

TEST_F(GuildWarMapMessagesTest, ANewLoginPutsBothWaitsBackAtFifteenAndTwenty) {
    // Neither value is the start value, so a reset that missed one of the waits would show.
    GlobalVar::g_guildWar_action_time = -1;
    GlobalVar::g_guildWar_relive_time = 3;
    // Quitting is what the test uses to bring about the reset for the next login.
    raise(EnumEventType::QUIT_GAME, false);
    EXPECT_EQ(GlobalVar::g_guildWar_action_time, 15);
    EXPECT_EQ(GlobalVar::g_guildWar_relive_time, 20);
}

} // namespace
} // namespace guildwarmaptest
