// Running a guild in the whole client: the management requests' frames, the menu's refusals by
// role and its fourth button, the password, declaration, hand-over and disband dialogs' checks,
// and the member and applicant windows' cards, buttons, pages and confirmations.
#include "support/client/GuildClient.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "models/GuildModel.h"
#include "models/vo/GuildInfoVO.h"
#include "models/vo/GuildMemberVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/TextInput.h"
#include "protocol/guild.pb.h"
#include "services/ids/GuildIds.h"
#include "support/ChildPath.h"
#include "uis/guild/GuildAdWnd.h"
#include "uis/guild/GuildApplicantWnd.h"
#include "uis/guild/GuildDismissWnd.h"
#include "uis/guild/GuildManageWnd.h"
#include "uis/guild/GuildMemberFace.h"
#include "uis/guild/GuildMemberWnd.h"
#include "uis/guild/GuildPwdWnd.h"
#include "uis/guild/GuildTransferWnd.h"
#include "uis/guild/GuildWnd.h"
#include "uis/guild/ManageGuildParam.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace guildtest {
namespace {

using Bytes = std::vector<std::uint8_t>;
using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using vexar::ManageGuildParam;

// The player's id in this fixture; a record with it decides which role the menu and the cards see
// for the viewer.
constexpr std::int32_t OWN = 1001;

// Contribution and power default to 0, so tests that do not care about the sorting below the role
// can leave them out.
protocol::msgGuildMember member(std::int32_t id, std::int32_t role, const std::string& name = "M",
                                std::int32_t devote = 0, std::int32_t power = 0) {
    protocol::msgGuildMember made;
    made.set_nguilddbid(7);
    made.set_nuserdbid(id);
    made.set_emembertype(role);
    made.set_strusername(name);
    made.set_nguilddevote(devote);
    made.set_nuserpower(power);
    return made;
}

// A missing field gives a readable mismatch in the assertion instead of a null dereference.
std::string textOf(const std::shared_ptr<platform::TextField>& field) { return field ? field->text() : "<missing>"; }

// Tests feed lists in with members(), tap real buttons, and then look at the alerts or at the
// frames sent. Events, bytes and frames are used up when read, so a check covers what happened
// since the previous look.
class GuildManagementTest : public GuildClient {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GuildClient::SetUp());
        player->dbID = OWN;
        joinGuild();
        // Into the home, as the menu and the member window are reached: the guild's layouts loaded.
        enter(sampleEntry());
        ASSERT_TRUE(client.runUntil([] { return vexar::cachedWindow<vexar::GuildWnd>() != nullptr; }));
        // Keeps the whole message of the latest alert, not just its text, because confirm() needs
        // the event stored for its OK button.
        dispatcher().addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
            lastAlert = *event.as(EnumEventType::SHOW_ALERT);
        });
        events();
        sentBytes();
    }
    // Type 1 is the member list and type 0 the applicants, sent as one finished piece. The bytes
    // sent up to then are dropped at the end, so later checks count just the requests of the act
    // under test.
    void members(std::int32_t type, std::initializer_list<protocol::msgGuildMember> list) {
        protocol::Channel2U_AllGuildMember answer;
        answer.set_nguilddbid(GUILD);
        answer.set_ntype(type);
        answer.set_bfinished(1);
        for (const auto& m : list) {
            *answer.add_vmembers() = m;
        }
        receive(4295, answer);
        sentBytes();
    }
    // The OK of the last confirmation.
    void confirm() {
        // These assertions leave confirm() but not the calling test, which then goes on and fails
        // at its own check of the sent request.
        ASSERT_NE(lastAlert, nullptr);
        const auto* ok = std::get_if<platform::DeferredEvent>(&lastAlert->okEvtType);
        ASSERT_NE(ok, nullptr);
        // Raises the event the OK button would raise, without tapping the alert, and runs one
        // frame so that its effects are in place when the test looks.
        ok->raiseOn(dispatcher());
        client.runFrame();
    }
    // Expects exactly one frame since the last look, so it also catches a request sent twice or an
    // unexpected one before it. With no frame at all it returns a default message, as back() on an
    // empty vector would be undefined.
    protocol::U2Channel_ManageGuildMember lastRequest() {
        const auto frames = sentFrames();
        EXPECT_EQ(frames.size(), 1u);
        return frames.empty() ? protocol::U2Channel_ManageGuildMember{}
                              : decoded<protocol::U2Channel_ManageGuildMember>(frames.back());
    }
    // The server's answer to a management request: the wait window goes.
    void answered(std::int32_t type) {
        protocol::Channel2U_ManageGuildMember answer;
        answer.set_nguilddbid(GUILD);
        answer.set_nmanagetype(type);
        receive(4300, answer);
    }
    std::shared_ptr<vexar::GuildMemberWnd> memberWnd() const { return vexar::cachedWindow<vexar::GuildMemberWnd>(); }
    std::shared_ptr<vexar::GuildManageWnd> menu() const { return vexar::cachedWindow<vexar::GuildManageWnd>(); }
    // The menu must be open, since the button is looked up by its path inside the cached window.
    void tapMenu(const char* button) { client.tap(*testsupport::childAt(menu(), std::string("spr_guild_manage.") + button)); }

    // Null until the first alert and overwritten by each later one, so confirm() answers the most
    // recent question.
    std::shared_ptr<vexar::MessageVO> lastAlert;
};

