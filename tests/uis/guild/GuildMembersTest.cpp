// The guild's members in the whole client: the list in pieces (one update once the last has
// come, each player once), the member push (the own record in place, applicants, leavers, new
// members), the management answer, the notices to the player a management act concerns, and the
// guild's dismissal.
#include "support/client/GuildClient.h"

#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "models/vo/GuildInfoVO.h"
#include "models/vo/GuildMemberVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "protocol/guild.pb.h"
#include "views/TQViewManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace guildtest {
namespace {

// Roles decide where a pushed record ends up: 0 is no standing, 1 an applicant, and 2 or more a
// member.
protocol::msgGuildMember member(std::int32_t id, std::int32_t role, const std::string& name = "M") {
    protocol::msgGuildMember made;
    made.set_nguilddbid(7);
    made.set_nuserdbid(id);
    made.set_emembertype(role);
    made.set_strusername(name);
    return made;
}

class GuildMembersTest : public GuildClient {
protected:
    // The home is not entered here, so the tests that need the player inside set bInGuild
    // themselves.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GuildClient::SetUp());
        joinGuild();
        events();
    }
    // Sends one part of a list. With last false the client has to hold the records back and wait
    // for more.
    void piece(std::int32_t type, std::initializer_list<protocol::msgGuildMember> members, bool last) {
        protocol::Channel2U_AllGuildMember answer;
        answer.set_nguilddbid(GUILD);
        answer.set_ntype(type);
        answer.set_bfinished(last ? 1 : 0);
        for (const auto& m : members) {
            *answer.add_vmembers() = m;
        }
        receive(4295, answer);
    }
    void push(const protocol::msgGuildMember& changed) {
        protocol::Channel2U_UpdataGuildMember update;
        update.set_nguilddbid(GUILD);
        *update.mutable_tmember() = changed;
        receive(4320, update);
    }
    std::int32_t own() const { return static_cast<std::int32_t>(player->dbID); }
    // Works on a copy and removes the name wherever it occurs, so a test can ignore how many times
    // the wait was ended and compare the rest exactly.
    static std::vector<std::string> without(std::vector<std::string> raised, const std::string& name) {
        std::erase(raised, name);
        return raised;
    }
};

TEST_F(GuildMembersTest, AListInThreePiecesReplacesTheMembersOnceWithEachPlayerOnce) {
    piece(1, {member(1, 4), member(2, 2)}, false);
    // Player 2 comes again with a higher role. He keeps the place of his first record and takes
    // the content of the second, so the order ends as 1, 2, own, 4 with role 3 at index 1.
    piece(1, {member(2, 3), member(own(), 2)}, false);
    EXPECT_EQ(guild->memberVec, nullptr) << "nothing before the last piece";
    piece(1, {member(4, 2)}, true);
    ASSERT_NE(guild->memberVec, nullptr);
    std::vector<std::int32_t> ids;
    for (const auto& m : *guild->memberVec) {
        ids.push_back(m->nuserdbid);
    }
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, own(), 4})) << "the player sent twice stays once";
    EXPECT_EQ((*guild->memberVec)[1]->emembertype, 3) << "in his latest record";
    // Three pieces bring a single update, since windows are to redraw when the list is whole.
    EXPECT_EQ(without(events(), "REMOVE_WAIT"), (std::vector<std::string>{"UPDATE_GUILDMEMBER"}));
    // Compares the pointers: a change to the own record is thereby seen in the list too.
    EXPECT_EQ(guild->selfInfo(), (*guild->memberVec)[2]) << "the own record is the list's element";
}

TEST_F(GuildMembersTest, TheMemberPushChangesTheOwnRecordInPlaceAndSortsOthersByStanding) {
    // A member's record is dropped while there is no member list; a list started from it would
    // look complete with one member. The own record and applicants are taken at once.
    push(member(9, 2));
    EXPECT_EQ(guild->memberVec, nullptr) << "no member before the member list";
    events();
    push(member(own(), 2, "Early"));
    EXPECT_EQ(guild->selfInfo()->strusername, "Early") << "the own record follows at once";
    push(member(8, 1));
    ASSERT_NE(guild->applicantVec, nullptr);
    EXPECT_EQ(guild->applicantVec->size(), 1u) << "so does an applicant";
    EXPECT_EQ(without(events(), "REMOVE_WAIT"), (std::vector<std::string>{"UPDATE_GUILDMEMBER", "UPDATE_GUILDMEMBER"}));
    // The sign-up and the shop record are not part of the member messages below, so both the list
    // and the push have to leave them as they are.
    guild->selfInfo()->bSignup = true;
    guild->selfInfo()->arrShopRec = {{2, 1}};
    piece(1, {member(own(), 2), member(5, 2)}, true);
    piece(0, {member(6, 1)}, true);
    events();
    auto mine = member(own(), 3, "Commander");
    mine.add_vdevoterec(2);
    // Kept to compare the pointer afterwards: other holders of the own record must see the new
    // role without fetching it again.
    const auto before = guild->selfInfo();
    push(mine);
    EXPECT_EQ(guild->selfInfo(), before) << "in place";
    EXPECT_EQ(before->emembertype, 3);
    EXPECT_EQ(before->arrDevote, (std::vector<std::int32_t>{2}));
    EXPECT_TRUE(before->bSignup);
    EXPECT_EQ(before->boughtCount(2), 1);
    push(member(7, 1));
    ASSERT_EQ(guild->applicantVec->size(), 3u) << "6 of the list, 8 pushed before it, 7";
    // Role 0 takes member 5 out, which leaves the own record alone. Member 9, pushed before the
    // list, is not there either.
    push(member(5, 0));
    EXPECT_EQ(guild->memberVec->size(), 1u) << "no standing: gone";
    // The change from role 1 to 2 moves player 6 across: applicants go from three to two, and
    // members from one to two.
    push(member(6, 2));
    EXPECT_EQ(guild->applicantVec->size(), 2u) << "an accepted applicant leaves the applicants";
    EXPECT_EQ(guild->memberVec->size(), 2u);
}

