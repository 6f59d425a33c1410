// The way into the guild war in the whole client: the requests' bytes, the answers to entering,
// signing up, inspiring and setting the pioneers, the signed-up members, the war room with the
// side rule, the end of the war, the formation window and the pioneer picker.
#include "support/client/GuildClient.h"

#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "mediators/guildwar/GuildMemberSelectWndMediator.h"
#include "models/GuildModel.h"
#include "models/GuildWarModel.h"
#include "platform/container/Container.h"
#include "models/vo/GuildMemberVO.h"
#include "models/vo/GuildVSInfoVO.h"
#include "models/vo/GuildWarRoomVO.h"
#include "models/vo/GuildWarTileVO.h"
#include "models/vo/GuildWarVO.h"
#include "models/vo/PlayerId.h"
#include "models/vo/UserGuildVO.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "protocol/guild.pb.h"
#include "protocol/guildwarroom.pb.h"
#include "services/ids/GuildWarIds.h"
#include "services/ids/GuildWarRoomIds.h"
#include "support/ChildPath.h"
#include "support/LogCapture.h"
#include "uis/guildwar/GuildMemberItemes.h"
#include "uis/guildwar/GuildMemberSelectWnd.h"
#include "uis/guildwar/GuildWarFormationWnd.h"
#include "uis/guildwar/MemberSelectItem.h"
#include "uis/guildwar/MemberSelectItems.h"

#include "uis/guild/GuildWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace guildtest {
namespace {

using vexar::EnumEventType;
using Bytes = std::vector<std::uint8_t>;

// Builds one entry of the guild's member list. The role is the number that also stands in the
// player's own membership, where the picker test uses 4 for the leader.
protocol::msgGuildMember member(std::int32_t id, std::int32_t role, const std::string& name) {
    protocol::msgGuildMember made;
    made.set_nguilddbid(7);
    made.set_nuserdbid(id);
    made.set_emembertype(role);
    made.set_strusername(name);
    return made;
}

// Builds one side of a war room. The ship level is the part that matters most: it selects the
// table row that gives the guild's maximum hit points, so a level without a row leaves that
// maximum at 0.
protocol::msgVSGuildInfo vsGuild(std::int32_t id, const std::string& name, std::int32_t shipLevel) {
    protocol::msgVSGuildInfo guild;
    guild.set_nguilddbid(id);
    guild.set_nguildhp(900);
    guild.set_nguildscore(40);
    guild.set_strguildname(name);
    guild.set_nguildmembers(12);
    guild.set_nguildlv(3);
    guild.set_nshiplv(shipLevel);
    return guild;
}

// Tests join a guild, then feed answers and pushes to the client and look at three traces: the
// events raised in order, the won flag of each war's end, and the bytes sent.
class GuildWarSignUpTest : public GuildClient {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GuildClient::SetUp());
        for (const auto* name : {"GUILD_WAR_SIGNUP", "GUILD_WAR_UPDATE_MEMBER", "GUILD_WAR_UPDATE_INSPIRE",
                                 "GUILD_WAR_UPDATE_PIONEERS", "SHOW_GUILDFORWARD", "SHOW_GUILDWARFIGHT",
                                 "SHOW_GUILDMEMBERSELECT", "GUILD_WAR_START"}) {
            dispatcher().addEventListener(name, [this, name](const platform::Event&) { heard.push_back(name); });
        }
        // The request for the war records is itself an event named after its message, so it is
        // noted under its number among the others.
        dispatcher().addEventListener(vexar::EnumProto::U2CHANEL_NMID_GuildWarRec.name(),
                                      [this](const platform::Event&) { heard.push_back("4352"); });
        // The end event carries whether the own guild won, so its value is kept here and not just
        // its name.
        dispatcher().addEventListener(EnumEventType::GUILD_WAR_END.name(), [this](const platform::Event& event) {
            ended.push_back(*event.as(EnumEventType::GUILD_WAR_END));
        });
        joinGuild();
        // The guild's home loads "guildgroup", where the war's layouts are.
        enter(sampleEntry());
        ASSERT_TRUE(client.runUntil([] {
            const auto home = vexar::cachedWindow<vexar::GuildWnd>();
            return home && home->stage();
        }));
        war = client.container()->find<vexar::GuildWarModel>();
        ASSERT_NE(war, nullptr);
        // Both calls empty their records, so a test sees nothing of the joining and loading done
        // here.
        events();
        sentBytes();
    }
    // Sends a complete member list in one answer, with ids counting up from firstId and names such
    // as M5 for id 5.
    void members(std::int32_t count, std::int32_t firstId = 1) {
        protocol::Channel2U_AllGuildMember answer;
        answer.set_nguilddbid(GUILD);
        answer.set_ntype(1);
        answer.set_bfinished(1);
        for (std::int32_t id = firstId; id < firstId + count; ++id) {
            *answer.add_vmembers() = member(id, 2, "M" + std::to_string(id));
        }
        receive(4295, answer);
    }
    // Sends the ids of those who signed up. The push replaces the earlier list, so an empty one
    // clears it.
    void signedUp(std::initializer_list<std::int32_t> ids) {
        protocol::Channel2U_SignInWarMember push;
        for (const auto id : ids) {
            push.add_vmember(id);
        }
        receive(4509, push);
    }
    // Sends a body byte for byte, which lets a test choose the encoding or leave fields out. The
    // eight rounds of polling and running a frame give the message time to arrive and be handled.
    void receiveRaw(std::uint16_t id, const Bytes& body) {
        peer.sendFrame(id, body);
        for (int frame = 0; frame < 8; ++frame) {
            peer.poll();
            client.runFrame();
        }
    }
    // Keeps the order in which the war members are held, since some tests check that order.
    std::vector<vexar::PlayerId> warMemberIds() const {
        std::vector<vexar::PlayerId> ids;
        for (const auto& m : state().vecMember) {
            ids.push_back(m->nuserdbid);
        }
        return ids;
    }
    vexar::GuildWarVO& state() const { return *war->guildWarVO; }
    std::shared_ptr<vexar::GuildWarFormationWnd> formation() const {
        return std::dynamic_pointer_cast<vexar::GuildWarFormationWnd>(vexar::GlobalVar::g_Views["GuildWarFormationWnd"]);
    }
    // Hands over the events heard so far and leaves the log empty, so each call tells only what
    // came since the last one.
    std::vector<std::string> heardSince() { return std::exchange(heard, {}); }

    std::shared_ptr<vexar::GuildWarModel> war;
    std::vector<std::string> heard;
    std::vector<bool> ended;
};