TEST_F(GuildManagementTest, AnEmptyDeclarationIsSentWithItsTextAndAPasswordChangeWithBoth) {
    // Type 7 is the declaration. No text is given, yet the frame must still end with the text
    // field at zero length rather than leave the field out.
    raise(EnumProto::U2CHANEL_NMID_ManageGuildMember, ManageGuildParam{.guilddbid = 7, .type = 7});
    EXPECT_EQ(sentBytes(), (Bytes{0x0A, 0x00, 0xCB, 0x10, 0x08, 0x0E, 0x10, 0x0E, 0x18, 0x00, 0x22, 0x00}));
    members(1, {member(OWN, 4)});
    raise(EnumEventType::SHOW_GUILDPWD);
    const auto dialog = vexar::cachedWindow<vexar::GuildPwdWnd>();
    ASSERT_NE(dialog, nullptr);
    dialog->oldInput()->setText("abcd");
    dialog->newInput()->setText("wxyz");
    dialog->againInput()->setText("wxyz");
    client.tap(*testsupport::childAt(dialog, "spr_guild_pwd_en.btnok"));
    // The old password travels in the field that holds the single text of other requests, and the
    // new one follows in a field of its own. The repeated password is not sent.
    EXPECT_EQ(sentBytes(), (Bytes{0x15, 0x00, 0xCB, 0x10, 0x08, 0x0E, 0x10, 0x10, 0x18, 0xD2, 0x0F, 0x22, 0x04, 0x61,
                                  0x62, 0x63, 0x64, 0x2A, 0x04, 0x77, 0x78, 0x79, 0x7A}));
}

TEST_F(GuildManagementTest, ActsOnPeopleCarryNoTextAndTheHandOverAndDisbandTheirPassword) {
    // Approve, kick, promote, demote and deny, in this order. Both texts are filled in below to
    // show that the sender drops them for these types, whatever the caller passes.
    for (const std::int32_t type : {0, 1, 2, 3, 5}) {
        raise(EnumProto::U2CHANEL_NMID_ManageGuildMember,
              ManageGuildParam{.guilddbid = 7, .type = type, .userdbid = 5, .ad = "a", .pwd = "b"});
        const auto sent = lastRequest();
        EXPECT_EQ(sent.nmanagetype(), type);
        EXPECT_EQ(sent.nmemberdbid(), 5);
        EXPECT_FALSE(sent.has_strad()) << type;
        EXPECT_FALSE(sent.has_strpwd()) << type;
    }
    // Hand-over and disband put the password into strad, not strpwd. The separate password field
    // is used by the password change, which has two texts to send.
    for (const std::int32_t type : {4, 6}) {
        raise(EnumProto::U2CHANEL_NMID_ManageGuildMember, ManageGuildParam{.guilddbid = 7, .type = type, .pwd = "secret"});
        const auto sent = lastRequest();
        EXPECT_EQ(sent.strad(), "secret") << type;
        EXPECT_FALSE(sent.has_strpwd()) << type;
    }
}

