// The guild home in the whole client: entering (the day's records, the guild, the buildings,
// then the guild's resources and the home, which asks once for the member list), the home's
// values and level-up buttons, the level-up's confirmation and frame, the buildings' pushes, and
// the return to the city.
#include "support/client/GuildClient.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "models/vo/GuildBuildVO.h"
#include "models/vo/GuildInfoVO.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/container/Container.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/guild.pb.h"
#include "services/ids/GuildIds.h"
#include "support/ChildPath.h"
#include "uis/guild/GuildWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace guildtest {
namespace {

using Bytes = std::vector<std::uint8_t>;
using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using vexar::GuildWnd;

// The client under test is fed answers built by hand. events(), sentBytes() and sentFrames() empty
// their record as they are read, so a bare call drops what came before and the next check sees
// just what followed.
class GuildHomeTest : public GuildClient {
protected:
    // Null until the window has been made, and a cached window may be off the stage, so callers
    // that wait for it test both.
    std::shared_ptr<GuildWnd> home() const { return vexar::cachedWindow<GuildWnd>(); }
    // An ASSERT in a void helper leaves just the helper, so the tests wrap this call in
    // ASSERT_NO_FATAL_FAILURE to stop as well. The two bare reads at the end drop the entry's own
    // events and its member list request.
    void enterSample() {
        joinGuild();
        enter(sampleEntry());
        ASSERT_TRUE(client.runUntil([this] { return home() && home()->stage(); }));
        events();
        sentBytes();
    }
    // A wrong path gives "<missing ...>" in the failure message instead of a null dereference. The
    // home itself must already exist.
    std::string text(std::string_view path) const {
        const auto field = testsupport::childAs<platform::TextField>(home()->body(), path);
        return field ? field->text() : "<missing " + std::string(path) + ">";
    }
};

TEST_F(GuildHomeTest, EnteringFillsTheModelLoadsTheGuildsGroupAndShowsTheHomeAskingForTheMembersUntilTheyCome) {
    joinGuild();
    events();
    auto answer = sampleEntry();
    // The sample carries no counts, which reads as not signed up; this one count turns bSignup on.
    // The devote records below keep their order, zero included.
    answer.add_vcounts(1);
    answer.add_vdevoterec(0);
    answer.add_vdevoterec(2);
    enter(answer);
    ASSERT_TRUE(client.runUntil([this] { return home() && home()->stage(); }));
    EXPECT_TRUE(guild->selfInfo()->bSignup);
    EXPECT_EQ(guild->selfInfo()->arrDevote, (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(guild->selfInfo()->boughtCount(2), 2);
    EXPECT_EQ(guild->selfGuildInfo()->strname, "Iron Wolves");
    EXPECT_TRUE(guild->bInGuild);
    ASSERT_NE(guild->build(3), nullptr);
    EXPECT_EQ(guild->build(3)->level, 5);
    EXPECT_EQ(guild->build(3)->dbid, 73);
    // Kept in a variable because a second read would come back empty. The wait is lifted before
    // the group loads; what follows those two events is left open.
    const auto raised = events();
    ASSERT_GE(raised.size(), 3u);
    EXPECT_EQ(raised[0], "REMOVE_WAIT");
    EXPECT_EQ(raised[1], "LOADGROUP");
    const auto frames = sentFrames();
    ASSERT_EQ(frames.size(), 1u) << "the member list, once";
    EXPECT_EQ(frames[0].id, 4294);
    const auto request = decoded<protocol::U2Channel_GuildMemberlist>(frames[0]);
    EXPECT_EQ(request.nguilddbid(), GUILD);
    EXPECT_EQ(request.ntype(), 1);
    protocol::Channel2U_AllGuildMember list;
    list.set_nguilddbid(GUILD);
    list.set_ntype(1);
    // Marks the list as complete. With a finished list held, showing the home again has nothing to
    // ask for.
    list.set_bfinished(1);
    list.add_vmembers()->set_nuserdbid(2001);
    receive(4295, list);
    raise(EnumEventType::SHOW_GUILD);
    EXPECT_TRUE(sentFrames().empty()) << "the list has come: not asked again";
}

TEST_F(GuildHomeTest, TheHomeShowsTheGuildAndOffersTheLevelUpsItsProsperityAndLevelAllow) {
    ASSERT_NO_FATAL_FAILURE(enterSample());
    EXPECT_EQ(text("hudright.txtcount"), "12/30");
    EXPECT_EQ(text("hudright.txtlevel"), "Lv.3");
    EXPECT_EQ(text("hudright.txtname"), "Iron Wolves");
    EXPECT_EQ(text("hudright.txtdevote"), "1200");
    EXPECT_EQ(text("hudright.txtbuild"), "5000");
    EXPECT_EQ(text("txtad"), "Hold the line");
    EXPECT_EQ(text("txthall"), "Lv.2");
    EXPECT_EQ(text("txtjunxu"), "Lv.3");
    EXPECT_EQ(text("txtshop"), "Lv.1");
    EXPECT_EQ(text("txtShip"), "Lv.5(Full)") << "at the top level";
    // Hall 2 needs 4000 and guild level 2: shown. Supplies 3 need 6000: the prosperity is short.
    // Shop 1 needs 2000: shown. The battleship is at the top: none.
    EXPECT_TRUE(home()->upgradeShown(0));
    EXPECT_FALSE(home()->upgradeShown(1));
    EXPECT_TRUE(home()->upgradeShown(2));
    EXPECT_FALSE(home()->upgradeShown(3));

    // The push starts as a copy of the sample, so just the fields set below differ. Prosperity
    // stays at 5000, enough for the hall's 4000, which leaves guild level 1 as the one reason its
    // button goes away.
    protocol::Channel2U_UpdateGuildInfo push;
    *push.mutable_tguild() = sampleEntry().tguild();
    push.mutable_tguild()->set_nguildlv(1);
    push.mutable_tguild()->set_nguilddbid(99);
    receive(4310, push);
    EXPECT_EQ(guild->selfGuildInfo()->nguilddbid, 99) << "applied whatever guild it names";
    EXPECT_FALSE(home()->upgradeShown(0)) << "the hall's raise needs guild level 2";
    EXPECT_TRUE(home()->upgradeShown(2));
    push.mutable_tguild()->set_nguildlv(3);
    // Level 3 now satisfies both buildings, so prosperity alone decides: 1999 is below 4000 and
    // below 2000, and both buttons go.
    push.mutable_tguild()->set_nresource(1999);
    receive(4310, push);
    EXPECT_FALSE(home()->upgradeShown(0));
    EXPECT_FALSE(home()->upgradeShown(2)) << "1999 is short of the shop's 2000";
}

TEST_F(GuildHomeTest, ALevelUpIsOfferedFromExactlyItsCostAndGuildLevel) {
    ASSERT_NO_FATAL_FAILURE(enterSample());
    // The hall's raise costs 4000 at guild level 2, the shop's 2000 at level 1.
    struct Case {
        std::int32_t level;
        std::int32_t prosperity;
        bool hall;
        bool shop;
    };
    // Each limit is met exactly and then missed by one. At level 2, 4000 offers the hall and 3999
    // does not; at level 1, 4000 still refuses the hall because of the level, while the shop holds
    // at 2000 and drops at 1999.
    const Case cases[] = {
        {2, 4000, true, true}, {2, 3999, false, true}, {1, 4000, false, true},
        {1, 2000, false, true}, {1, 1999, false, false},
    };
    protocol::Channel2U_UpdateGuildInfo push;
    *push.mutable_tguild() = sampleEntry().tguild();
    // The same window takes every push in turn, so a button shown by one case has to be hidden
    // again by a later one.
    for (const auto& c : cases) {
        push.mutable_tguild()->set_nguildlv(c.level);
        push.mutable_tguild()->set_nresource(c.prosperity);
        receive(4310, push);
        EXPECT_EQ(home()->upgradeShown(0), c.hall) << "level " << c.level << ", prosperity " << c.prosperity;
        EXPECT_EQ(home()->upgradeShown(2), c.shop) << "level " << c.level << ", prosperity " << c.prosperity;
    }
}

TEST_F(GuildHomeTest, ALevelUpAsksFirstAndItsOkSendsTheBuildingOfTheOwnGuild) {
    ASSERT_NO_FATAL_FAILURE(enterSample());
    // Alerts pile up until cleared, and the check below compares the whole list.
    alerts.clear();
    client.tap(*testsupport::childAt(home(), "spr_guild_en.btnshopup"));
    ASSERT_EQ(alerts, (std::vector<std::string>{"You sure to upgrade Corps Shop?"}));
    EXPECT_TRUE(sentBytes().empty()) << "nothing before the OK";
    // Raised by hand in place of the alert's OK, with the building type as its value: 2, the shop.
    raise(EnumProto::U2CHANEL_NMID_UpGradeGuildBuild, 2);
    // Little-endian length 6 (id and body), then id 0x10D4, which is 4308. The body's numbers are
    // zigzag coded: 0x0E is guild 7 and 0x04 is building type 2.
    EXPECT_EQ(sentBytes(), (Bytes{0x06, 0x00, 0xD4, 0x10, 0x08, 0x0E, 0x10, 0x04}));

    protocol::Channel2U_UpGradeGuildBuild answer;
    answer.set_nret(0);
    answer.set_nguilddbid(GUILD);
    answer.set_nbuildtype(2);
    answer.set_nbuildlevel(2);
    // A result of 0 with the own guild's id writes the level to the model at once, without
    // UPDATE_GUILDINFO.
    receive(4309, answer);
    EXPECT_EQ(guild->build(2)->level, 2);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT"})) << "no refresh: the push refreshes";

    protocol::Channel2U_UpdateGuildBuild push;
    push.mutable_tbuild()->set_nbuildtype(2);
    // Level 3 differs from the answer's 2, so the label can only have got it from the push.
    push.mutable_tbuild()->set_nbuildlv(3);
    receive(4311, push);
    EXPECT_EQ(text("txtshop"), "Lv.3");
    EXPECT_EQ(events(), (std::vector<std::string>{"UPDATE_GUILDINFO"}));
}

TEST_F(GuildHomeTest, AnswersOfAnotherGuildOrWithAnErrorChangeNoBuilding) {
    ASSERT_NO_FATAL_FAILURE(enterSample());
    // The result is left unset and so reads as 0: the foreign guild id is all that keeps level 9
    // out.
    protocol::Channel2U_UpGradeGuildBuild other;
    other.set_nguilddbid(8);
    other.set_nbuildtype(0);
    other.set_nbuildlevel(9);
    receive(4309, other);
    // The message is reused with type 0 and level 9 still in it. Now the guild is right and the
    // error refuses it, which adds ERROR_CODE after the second REMOVE_WAIT.
    other.set_nret(12);
    other.set_nguilddbid(GUILD);
    receive(4309, other);
    EXPECT_EQ(guild->build(0)->level, 2);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "REMOVE_WAIT", "ERROR_CODE"}));
    protocol::Channel2U_UpdateGuildBuild outside;
    outside.mutable_tbuild()->set_nbuildtype(7);
    receive(4311, outside);
    EXPECT_TRUE(events().empty()) << "no slot 7";
}