// --- requests and answers on the wire

TEST_F(GuildWarSignUpTest, TheRequestsAreTheirGoldenFramesBehindTheWaitWindow) {
    struct Case {
        const char* what;
        std::function<void()> raise;
        Bytes frame;
    };
    // A frame starts with its length and its message id, low byte first, and the length counts the
    // id but not itself: enter has no body and gives 2, while three pioneers take 2 + 3 * 2 = 8.
    // Signed numbers are written in zigzag form, so 5 is 0x0A and 7 is 0x0E. The empty slot 0 is
    // sent as well, because the place in the list is the slot.
    const Case cases[] = {
        {"enter", [this] { raise(vexar::EnumProto::U2CHANEL_NMID_EnterGuildWar); }, {0x02, 0x00, 0xEB, 0x10}},
        {"sign-up", [this] { raise(vexar::EnumProto::U2CHANEL_NMID_SignUpGuildWar); }, {0x02, 0x00, 0x94, 0x11}},
        {"inspire", [this] { raise(vexar::EnumProto::U2CHANEL_NMID_GuildWarInspire); },
         {0x04, 0x00, 0xFB, 0x10, 0x08, 0x00}},
        {"pioneers 5, 0, 7",
         [this] { raise(vexar::EnumProto::U2CHANEL_NMID_SetPioneers, std::vector<vexar::PlayerId>{5, 0, 7}); },
         {0x08, 0x00, 0x9A, 0x11, 0x08, 0x0A, 0x08, 0x00, 0x08, 0x0E}},
    };
    for (const auto& c : cases) {
        c.raise();
        EXPECT_EQ(sentBytes(), c.frame) << c.what;
        // events() is emptied by each call, so this also shows that every request raises the wait
        // window once and nothing else.
        EXPECT_EQ(events(), (std::vector<std::string>{"SHOW_WAIT"})) << c.what;
    }
}

TEST_F(GuildWarSignUpTest, TheEnterAnswerWithoutItsOptionalFieldsLeavesTheStageAndEndTimeAtZero) {
    // Starts from values other than zero, so that a field missing in the answer is seen to reset
    // the state and not to leave the old war's value.
    state().nwarstate = 2;
    state().npineerfightendtime = 99;
    // The body holds a result of 0 and an inspire value of 0x14, which is 10 in zigzag form, and
    // nothing more.
    receiveRaw(4332, {0x08, 0x00, 0x10, 0x14});
    EXPECT_EQ(state().inspire, 10);
    EXPECT_EQ(state().nwarstate, 0);
    EXPECT_EQ(state().npineerfightendtime, 0);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT"})) << "the room push opens what follows";
    EXPECT_TRUE(heardSince().empty());
}