// One tap on the menu and its one outcome: in each row either the window or the alert is named,
// and the other is empty.
struct MenuCase {
    std::int32_t role;
    const char* button;
    // The window shown, or empty when refused.
    const char* opens;
    // The exact refusal text, or empty when the window opens and no alert may appear.
    const char* alert;
};

TEST_F(GuildManagementTest, TheMenuRefusesByTheRoleOfTheMoment) {
    const MenuCase cases[] = {
        {2, "btn1", "", "You don't have the permission to perform this action"},
        {2, "btn2", "", "You don't have the permission to perform this action"},
        {2, "btn3", "", "You don't have the permission to perform this action"},
        {3, "btn1", "GuildAdWnd", ""},
        {3, "btn2", "", "You don't have the permission to perform this action"},
        {3, "btn3", "GuildApplicantWnd", ""},
        {4, "btn2", "GuildPwdWnd", ""},
        {4, "btn4", "", "Only when the Commander is the last member, the Corps can be disbanded."},
    };
    // The leader's fourth button goes by this count, not by the length of the list: the lists
    // below hold one record, and the disbanding is still refused for 2 members.
    guild->selfGuildInfo()->nmembercount = 2;
    for (const auto& c : cases) {
        // A fresh list changes the player's role between taps, so the menu has to read the role
        // anew and not keep the one from an earlier pass.
        members(1, {member(OWN, c.role)});
        raise(EnumEventType::SHOW_GUILDMANAGE);
        // Forgets a window cached by an earlier step, so that finding it after the tap proves this
        // tap opened it.
        vexar::GlobalVar::g_Views.erase(c.opens);
        alerts.clear();
        tapMenu(c.button);
        const auto opened = vexar::GlobalVar::g_Views.find(c.opens);
        // An entry holding a null window does not count as opened. For a refused row both sides
        // are false without a lookup, and the alert comparison below does the checking.
        EXPECT_EQ(std::string(c.opens).empty() ? false : opened != vexar::GlobalVar::g_Views.end() && opened->second,
                  !std::string(c.opens).empty())
            << c.role << " " << c.button;
        EXPECT_EQ(alerts, std::string(c.alert).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.alert})
            << c.role << " " << c.button;
    }
}

