// The guild's member and applicant lists in the whole client, whatever order the server's pushes
// come in: an applicant pushed before the applicant list, members and the membership of the next
// guild pushed after a kick, and the windows opened on each.
#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "models/vo/GuildMemberVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/TextField.h"
#include "protocol/guild.pb.h"
#include "support/ChildPath.h"
#include "support/client/GuildClient.h"
#include "uis/guild/GuildApplicantWnd.h"
#include "uis/guild/GuildManageWnd.h"
#include "uis/guild/GuildMemberWnd.h"
#include "uis/guild/GuildWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace guildtest {
namespace {

using vexar::EnumEventType;

// SetUp gives the player this id, so a list record built with it is taken as the player's own.
constexpr std::int32_t OWN = 1001;
constexpr std::int32_t NEXT_GUILD = 9;

// The role is sent as emembertype: 1 is an applicant, while 2 and 4 stand for a plain member and
// the leader. The default guild 7 is the one that "7:0" names in the expected requests.
protocol::msgGuildMember member(std::int32_t id, std::int32_t role, const std::string& name,
                                std::int32_t guildId = 7) {
    protocol::msgGuildMember made;
    made.set_nguilddbid(guildId);
    made.set_nuserdbid(id);
    made.set_emembertype(role);
    made.set_strusername(name);
    return made;
}

class GuildListsInAnyOrderTest : public GuildClient {
protected:
    // The id is set before the guild is joined and its home entered, so the player's own records
    // can be matched from the start. The wait matters because backHome() needs a cached GuildWnd.
    // The last two calls drop the events and bytes of the setup itself.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GuildClient::SetUp());
        player->dbID = OWN;
        joinGuild();
        enter(sampleEntry());
        ASSERT_TRUE(client.runUntil([] { return vexar::cachedWindow<vexar::GuildWnd>() != nullptr; }));
        events();
        sentBytes();
    }
    // Sends a complete list in one message: type 1 replaces the members and type 0 the applicants.
    // With bfinished at 1 no further piece is awaited.
    void list(std::int32_t type, std::initializer_list<protocol::msgGuildMember> records,
              std::int32_t guildId = GUILD) {
        protocol::Channel2U_AllGuildMember answer;
        answer.set_nguilddbid(guildId);
        answer.set_ntype(type);
        answer.set_bfinished(1);
        for (const auto& m : records) {
            *answer.add_vmembers() = m;
        }
        receive(4295, answer);
    }
    // The guild id of the update is taken from the record, so a record made for NEXT_GUILD also
    // arrives as that guild's push.
    void push(const protocol::msgGuildMember& changed) {
        protocol::Channel2U_UpdataGuildMember update;
        update.set_nguilddbid(changed.nguilddbid());
        *update.mutable_tmember() = changed;
        receive(4320, update);
    }
    // Carries the guild and the role without any member record, which lets a test give the player
    // a standing before the member list is there.
    void membership(std::int32_t guildId, std::int32_t role) {
        protocol::Channel2U_UserGuildMember pushed;
        auto* entry = pushed.add_vmember();
        entry->set_emembertype(role);
        entry->set_nguilddbid(guildId);
        receive(4296, pushed);
    }
    // The list requests sent since the last look, as "guild:type".
    std::vector<std::string> listRequests() {
        std::vector<std::string> made;
        for (const auto& frame : sentFrames()) {
            // Reading the frames uses them up, so frames with other ids are dropped here as well
            // and a second call reports just what was sent since.
            if (frame.id == 4294) {
                const auto request = decoded<protocol::U2Channel_GuildMemberlist>(frame);
                made.push_back(std::to_string(request.nguilddbid()) + ":" + std::to_string(request.ntype()));
            }
        }
        return made;
    }
    template <typename Window> std::vector<std::string> shownNames() {
        std::vector<std::string> names;
        const auto window = vexar::cachedWindow<Window>();
        // No window, no cards and no visible card all give an empty result. Otherwise the names
        // are those of the current page's four slots, from the first to the last.
        if (!window || !window->currentCards()) {
            return names;
        }
        for (std::size_t k = 0; k < 4; ++k) {
            const auto& card = window->currentCards()->card(k);
            if (card.visible()) {
                names.push_back(testsupport::childAs<platform::TextField>(card.card(), "txtname")->text());
            }
        }
        return names;
    }
    void backHome() { client.closeWindowsAbove(vexar::cachedWindow<vexar::GuildWnd>()); }
};