// Each answer has a result other than 0 and, where it can, values that differ from those held.
// Taking over any of them before looking at the result would show in the checks below.
TEST_F(GuildWarSignUpTest, ARefusedAnswerShowsItsCodeAndChangesNothing) {
    state().inspire = 4;
    state().pioneers = {5, 6, 7};
    protocol::Channel2U_EnterGuildWar enter;
    enter.set_nret(3);
    enter.set_ninspire(50);
    enter.set_nwarstate(2);
    receive(4332, enter);
    protocol::Channel2U_InspireGuildWar inspire;
    inspire.set_nret(4);
    inspire.set_neffect(60);
    receive(4348, inspire);
    protocol::Channel2U_SetPioneers set;
    set.set_nret(5);
    set.add_vpioneers(1);
    receive(4507, set);
    protocol::Channel2U_SignUpGuildWar signup;
    signup.set_nret(6);
    receive(4501, signup);
    // The wait window goes away before the code is shown, for each of the four answers, so a
    // refusal does not leave the player stuck behind it.
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE", "REMOVE_WAIT", "ERROR_CODE",
                                                  "REMOVE_WAIT", "ERROR_CODE", "REMOVE_WAIT", "ERROR_CODE"}));
    EXPECT_EQ(state().inspire, 4);
    EXPECT_EQ(state().nwarstate, 0);
    EXPECT_EQ(state().pioneers, (std::vector<vexar::PlayerId>{5, 6, 7}));
    EXPECT_FALSE(guild->userGuildVO->bsigninwar);
    EXPECT_TRUE(heardSince().empty());
}

TEST_F(GuildWarSignUpTest, TheSignedUpIdsDecodeAlikePackedOrNotInTheGuildListsOrder) {
    members(8);
    // The bodies are 7, 5 one by one, then 5, 7 packed, then 5, 7 one by one. All give 5, 7,
    // because the result follows the guild's member list and not the order of the push.
    for (const Bytes& body : {Bytes{0x08, 0x0E, 0x08, 0x0A}, Bytes{0x0A, 0x02, 0x0A, 0x0E}, Bytes{0x08, 0x0A, 0x08, 0x0E}}) {
        // Cleared each time, so that a body that failed to decode could not pass on the result of
        // the one before.
        state().vecMember.clear();
        receiveRaw(4509, body);
        EXPECT_EQ(warMemberIds(), (std::vector<vexar::PlayerId>{5, 7}));
    }
    signedUp({7, 99});
    EXPECT_EQ(warMemberIds(), (std::vector<vexar::PlayerId>{7})) << "an id of nobody in the guild is dropped";
    signedUp({});
    EXPECT_TRUE(state().vecMember.empty());
    // Three bodies and two further pushes make five events; the push with an unknown id and the
    // empty one raise theirs too.
    EXPECT_EQ(heardSince(), std::vector<std::string>(5, "GUILD_WAR_UPDATE_MEMBER"));
}

TEST_F(GuildWarSignUpTest, TheSetPioneersAnswerDecodesAlikePackedOrNotAndDropsAFourthSlot) {
    // Both bodies carry result 0 and the ids 5, 0, 7, first one by one and then packed in three
    // bytes. The 0 in the middle must survive, or 7 would slip from slot 2 to slot 1.
    for (const Bytes& body : {Bytes{0x08, 0x00, 0x10, 0x0A, 0x10, 0x00, 0x10, 0x0E},
                              Bytes{0x08, 0x00, 0x12, 0x03, 0x0A, 0x00, 0x0E}}) {
        state().pioneers = {};
        receiveRaw(4507, body);
        EXPECT_EQ(state().pioneers, (std::vector<vexar::PlayerId>{5, 0, 7}));
    }
    // Four packed ids, 1 to 4; there are three slots, so 4 is dropped.
    receiveRaw(4507, {0x08, 0x00, 0x12, 0x04, 0x02, 0x04, 0x06, 0x08});
    EXPECT_EQ(state().pioneers, (std::vector<vexar::PlayerId>{1, 2, 3}));
    receiveRaw(4507, {0x08, 0x00, 0x10, 0x12});
    EXPECT_EQ(state().pioneers, (std::vector<vexar::PlayerId>{9})) << "a short list is held as it came";
    EXPECT_EQ(heardSince(), std::vector<std::string>(4, "GUILD_WAR_UPDATE_PIONEERS"));
}