TEST_F(GuildManagementTest, TheFourthButtonLeavesForAnyoneButTheLeaderWhoDisbandsAlone) {
    raise(EnumEventType::SHOW_GUILDMANAGE);
    EXPECT_FALSE(menu()->disbands()) << "before the member list: the membership's role, a member";
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(
                  std::dynamic_pointer_cast<platform::Button>(testsupport::childAt(menu(), "spr_guild_manage.btn4"))->upSkin(),
                  "txtname")),
              "Leave Corps");
    // Leaving only asks at first; the request is stored in the alert's OK and goes out when
    // confirm() raises it.
    tapMenu("btn4");
    ASSERT_EQ(alerts.back(),
              "After you leave this Corps, you'll not be able to join any Corps for 3 hours. You sure to leave Corps?");
    EXPECT_TRUE(sentBytes().empty()) << "nothing before the OK";
    confirm();
    // Leaving has a message of its own that carries just the guild, unlike disbanding, which is a
    // management request of type 6.
    EXPECT_EQ(sentBytes(), (Bytes{0x04, 0x00, 0xD2, 0x10, 0x08, 0x0E})) << "the leave request for the own guild";

    members(1, {member(OWN, 4)});
    // Both conditions are needed for the dialog: role 4 turns the button into disbanding, and a
    // count of 1 lets it pass the refusal that a count of 2 brings.
    guild->selfGuildInfo()->nmembercount = 1;
    raise(EnumEventType::SHOW_GUILDMANAGE);
    EXPECT_TRUE(menu()->disbands());
    tapMenu("btn4");
    const auto dialog = vexar::cachedWindow<vexar::GuildDismissWnd>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->input()->displayAsPassword());
    alerts.clear();
    // A tap with nothing typed must stop at the alert. The single frame that lastRequest() expects
    // further down also proves that this tap sent none.
    client.tap(*testsupport::childAt(dialog, "spr_guild_dismiss_en.btnok"));
    EXPECT_EQ(alerts, (std::vector<std::string>{"Please enter your password"}));
    dialog->input()->setText("pw");
    client.tap(*testsupport::childAt(dialog, "spr_guild_dismiss_en.btnok"));
    const auto sent = lastRequest();
    EXPECT_EQ(sent.nmanagetype(), 6);
    // The disband request names the leader himself as the member concerned.
    EXPECT_EQ(sent.nmemberdbid(), OWN);
}

// What is typed into the three inputs, and the one alert that the OK must bring.
struct PwdCase {
    const char* oldpwd;
    const char* newpwd;
    const char* again;
    const char* alert;
};

TEST_F(GuildManagementTest, ThePasswordDialogReportsEmptyBeforeShortBeforeUnequalAndMasksEveryInput) {
    members(1, {member(OWN, 4)});
    // The first row breaks several rules at once: the old password is empty, "ab" is short and it
    // differs from its repeat, yet only the empty one is reported. In the second, "abc" with three
    // characters is too short. In the third, four characters pass and the comparison is reached.
    const PwdCase cases[] = {
        {"", "ab", "abcd", "Please enter your password"},
        {"abc", "abcd", "abcd", "Password is too short"},
        {"abcd", "abcd", "abce", "The two passwords you entered do not match"},
    };
    raise(EnumEventType::SHOW_GUILDPWD);
    const auto dialog = vexar::cachedWindow<vexar::GuildPwdWnd>();
    ASSERT_NE(dialog, nullptr);
    for (const auto& input : {dialog->oldInput(), dialog->newInput(), dialog->againInput()}) {
        ASSERT_NE(input, nullptr);
        EXPECT_TRUE(input->displayAsPassword());
        EXPECT_EQ(input->maxChars(), 8);
    }
    for (const auto& c : cases) {
        dialog->oldInput()->setText(c.oldpwd);
        dialog->newInput()->setText(c.newpwd);
        dialog->againInput()->setText(c.again);
        // Cleared for each row, so the comparison proves that one tap gives one alert even when
        // several checks would fail.
        alerts.clear();
        client.tap(*testsupport::childAt(dialog, "spr_guild_pwd_en.btnok"));
        EXPECT_EQ(alerts, (std::vector<std::string>{c.alert}));
        EXPECT_TRUE(sentBytes().empty());
    }
    // A successful answer to the password change, type 8. It has to name the own guild, as an
    // answer for another guild ends the wait but leaves the dialogs alone.
    receive(4300, [] {
        protocol::Channel2U_ManageGuildMember done;
        done.set_nguilddbid(7);
        done.set_nmanagetype(8);
        return done;
    }());
    EXPECT_EQ(vexar::cachedWindow<vexar::GuildPwdWnd>(), nullptr) << "disposed: it opens empty next time";
}