TEST_F(GuildMembersTest, TheManagementAnswerClosesItsDialogsAndARefusalDropsAStaleApplicant) {
    protocol::Channel2U_ManageGuildMember answer;
    // One message is reused through the whole test, so a field keeps its value until it is set
    // again. With nret not set, the first answers count as successes.
    answer.set_nguilddbid(GUILD);
    answer.set_nmanagetype(4);
    receive(4300, answer);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "REMOVE_GUILDTRANSFER"}));
    answer.set_nmanagetype(8);
    receive(4300, answer);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "REMOVE_GUILDPWD"}));
    EXPECT_EQ(alerts, (std::vector<std::string>{"Corps Password changed successfully"}));
    answer.set_nguilddbid(8);
    receive(4300, answer);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT"})) << "another guild's answer";

    piece(0, {member(6, 1)}, true);
    events();
    // A result other than 0 is a refusal. The message still names guild 8 from the step before,
    // and the refusal is acted on all the same: applicant 6 is dropped and the windows are told.
    answer.set_nret(14);
    answer.set_nmanagetype(0);
    answer.set_nmemberdbid(6);
    receive(4300, answer);
    EXPECT_TRUE(guild->applicantVec->empty());
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE", "UPDATE_GUILDMEMBER"}));
}

TEST_F(GuildMembersTest, TheNoticesNameTheGuildAsTypedAndAKickedPlayerLeavesIt) {
    protocol::Channel2U_GuildManageMember notice;
    notice.set_strguildname("<b>x");
    // Five notices give four alerts: 3, the demotion, comes last and stays silent. Together they
    // raise a single event, the removal of the guild entry.
    for (const std::int32_t type : {0, 2, 4, 5, 3}) {
        notice.set_nmanagetype(type);
        receive(4321, notice);
    }
    EXPECT_EQ(alerts, (std::vector<std::string>{"Congrats, you have joined [&lt;b&gt;x] Corps",
                                                "Congrats, you are now the Vice Commander of [&lt;b&gt;x]",
                                                "Congrats, you are now the Commander of [&lt;b&gt;x]",
                                                "Crops [&lt;b&gt;x] denied your application"}));
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_GUILDENTRY"}));

    notice.set_nmanagetype(1);
    receive(4321, notice);
    EXPECT_EQ(guild->userGuildVO, nullptr);
    EXPECT_TRUE(events().empty()) << "the home was never opened: no way back to the city";
    // The kick has cleared the membership, so the player joins again before the same notice is
    // tried from inside the home.
    joinGuild();
    guild->bInGuild = true;
    events();
    receive(4321, notice);
    // Loading the group is the way back to the city, and it is taken only by a player who was in
    // the home.
    EXPECT_EQ(events(), (std::vector<std::string>{"LOADGROUP"}));
    EXPECT_FALSE(guild->bInGuild);
}

TEST_F(GuildMembersTest, TheDismissalEndsTheWaitAndTakesAPlayerInTheHomeToTheCity) {
    protocol::Channel2U_GuildDismiss dismissed;
    dismissed.set_nguilddbid(GUILD);
    receive(4316, dismissed);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT"}));
    EXPECT_NE(guild->userGuildVO, nullptr) << "not in the home: nothing more";
    // The same message now finds the player in the home: the wait ends first, then he leaves the
    // guild and the city is loaded.
    guild->bInGuild = true;
    receive(4316, dismissed);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "LOADGROUP"}));
    EXPECT_EQ(guild->userGuildVO, nullptr);
}

TEST_F(GuildMembersTest, AKickOrADismissalDuringAFightLeavesTheGuildButNotTheFight) {
    const auto views = client.container()->find<vexar::TQViewManager>();
    ASSERT_NE(views, nullptr);
    protocol::Channel2U_GuildManageMember kicked;
    kicked.set_strguildname("Iron Wolves");
    kicked.set_nmanagetype(1);
    protocol::Channel2U_GuildDismiss dismissed;
    dismissed.set_nguilddbid(GUILD);
    // Both ways of losing the guild have to treat a running fight alike.
    for (const bool kick : {true, false}) {
        // Needed in each pass, because the pass before has ended the membership and cleared
        // bInGuild.
        joinGuild();
        guild->bInGuild = true;
        // A fight counts as running while this pointer is set; the object behind it plays no part
        // here.
        views->fightSwf = std::make_shared<int>(0);
        events();
        if (kick) {
            receive(4321, kicked);
        } else {
            receive(4316, dismissed);
        }
        const auto heard = events();
        EXPECT_EQ(std::ranges::count(heard, std::string("LOADGROUP")), 0) << "the fight plays on; its end goes to the city";
        EXPECT_EQ(guild->userGuildVO, nullptr) << (kick ? "kicked" : "dismissed");
        EXPECT_FALSE(guild->bInGuild);
        // Ends the pretended fight, so the next pass joins the guild without one.
        views->fightSwf.reset();
    }
}

} // namespace
} // namespace guildtest