// The push leaves a list of no entries, not three zeros. swapped() therefore has to grow it to
// reach slot 2, giving 0, 0, 9, so that 9 is sent in third place.
TEST_F(GuildWarSignUpTest, AfterAnEmptyPioneerPushTheThirdSlotIsSentWithTwoEmptyOnes) {
    state().pioneers = {5, 6, 7};
    receiveRaw(4508, {});
    EXPECT_TRUE(state().pioneers.empty());
    raise(vexar::EnumProto::U2CHANEL_NMID_SetPioneers,
          vexar::GuildMemberSelectWndMediator::swapped(state().pioneers, 2, 9));
    EXPECT_EQ(sentBytes(), (Bytes{0x08, 0x00, 0x9A, 0x11, 0x08, 0x00, 0x08, 0x00, 0x08, 0x12}));
}

// Changing slot 1 of 9, 4 to 7 gives 9, 7. The list is long enough for that slot, so it is not
// filled up to three, and the length is 2 + 2 * 2 = 6.
TEST_F(GuildWarSignUpTest, AfterAPushOfTwoOwnPioneersAChoiceSendsJustTheTwoIdsHeld) {
    protocol::Channel2U_Pioneers push;
    for (const std::int32_t id : {9, 4}) {
        auto* pioneer = push.add_vselfpioneers();
        pioneer->set_ndbid(id);
        pioneer->set_strname("P" + std::to_string(id));
    }
    receive(4508, push);
    ASSERT_EQ(state().pioneers, (std::vector<vexar::PlayerId>{9, 4}));
    raise(vexar::EnumProto::U2CHANEL_NMID_SetPioneers,
          vexar::GuildMemberSelectWndMediator::swapped(state().pioneers, 1, 7));
    EXPECT_EQ(sentBytes(), (Bytes{0x06, 0x00, 0x9A, 0x11, 0x08, 0x12, 0x08, 0x0E}));
}

// A member must not stand in two slots. When the chosen one already holds a slot, that slot
// receives whatever the target slot held before, which may be 0. The function works on the list it
// is given and returns the new one, so it can be checked without a window.
TEST_F(GuildWarSignUpTest, ChoosingAMemberForASlotSwapsTheTwoSlotsWhenHeHoldsAnother) {
    using vexar::GuildMemberSelectWndMediator;
    struct Case {
        std::vector<vexar::PlayerId> pioneers;
        std::int32_t slot;
        vexar::PlayerId member;
        std::vector<vexar::PlayerId> sent;
    };
    const Case cases[] = {
        {{0, 0, 8}, 0, 8, {8, 0, 0}},  // slot 2's member into the empty slot 0: slot 2 is 0
        {{4, 0, 8}, 0, 8, {8, 0, 4}},  // into a held slot: the two swap
        {{4, 5, 8}, 1, 5, {4, 5, 8}},  // the slot's own holder: unchanged
        {{}, 1, 6, {0, 6}},            // a short list grows to the slot
        {{4, 5, 8}, 3, 6, {4, 5, 8}},  // no fourth slot
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GuildMemberSelectWndMediator::swapped(c.pioneers, c.slot, c.member), c.sent)
            << "slot " << c.slot << " member " << c.member;
    }
}

// --- signing up and inspiring

TEST_F(GuildWarSignUpTest, SigningUpMarksTheMembershipAndWithoutOneChangesNothing) {
    protocol::Channel2U_SignUpGuildWar answer;
    answer.set_nret(0);
    receive(4501, answer);
    EXPECT_TRUE(guild->userGuildVO->bsigninwar);
    EXPECT_EQ(heardSince(), (std::vector<std::string>{"GUILD_WAR_SIGNUP"}));
    // Leaves the player without a membership while an answer is still on its way, so the handler
    // has to check for it before marking anything.
    guild->userGuildVO = nullptr;
    receive(4501, answer);
    EXPECT_EQ(guild->userGuildVO, nullptr);
    EXPECT_TRUE(heardSince().empty()) << "a player kicked meanwhile has no sign-up to mark";
    // The wait window is removed in both cases, since the answer has come even when there is
    // nothing to mark.
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "REMOVE_WAIT"}));
}