TEST_F(GuildManagementTest, TheHandOverKeepsItsTextOnCancelAndEmptiesOnSuccess) {
    // The dialog takes its target from the event, so a record with just the guild and the id is
    // enough and no member list is sent.
    const auto officer = std::make_shared<vexar::GuildMemberVO>();
    officer->nguilddbid = 7;
    officer->nuserdbid = 9;
    raise(EnumEventType::SHOW_GUILDTRANSFER, officer);
    const auto dialog = vexar::cachedWindow<vexar::GuildTransferWnd>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->input()->displayAsPassword());
    dialog->input()->setText("pw");
    client.tap(*testsupport::childAt(dialog, "spr_guild_transfer_en.btncannel"));
    // Opening it again shows the same window object, which is why the pointer taken above can
    // still be read and used.
    raise(EnumEventType::SHOW_GUILDTRANSFER, officer);
    EXPECT_EQ(dialog->input()->text(), "pw");
    client.tap(*testsupport::childAt(dialog, "spr_guild_transfer_en.btnok"));
    const auto sent = lastRequest();
    EXPECT_EQ(sent.nmanagetype(), 4);
    EXPECT_EQ(sent.nmemberdbid(), 9);
    EXPECT_EQ(sent.strad(), "pw");
    // Raised by hand here; in play a successful answer of type 4 raises it. It empties the input
    // and keeps the window, whereas the password dialog is disposed of.
    raise(EnumEventType::REMOVE_GUILDTRANSFER);
    EXPECT_EQ(dialog->input()->text(), "");
}

TEST_F(GuildManagementTest, ARefusedDeclarationStaysAndAnyOtherIsSentAtOnce) {
    members(1, {member(OWN, 3)});
    // Set before the dialog opens, because the dialog fills its input from the guild's current
    // declaration.
    guild->selfGuildInfo()->strad = "Old";
    raise(EnumEventType::SHOW_GUILDAD);
    const auto dialog = vexar::cachedWindow<vexar::GuildAdWnd>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->input()->text(), "Old");
    EXPECT_EQ(dialog->input()->maxChars(), 30);
    // Nothing is edited before the OK, which shows that the text is not compared with the old one.
    client.tap(*testsupport::childAt(dialog, "spr_guild_ad_en.btnok"));
    const auto sent = lastRequest();
    EXPECT_EQ(sent.nmanagetype(), 7);
    EXPECT_EQ(sent.strad(), "Old") << "unchanged is sent too";
    // Either way of hiding is accepted: the window may be made invisible or taken off the stage.
    EXPECT_FALSE(dialog->visible() && dialog->stage()) << "hidden before the answer";
}

// The roles of the viewer and of the card he looks at, with the captions expected on the two
// buttons. An empty caption means that the button is hidden.
struct ButtonCase {
    std::int32_t viewer;
    std::int32_t card;
    const char* blue;
    const char* pink;
};

TEST_F(GuildManagementTest, TheCardButtonsFollowTheViewersAndTheCardsRoles) {
    const ButtonCase cases[] = {
        {4, 3, "Transfer", "Dismiss"}, {4, 2, "Promote", "Kick Out"}, {3, 2, "", "Kick Out"},
        {3, 3, "", ""},                {3, 4, "", ""},                 {2, 2, "", ""},
    };
    for (const auto& c : cases) {
        // The contribution of 1000 puts the viewer before the other player when their roles are
        // equal, which fixes the slot looked up below.
        members(1, {member(OWN, c.viewer, "Me", 1000), member(50, c.card, "Other", 0)});
        raise(EnumEventType::SHOW_GUILDMEMBER);
        const auto cards = memberWnd()->currentCards();
        ASSERT_NE(cards, nullptr);
        // The other player's slot after sorting. A leader viewed by an officer, 3 on 4, comes
        // first at slot 0. In the remaining rows the viewer is ahead by role or, for 3 on 3 and 2
        // on 2, by contribution, so the other is at slot 1.
        const auto& other = cards->card(c.viewer == 4 || c.card != 4 ? 1 : 0);
        // A hidden button reads as empty whatever its skin still says, so one comparison covers
        // both visibility and caption.
        const auto caption = [](const std::shared_ptr<platform::Button>& button) {
            return button->visible()
                       ? textOf(testsupport::childAs<platform::TextField>(button->upSkin(), "txtname"))
                       : std::string();
        };
        EXPECT_EQ(caption(other.blueButton()), c.blue) << c.viewer << " on " << c.card;
        EXPECT_EQ(caption(other.pinkButton()), c.pink) << c.viewer << " on " << c.card;
    }
    members(1, {member(OWN, 4)});
    raise(EnumEventType::SHOW_GUILDMEMBER);
    EXPECT_FALSE(memberWnd()->currentCards()->card(0).blueButton()->visible()) << "the leader's own card";
    EXPECT_FALSE(memberWnd()->currentCards()->card(0).pinkButton()->visible());
}