TEST_F(GuildListsInAnyOrderTest, AnApplicantPushedBeforeTheListIsKeptAndTheWindowAsksUntilTheListCame) {
    push(member(8, 1, "Early"));
    // Drops what was sent so far, so that the request found below comes from opening the window.
    sentFrames();
    raise(EnumEventType::SHOW_GUILDAPPLICANT);
    EXPECT_EQ(listRequests(), (std::vector<std::string>{"7:0"})) << "the pushed one is not the list";
    EXPECT_EQ(shownNames<vexar::GuildApplicantWnd>(), (std::vector<std::string>{"Early"}));

    // The list does not wipe out the earlier push: record 6 comes first and the pushed 8 is kept
    // behind it.
    list(0, {member(6, 1, "Listed")});
    EXPECT_EQ(shownNames<vexar::GuildApplicantWnd>(), (std::vector<std::string>{"Listed", "Early"}));
    backHome();
    raise(EnumEventType::SHOW_GUILDAPPLICANT);
    EXPECT_TRUE(listRequests().empty()) << "the list has come";
}

TEST_F(GuildListsInAnyOrderTest, AfterAKickTheNextGuildsListsAreAskedForAndTheOwnRecordKeepsItsRole) {
    // The leader is sent second but shown first, since the window sorts by role: 4 before 2.
    list(1, {member(OWN, 2, "Me"), member(40, 4, "OldBoss")});
    list(0, {member(41, 1, "OldApplicant")});
    raise(EnumEventType::SHOW_GUILDMEMBER);
    ASSERT_EQ(shownNames<vexar::GuildMemberWnd>(), (std::vector<std::string>{"OldBoss", "Me"}));
    backHome();
    raise(EnumEventType::SHOW_GUILDAPPLICANT);
    ASSERT_EQ(shownNames<vexar::GuildApplicantWnd>(), (std::vector<std::string>{"OldApplicant"}));
    backHome();

    // Kicked while outside the home, then taken in by the next guild as its leader: a member
    // of that guild is pushed before the membership.
    guild->bInGuild = false;
    protocol::Channel2U_GuildManageMember kicked;
    kicked.set_strguildname("Iron Wolves");
    // Type 1 is the notice of a kick.
    kicked.set_nmanagetype(1);
    receive(4321, kicked);
    // At this moment the player has no guild, so the record must neither start a member list nor
    // be taken for one later.
    push(member(50, 2, "NewMate", NEXT_GUILD));
    membership(NEXT_GUILD, 4);
    EXPECT_EQ(guild->memberVec, nullptr) << "the next guild's list has not come";
    EXPECT_EQ(guild->selfInfo()->nguilddbid, NEXT_GUILD);
    // The role can come from nowhere but the membership push here, as no list of guild 9 has
    // arrived.
    EXPECT_EQ(guild->selfInfo()->emembertype, 4) << "a leader before the member list";
    raise(EnumEventType::SHOW_GUILDMANAGE);
    const auto menu = vexar::cachedWindow<vexar::GuildManageWnd>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->disbands()) << "the leader's menu, not \"Leave Corps\"";
    backHome();

    // Opening the menu may have sent frames; they are dropped so that "9:1" is the home's own
    // request.
    sentFrames();
    raise(EnumEventType::SHOW_GUILD);
    EXPECT_EQ(listRequests(), (std::vector<std::string>{"9:1"})) << "the home asks for the next guild's members";
    // The list is still missing, so the member window asks a second time instead of relying on the
    // home's request.
    raise(EnumEventType::SHOW_GUILDMEMBER);
    EXPECT_EQ(listRequests(), (std::vector<std::string>{"9:1"}));
    EXPECT_TRUE(shownNames<vexar::GuildMemberWnd>().empty()) << "no card of the old guild";
    backHome();
    raise(EnumEventType::SHOW_GUILDAPPLICANT);
    EXPECT_EQ(listRequests(), (std::vector<std::string>{"9:0"}));
    EXPECT_TRUE(shownNames<vexar::GuildApplicantWnd>().empty()) << "no applicant of the old guild";
    backHome();

    // Once guild 9's list is in, the own record leads with role 4 and opening the window sends no
    // further request.
    list(1, {member(OWN, 4, "Me", NEXT_GUILD), member(50, 2, "NewMate", NEXT_GUILD)}, NEXT_GUILD);
    raise(EnumEventType::SHOW_GUILDMEMBER);
    EXPECT_EQ(shownNames<vexar::GuildMemberWnd>(), (std::vector<std::string>{"Me", "NewMate"}));
    EXPECT_TRUE(listRequests().empty());
}

} // namespace
} // namespace guildtest