TEST_F(GuildWarSignUpTest, TheFormationShowsInspireHidesRegisterAndPagesEighteenNames) {
    // A page holds eighteen names, so nineteen members are the smallest number that needs a second
    // page. The member list comes first, because the sign-up push holds ids alone.
    members(19, 100);
    std::vector<std::int32_t> all;
    for (std::int32_t id = 100; id < 119; ++id) {
        all.push_back(id);
    }
    protocol::Channel2U_SignInWarMember push;
    for (const auto id : all) {
        push.add_vmember(id);
    }
    receive(4509, push);
    raise(EnumEventType::SHOW_GUILDWARFORMAT);
    const auto window = formation();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->pageCount(), 2);
    EXPECT_EQ(window->inspireText()->text(), "0%") << "before any answer";
    EXPECT_TRUE(window->signupButton()->visible());
    EXPECT_EQ(heardSince(), (std::vector<std::string>{"GUILD_WAR_UPDATE_MEMBER"}))
        << "the records are asked for only while nobody signed up";

    protocol::Channel2U_InspireGuildWar inspire;
    inspire.set_nret(0);
    inspire.set_neffect(10);
    // From here on the window stays open, so these checks show that it follows the answers and
    // does not just read the state at opening.
    receive(4348, inspire);
    EXPECT_EQ(window->inspireText()->text(), "10%");
    protocol::Channel2U_SignUpGuildWar signup;
    signup.set_nret(0);
    receive(4501, signup);
    EXPECT_FALSE(window->signupButton()->visible());

    protocol::Channel2U_SetPioneers set;
    set.set_nret(0);
    // The three ids stand for the three cases of a slot: a war member, an empty slot and an id
    // that is not among the war members.
    set.add_vpioneers(101);
    set.add_vpioneers(0);
    set.add_vpioneers(555);
    receive(4507, set);
    EXPECT_EQ(window->slotName(0)->text(), "M101");
    EXPECT_EQ(window->slotName(1)->text(), "");
    EXPECT_EQ(window->slotName(2)->text(), "") << "a pioneer who is no war member shows empty";
}

// The button is locked by the first tap and released by the answer. Without the lock two quick
// taps would send two requests.
TEST_F(GuildWarSignUpTest, InspireTakesNoSecondTapBeforeItsAnswer) {
    raise(EnumEventType::SHOW_GUILDWARFORMAT);
    ASSERT_NE(formation(), nullptr);
    const auto inspire = testsupport::childAt(formation(), "spr_formation_en.btnInspire");
    ASSERT_NE(inspire, nullptr);
    // Opening without war members raises the request for the records, so the bytes sent so far are
    // taken away before the taps are counted.
    sentBytes();
    client.tap(*inspire);
    client.tap(*inspire);
    const Bytes once{0x04, 0x00, 0xFB, 0x10, 0x08, 0x00};
    EXPECT_EQ(sentBytes(), once) << "one request: the second tap waits for the answer";
    protocol::Channel2U_InspireGuildWar answer;
    answer.set_nret(0);
    answer.set_neffect(10);
    receive(4348, answer);
    client.tap(*inspire);
    EXPECT_EQ(sentBytes(), once) << "the answer opens the button again";
}

// Besides the tags, the name holds a typed "&lt;", which must stay as those four characters and
// not turn into a single sign.
TEST_F(GuildWarSignUpTest, AWarMembersNameWithMarkupShowsAsTypedInItsPioneerSlot) {
    protocol::Channel2U_AllGuildMember answer;
    answer.set_nguilddbid(GUILD);
    answer.set_ntype(1);
    answer.set_bfinished(1);
    *answer.add_vmembers() = member(5, 2, "<b>Eve</b>&lt;");
    receive(4295, answer);
    signedUp({5});
    raise(EnumEventType::SHOW_GUILDWARFORMAT);
    ASSERT_NE(formation(), nullptr);
    protocol::Channel2U_SetPioneers set;
    set.set_nret(0);
    set.add_vpioneers(5);
    receive(4507, set);
    EXPECT_EQ(seenText(formation()->slotName(0)), "<b>Eve</b>&lt;");
}

TEST_F(GuildWarSignUpTest, OpeningWithoutWarMembersAsksForTheRecords) {
    raise(EnumEventType::SHOW_GUILDWARFORMAT);
    EXPECT_EQ(heardSince(), (std::vector<std::string>{"4352"}));
    ASSERT_NE(formation(), nullptr);
    // Without a member there is still one page, not zero.
    EXPECT_EQ(formation()->pageCount(), 1);
}

// The push brings ids, while the members themselves come with the guild's list, in either order.
// The ids are therefore kept, and matched once the list is there.
TEST_F(GuildWarSignUpTest, ASignUpPushBeforeTheMemberListIsResolvedWhenTheListComes) {
    signedUp({3, 5});
    EXPECT_TRUE(state().vecMember.empty());
    members(6);
    raise(EnumEventType::SHOW_GUILDWARFORMAT);
    EXPECT_EQ(warMemberIds(), (std::vector<vexar::PlayerId>{3, 5})) << "resolved when the window opens";
    signedUp({2});
    // A new list with the ids 2 to 5 replaces the first. Only 2 is signed up, so the open window
    // must show one card and hide the next.
    members(4, 2);
    EXPECT_EQ(warMemberIds(), (std::vector<vexar::PlayerId>{2})) << "and again with the window open";
    ASSERT_NE(formation(), nullptr);
    const auto page = formation()->shownPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->card(0).visible());
    EXPECT_FALSE(page->card(1).visible());
}