TEST_F(GuildManagementTest, MembersAreSortedByRoleThenContributionThenPowerAndPagedByFour) {
    // Roles put E (4) and C (3) first. Of the plain members, B and D have contributed 30 and A 10,
    // so A comes last; D goes before B with power 9 against 1. A is the fifth and falls on the
    // second page.
    members(1, {member(11, 2, "A", 10, 5), member(12, 2, "B", 30, 1), member(OWN, 3, "C"), member(14, 2, "D", 30, 9),
                member(15, 4, "E")});
    raise(EnumEventType::SHOW_GUILDMEMBER);
    const auto cards = memberWnd()->currentCards();
    std::vector<std::string> names;
    for (std::size_t k = 0; k < 4; ++k) {
        names.push_back(textOf(testsupport::childAs<platform::TextField>(cards->card(k).card(), "txtname")));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"E", "C", "D", "B"}));
    EXPECT_EQ(memberWnd()->pageCount(), 2);
    // The post frame runs against the role: role 4 gives frame 0, role 3 frame 1 and role 2 frame
    // 2.
    EXPECT_EQ(cards->card(0).postFrame(), 0);
    EXPECT_EQ(cards->card(1).postFrame(), 1);
    EXPECT_EQ(cards->card(2).postFrame(), 2);
}

TEST_F(GuildManagementTest, TheLastCardOfAPageAndTheFirstOfTheNextActOnTheirOwnMembers) {
    // Sorted: the leader, then D3 to D1 by contribution on the first page, D0 alone on the second.
    members(1, {member(OWN, 4, "Me", 100), member(10, 2, "D0", 0), member(11, 2, "D1", 1), member(12, 2, "D2", 2),
                member(13, 2, "D3", 3)});
    raise(EnumEventType::SHOW_GUILDMEMBER);
    ASSERT_EQ(memberWnd()->pageCount(), 2) << "five members";
    // The fourth slot holds D1, the last card of the first page.
    client.tap(*memberWnd()->currentCards()->card(3).pinkButton());
    EXPECT_EQ(alerts.back(), "Confirm to kick D1 out");
    // Closes the question without its OK, so nobody is kicked, and uncovers the member window for
    // the swipe.
    client.closeWindowsAbove(memberWnd());
    client.swipe(700, 200);
    // The page turn takes some frames, and the page number is read after they have run.
    for (int frame = 0; frame < 30; ++frame) {
        client.runFrame();
    }
    ASSERT_EQ(memberWnd()->currentPage(), 1);
    EXPECT_FALSE(memberWnd()->currentCards()->card(1).visible()) << "past the last member";
    // The same slot number as the leader's card on the first page must now act on the fifth
    // member, so the page offset has to be counted in: 1 * 4 + 0 is D0.
    client.tap(*memberWnd()->currentCards()->card(0).pinkButton());
    EXPECT_EQ(alerts.back(), "Confirm to kick D0 out");

    // D3 is missing from this list. Page 1 no longer exists with four members, so the open window
    // has to move back by itself as the list arrives.
    members(1, {member(OWN, 4, "Me", 100), member(10, 2, "D0"), member(11, 2, "D1"), member(12, 2, "D2")});
    EXPECT_EQ(memberWnd()->pageCount(), 1) << "four members fill one page";
    EXPECT_EQ(memberWnd()->currentPage(), 0) << "back to the last page left";
    EXPECT_TRUE(memberWnd()->currentCards()->card(3).visible());
}