TEST_F(GuildHomeTest, APushBeforeAnyEntryAndABuildingWithoutARowChangeNothing) {
    // With no entry yet there are no buildings to update: the push must neither create one nor
    // announce a change.
    protocol::Channel2U_UpdateGuildBuild early;
    early.mutable_tbuild()->set_nbuildtype(1);
    early.mutable_tbuild()->set_nbuildlv(4);
    receive(4311, early);
    EXPECT_EQ(guild->build(1), nullptr);
    EXPECT_TRUE(events().empty());

    joinGuild();
    auto answer = sampleEntry();
    auto* unknown = answer.add_vbuilds();
    unknown->set_nbuildtype(4);
    unknown->set_nbuildlv(1);
    // The sample already lists type 0 at level 2. This second record comes later and replaces it,
    // so the hall ends at 4.
    auto* again = answer.add_vbuilds();
    again->set_nbuildtype(0);
    again->set_nbuildlv(4);
    enter(answer);
    EXPECT_EQ(guild->build(4), nullptr) << "the sample table has no building of type 4";
    EXPECT_EQ(guild->build(0)->level, 4) << "a type listed twice keeps the later";
    EXPECT_FALSE(guild->selfInfo()->bSignup) << "no counts: not signed";
}

TEST_F(GuildHomeTest, ReturnGivesTheChatBackToTheCityAndHidesTheHome) {
    ASSERT_NO_FATAL_FAILURE(enterSample());
    // Only the first event is checked below, so more may follow CLOSE_GUILD. The window stays
    // cached after hiding, which is why home() can still be read.
    client.tap(*testsupport::childAt(home(), "spr_guild_en.menu.btnreturn"));
    const auto raised = events();
    ASSERT_FALSE(raised.empty());
    EXPECT_EQ(raised.front(), "CLOSE_GUILD");
    EXPECT_FALSE(home()->stage() && home()->visible()) << "hidden";
    // Going back to the city is not leaving the guild: membership stays set.
    EXPECT_TRUE(guild->bInGuild);
}

TEST_F(GuildHomeTest, ARefusedEntryShowsItsErrorAndOpensNothing) {
    // The error ends the entry before LOADGROUP is raised, so the window is not even created and
    // home() stays null.
    protocol::Channel2U_EnterGuild refused;
    refused.set_nret(3);
    enter(refused);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE"}));
    EXPECT_EQ(home(), nullptr);
}

TEST_F(GuildHomeTest, TheEntryRequestIsTheBareId) {
    raise(EnumProto::U2CHANEL_NMID_EnterGuild);
    // Length 2 covers the id alone: 0x10C2 is 4290, with no body after it.
    EXPECT_EQ(sentBytes(), (Bytes{0x02, 0x00, 0xC2, 0x10}));
    EXPECT_EQ(events(), (std::vector<std::string>{"SHOW_WAIT"}));
}

} // namespace
} // namespace guildtest