TEST_F(GuildWarSignUpTest, OnlyTheLeaderOpensThePioneerPicker) {
    members(3);
    signedUp({1, 2});
    raise(EnumEventType::SHOW_GUILDWARFORMAT);
    const auto window = formation();
    ASSERT_NE(window, nullptr);
    // Set after the window has opened: the role is looked at when the button is tapped, so a
    // change of rank in between counts.
    guild->userGuildVO->emembertype = 3;
    // Drops the events of signing up and opening, so that what follows comes from the taps alone.
    heardSince();
    const auto tap = [&] {
        const auto button =
            std::dynamic_pointer_cast<platform::Button>(testsupport::childAt(window, "spr_formation_en.btnPioneer_1"));
        ASSERT_NE(button, nullptr);
        // Fires the button's signal directly, so the test does not depend on where the button lies
        // on the screen.
        button->triggered.dispatch(*button);
        client.runFrame();
    };
    tap();
    EXPECT_EQ(alerts, (std::vector<std::string>{vexar::GlobalString::GUILD_DISMISS_1}));
    EXPECT_TRUE(heardSince().empty());
    guild->userGuildVO->emembertype = 4;
    tap();
    EXPECT_EQ(heardSince(), (std::vector<std::string>{"SHOW_GUILDMEMBERSELECT"}));
}

TEST_F(GuildWarSignUpTest, TheLastSlotTakesThePickersLastCardOfAPageAndTheFirstSlotTheNextPagesFirst) {
    members(5);
    signedUp({1, 2, 3, 4, 5});
    raise(EnumEventType::SHOW_GUILDWARFORMAT);
    ASSERT_NE(formation(), nullptr);
    guild->userGuildVO->emembertype = 4;
    // Opens the picker from a slot's button, goes to the wanted page and taps one card's swap
    // button. The checks inside return only from this lambda, which is why the callers wrap it.
    const auto choose = [&](const char* slot, bool nextPage, std::size_t card) {
        const auto button = std::dynamic_pointer_cast<platform::Button>(
            testsupport::childAt(formation(), std::string("spr_formation_en.") + slot));
        ASSERT_NE(button, nullptr);
        button->triggered.dispatch(*button);
        client.runFrame();
        const auto picker = vexar::cachedWindow<vexar::GuildMemberSelectWnd>();
        ASSERT_NE(picker, nullptr);
        // A picker page holds four cards, so five members spread over two pages: 1 to 4 on the
        // first and 5 alone on the second.
        ASSERT_EQ(picker->pageCount(), 2) << "five war members";
        // The picker may be an instance used before and may already be on the second page, so it
        // is swiped only when it stands on the first. The thirty frames let the page come to rest
        // before a card is tapped.
        if (nextPage && picker->currentPage() == 0) {
            client.swipe(700, 200);
            for (int frame = 0; frame < 30; ++frame) {
                client.runFrame();
            }
        }
        ASSERT_EQ(picker->currentPage(), nextPage ? 1 : 0);
        client.tap(*picker->shownPage()->card(card).swapButton());
    };
    sentBytes();
    // Card 3 counts from zero and is the fourth member. Put into slot 2 of an empty list it gives
    // 0, 0, 4.
    ASSERT_NO_FATAL_FAILURE(choose("btnPioneer_2", false, 3));
    EXPECT_EQ(sentBytes(), (Bytes{0x08, 0x00, 0x9A, 0x11, 0x08, 0x00, 0x08, 0x00, 0x08, 0x08})) << "0, 0, 4";
    protocol::Channel2U_SetPioneers set;
    set.set_nret(0);
    for (const std::int32_t id : {0, 0, 4}) {
        set.add_vpioneers(id);
    }
    // Makes 0, 0, 4 the list held, which the second choice builds on: member 5 into slot 0 gives
    // 5, 0, 4, with slot 2 kept.
    receive(4507, set);
    ASSERT_NO_FATAL_FAILURE(choose("btnPioneer_0", true, 0));
    EXPECT_EQ(sentBytes(), (Bytes{0x08, 0x00, 0x9A, 0x11, 0x08, 0x0A, 0x08, 0x00, 0x08, 0x08})) << "5, 0, 4";
}