TEST_F(GuildManagementTest, AnEmptyListShowsOnePageWithoutCards) {
    members(0, {});
    raise(EnumEventType::SHOW_GUILDAPPLICANT);
    const auto window = vexar::cachedWindow<vexar::GuildApplicantWnd>();
    ASSERT_NE(window, nullptr);
    // Zero records still count as one page, so the page text reads "1/1" and not "1/0".
    EXPECT_EQ(window->pageCount(), 1);
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(window, "spr_pagecount.txtpage")), "1/1");
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_FALSE(window->currentCards()->card(k).visible());
    }
    // One request is expected although a finished empty list has just arrived: an empty list does
    // not keep the window from asking.
    EXPECT_EQ(sentFrames().size(), 1u) << "the applicants asked for";
}

TEST_F(GuildManagementTest, PromotionAndKickAskWithTheNameEscapedAndADemotionGoesAtOnce) {
    members(1, {member(OWN, 4), member(20, 2, "<b>x"), member(21, 3, "Off")});
    raise(EnumEventType::SHOW_GUILDMEMBER);
    const auto cards = memberWnd()->currentCards();
    // Sorted: the leader, the officer, the member.
    client.tap(*cards->card(2).blueButton());
    // The name is escaped before it goes into the alert, so its angle brackets are shown and do
    // not act as markup.
    EXPECT_EQ(alerts.back(), "You sure to appoint &lt;b&gt;x as Vice Commander?");
    EXPECT_TRUE(sentBytes().empty());
    confirm();
    EXPECT_EQ(lastRequest().nmanagetype(), 2);
    // Ends the wait for the promotion, and the next line takes away what still lies over the
    // member window, so the following tap reaches the card.
    answered(2);
    client.closeWindowsAbove(memberWnd());
    // The same card again: the list was not sent anew, so member 20 is still a plain member and
    // his pink button still kicks.
    client.tap(*cards->card(2).pinkButton());
    EXPECT_EQ(alerts.back(), "Confirm to kick &lt;b&gt;x out");
    confirm();
    EXPECT_EQ(lastRequest().nmanagetype(), 1);
    answered(1);
    client.closeWindowsAbove(memberWnd());
    alerts.clear();
    // On an officer's card the pink button demotes with type 3. It sends at once, so no confirm()
    // stands between the tap and the request.
    client.tap(*cards->card(1).pinkButton());
    EXPECT_TRUE(alerts.empty());
    const auto demoted = lastRequest();
    EXPECT_EQ(demoted.nmanagetype(), 3);
    EXPECT_EQ(demoted.nmemberdbid(), 21);
}

TEST_F(GuildManagementTest, OtherPlayersNamesWithMarkupShowAsTypedOnTheMemberAndApplicantCards) {
    // Holds tags and an entity together: the tags must not colour the text, and "&amp;" must stay
    // five characters instead of turning into "&".
    const std::string name = "<font color=\"#FF0000\">Red</font>&amp;";
    members(1, {member(OWN, 4, "Me", 10), member(20, 2, name)});
    members(0, {member(30, 1, name)});
    raise(EnumEventType::SHOW_GUILDMEMBER);
    EXPECT_EQ(seenText(testsupport::childAs<platform::TextField>(memberWnd()->currentCards()->card(1).card(),
                                                                 "txtname")),
              name);
    // Back to the home first, so that the applicant window opens from there and not over the
    // member window.
    client.closeWindowsAbove(vexar::cachedWindow<vexar::GuildWnd>());
    raise(EnumEventType::SHOW_GUILDAPPLICANT);
    const auto applicants = vexar::cachedWindow<vexar::GuildApplicantWnd>();
    ASSERT_NE(applicants, nullptr);
    EXPECT_EQ(seenText(testsupport::childAs<platform::TextField>(applicants->currentCards()->card(0).card(),
                                                                 "txtname")),
              name);
}