// Today's donations come first, with 1 asked before the others, so 1 and 2 together give the
// silver line. After that the whole days since the last donation count: a second short of two days
// is 172799 / 86400, cut to 1, and still gives today's line, while exactly two days give the line
// with its number. A last time of 0 means no donation on record and must not be counted as some
// 19675 days; a server time that is not a number also falls back to today's line.
TEST(MemberSelectItemTest, TheDonationLineTakesTheFirstRuleThatHolds) {
    const double now = 1'700'000'000;
    const double day = 86400;
    struct Case {
        std::vector<std::int32_t> today;
        double last;
        double serverTime;
        std::string line;
    };
    using vexar::GlobalString;
    const Case cases[] = {
        {{1, 2}, now - day, now, GlobalString::ALREADY_BUILD_SILVER},
        {{2}, now - day, now, GlobalString::ALREADY_BUILD_GOLD},
        {{3}, now - day, now, GlobalString::ALREADY_BUILD_GOLD2},
        {{}, 0, now, GlobalString::TODAY_NO_DEVOTE},
        {{}, now - 3600, now, GlobalString::TODAY_NO_DEVOTE},       // 0 days
        {{}, now - day - 10, now, GlobalString::TODAY_NO_DEVOTE},   // 1 day
        {{}, now - 2 * day + 1, now, GlobalString::TODAY_NO_DEVOTE}, // a second short of 2 days
        {{}, now - 2 * day, now, GlobalString::generateString(GlobalString::SOMEDAY_NO_DEVOTE, 2)},
        {{}, now - 3 * day - 10, now, GlobalString::generateString(GlobalString::SOMEDAY_NO_DEVOTE, 3)},
        {{}, now - 3 * day, std::numeric_limits<double>::quiet_NaN(), GlobalString::TODAY_NO_DEVOTE},
    };
    for (const auto& c : cases) {
        vexar::GuildMemberVO m;
        m.arrDevote = c.today;
        m.lastDevoteTime = c.last;
        EXPECT_EQ(vexar::MemberSelectItem::devoteLine(m, c.serverTime), c.line) << c.line;
    }
}

// --- the war room and the end of the war

class GuildWarRoomTest : public GuildWarSignUpTest {
protected:
    // Builds the push for room 3 with the own guild in first or second place, which is what
    // decides the side rule. Each tile is a pair of its id and the guild holding it, 0 for nobody,
    // and has user 42 on it. The enemy's ship level 99 has no table row.
    protocol::Channel2U_GuildWarRoomInfo room(bool ownFirst, std::initializer_list<std::pair<std::int32_t, std::int32_t>> tiles) {
        protocol::Channel2U_GuildWarRoomInfo push;
        auto* record = push.mutable_twarroom();
        record->set_nroomindex(3);
        const auto own = vsGuild(GUILD, "Iron Wolves", 2);
        const auto enemy = vsGuild(8, "Red Hawks", 99);
        *record->add_vsguilds() = ownFirst ? own : enemy;
        *record->add_vsguilds() = ownFirst ? enemy : own;
        for (const auto& [tile, holder] : tiles) {
            auto* t = record->add_vtiles();
            t->set_nroomindex(3);
            t->set_ntileid(tile);
            t->set_nguilddbid(holder);
            t->add_vuserdbids(42);
        }
        return push;
    }
};

// The own guild is always shown on the same side, so when it comes second the tile ids are
// mirrored: 1 becomes 19, 2 becomes 16, 10 stays and 19 becomes 1. The tiles keep the order of the
// push.
TEST_F(GuildWarRoomTest, OwnGuildSecondMirrorsTheTilesAndSortsTheirCamps) {
    receive(4341, room(false, {{1, 0}, {2, GUILD}, {10, 8}, {19, 5}}));
    const auto& r = *state().roomData;
    EXPECT_TRUE(r.bChangeLocal);
    std::vector<std::int32_t> points;
    std::vector<std::int32_t> camps;
    for (const auto& t : r.vecTile) {
        points.push_back(t->tileid);
        camps.push_back(t->camp);
        EXPECT_EQ(t->userdbidArr, (std::vector<vexar::PlayerId>{42}));
    }
    EXPECT_EQ(points, (std::vector<std::int32_t>{19, 16, 10, 1}));
    // The camp is 0 for a free tile, 1 for the own guild and 2 for any other holder, so guild 5,
    // which is on neither side of this room, counts as the enemy's as well.
    EXPECT_EQ(camps, (std::vector<std::int32_t>{0, 1, 2, 2}));
    EXPECT_EQ(r.myGuildInfo->guildID, GUILD);
    EXPECT_EQ(r.myGuildInfo->guildName, "Iron Wolves");
    EXPECT_GT(r.myGuildInfo->guildMaxHP, 0) << "the ship-level row's hit points";
    EXPECT_EQ(r.enemyGuildInfo->guildID, 8);
    // The current hit points come straight from the push, so they are there even though the
    // missing row leaves the maximum at 0 and the level's record null.
    EXPECT_EQ(r.enemyGuildInfo->guildHP, 900);
    EXPECT_EQ(r.enemyGuildInfo->guildMaxHP, 0) << "a level without a row";
    EXPECT_EQ(r.enemyGuildInfo->shiplevel, nullptr);
}