TEST_F(GuildManagementTest, WithoutAGuildApproveDenyAndPromoteSendNothing) {
    members(0, {member(30, 1)});
    members(1, {member(OWN, 4), member(31, 2)});
    raise(EnumEventType::SHOW_GUILDAPPLICANT);
    // Taken away while the window is open: the cards stay, but there is no guild left to name in a
    // request.
    guild->userGuildVO.reset();
    const auto applicants = vexar::cachedWindow<vexar::GuildApplicantWnd>();
    ASSERT_NE(applicants, nullptr);
    ASSERT_TRUE(applicants->currentCards()->card(0).visible());
    client.tap(*applicants->currentCards()->card(0).agreeButton());
    client.tap(*applicants->currentCards()->card(0).denyButton());
    EXPECT_TRUE(sentBytes().empty()) << "approve and deny";
    client.closeWindowsAbove(vexar::cachedWindow<vexar::GuildWnd>());
    raise(EnumEventType::SHOW_GUILDMEMBER);
    // Makes sure the promote button is really there, as a hidden one would also send nothing.
    ASSERT_TRUE(memberWnd()->currentCards()->card(1).blueButton()->visible());
    alerts.clear();
    client.tap(*memberWnd()->currentCards()->card(1).blueButton());
    // Promotion stops even before its question, so there is no OK left that could send something
    // later.
    EXPECT_TRUE(alerts.empty());
    // The list request is raised directly, without a window, and has to be dropped for want of a
    // guild as well.
    raise(EnumProto::U2CHANEL_NMID_GuildMemberList, 1);
    EXPECT_TRUE(sentBytes().empty());
}

// The kinds donated today, the time of the last donation and the present time, both in seconds,
// with the line they must give.
struct DevoteCase {
    std::vector<std::int32_t> today;
    double last;
    double now;
    const char* text;
};

TEST_F(GuildManagementTest, TheDonationLineGoesByKindThenByWholeDaysSinceTheLast) {
    const double day = 86400;
    // A donation today settles the line, and kind 1 wins over 3 though it stands second. Otherwise
    // whole days count: 2 * day - 1 seconds is still one day and shows no number, while 2 * day
    // shows "2 day(s)". A last time of 0 means never, so ten days give no number either. A present
    // before the last donation, or one that is not a number, falls back to the plain text.
    const DevoteCase cases[] = {
        {{3, 1}, 5, 5, "Today has donated 10000 Silver"},
        {{2}, 0, 0, "Today has donated 20 Diamond"},
        {{3}, 0, 0, "Today has donated 200 Diamond"},
        {{}, 0, 10 * day, "Not Yet Donate"},
        {{}, 100, 100 + day, "Not Yet Donate"},
        {{}, 100, 100 + 2 * day - 1, "Not Yet Donate"},
        {{}, 100, 100 + 2 * day, "2 day(s) Not Yet Donate"},
        {{}, 100, 100 + 3 * day, "3 day(s) Not Yet Donate"},
        {{}, 100, 50, "Not Yet Donate"},
        {{}, 100, std::numeric_limits<double>::quiet_NaN(), "Not Yet Donate"},
    };
    for (const auto& c : cases) {
        // This local hides the member() function above for the rest of the loop body.
        vexar::GuildMemberVO member;
        member.arrDevote = c.today;
        member.lastDevoteTime = c.last;
        EXPECT_EQ(vexar::GuildMemberFace::devoteText(member, c.now), c.text) << c.last << " " << c.now;
    }
}

} // namespace
} // namespace guildtest