// Tile 19 would become 1 if it were mirrored, so its staying at 19 shows that the rule is off.
TEST_F(GuildWarRoomTest, OwnGuildFirstKeepsTheTilesWhereTheyAre) {
    receive(4341, room(true, {{4, 0}, {19, 8}}));
    EXPECT_FALSE(state().roomData->bChangeLocal);
    EXPECT_EQ(state().roomData->vecTile.at(0)->tileid, 4);
    EXPECT_EQ(state().roomData->vecTile.at(1)->tileid, 19);
}

// The room push does not carry the stage; it was stored by the answer to entering. So the same
// push opens nothing but an alert at 0, the pioneer window at 1 and the war map at 2.
TEST_F(GuildWarRoomTest, TheStoredStageDecidesWhatTheRoomOpens) {
    state().nwarstate = 0;
    receive(4341, room(true, {}));
    EXPECT_EQ(alerts, (std::vector<std::string>{vexar::GlobalString::GUILD_WAR_ERROR_TIME}));
    EXPECT_TRUE(heardSince().empty());
    state().nwarstate = 1;
    receive(4341, room(true, {}));
    EXPECT_EQ(heardSince(), (std::vector<std::string>{"SHOW_GUILDFORWARD"}));
    state().nwarstate = 2;
    receive(4341, room(true, {}));
    EXPECT_EQ(heardSince(), (std::vector<std::string>{"SHOW_GUILDWARFIGHT"}));
    testsupport::LogCapture log;
    state().nwarstate = 7;
    receive(4341, room(true, {}));
    EXPECT_TRUE(heardSince().empty());
    // The alerts are not emptied between the pushes, so a count of one means that stage 7 added
    // none to the alert of stage 0.
    EXPECT_EQ(alerts.size(), 1U);
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 1U) << "a stage of no window is told once";
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "war stage 7"));
}

TEST_F(GuildWarRoomTest, ARoomWithoutTheOwnGuildIsIgnored) {
    receive(4341, room(false, {{2, GUILD}}));
    // With stage 2 an accepted push would raise the war map's event, so the silence below proves
    // that the room was turned away.
    state().nwarstate = 2;
    auto other = room(true, {{3, 8}});
    // Replaces the own guild, which stands first here, by 55, so that neither side is the
    // player's.
    other.mutable_twarroom()->mutable_vsguilds(0)->set_nguilddbid(55);
    receive(4341, other);
    EXPECT_TRUE(heardSince().empty());
    // Everything is still as the first push left it: mirrored, with its one tile 2 shown as 16.
    // The refused push would have set the flag to false and brought tile 3.
    EXPECT_TRUE(state().roomData->bChangeLocal);
    ASSERT_EQ(state().roomData->vecTile.size(), 1U);
    EXPECT_EQ(state().roomData->vecTile[0]->tileid, 16);
}

// Winning needs the own guild's id as the winner. A winner of 0, which names no guild, counts as a
// defeat just like the enemy's 8.
TEST_F(GuildWarRoomTest, TheEndPlaysWinOrFailByTheWinnerAndAsksForTheRecords) {
    struct Case {
        std::int32_t winner;
        const char* sound;
        bool won;
    };
    for (const Case c : {Case{0, "play fail", false}, Case{8, "play fail", false}, Case{GUILD, "play win", true}}) {
        client.soundOutput.requests.clear();
        ended.clear();
        protocol::Channel2U_GuildWarEnd end;
        end.set_nwinguild(c.winner);
        receive(4339, end);
        EXPECT_EQ(client.soundOutput.requests, (std::vector<std::string>{c.sound})) << c.winner;
        EXPECT_EQ(ended, (std::vector<bool>{c.won})) << c.winner;
        EXPECT_EQ(heardSince(), (std::vector<std::string>{"4352"})) << "records asked again";
    }
    // The start of the war comes as a message without a body and does no more here than raise its
    // event.
    receive(4338);
    EXPECT_EQ(heardSince(), (std::vector<std::string>{"GUILD_WAR_START"}));
}

} // namespace
} // namespace guildtest
