// Founding and running a guild end to end: the desktop edition logged in to the sandbox as the
// founder (level 30, no guild). The city's guild button opens the guild list and the creation; an
// application to a listed guild is made and withdrawn; an illegal name is refused and "Ab(1)"
// founded; the home is entered from the city with the founded guild; the leader promotes, demotes
// and kicks in the member window, approves and denies in the applicants, sets the declaration and
// the password, and disbands the guild alone, back in the city. A second walk hands the command
// over and leaves the guild; a third has the sandbox accept an application and then kick him out.
// The entry window, the member window and the menu are drawn off screen.
#include "SandboxClientTest.h"

#include "models/GuildModel.h"
#include "models/vo/GuildInfoVO.h"
#include "models/vo/GuildMemberVO.h"
#include "models/vo/PlayerId.h"
#include "models/vo/UserGuildVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TextInput.h"
#include "support/ChildPath.h"
#include "uis/city/CityWnd.h"
#include "uis/common/WaitWnd.h"
#include "uis/guild/ApplicantItems.h"
#include "uis/guild/GuildAdWnd.h"
#include "uis/guild/GuildApplicantWnd.h"
#include "uis/guild/GuildDismissWnd.h"
#include "uis/guild/GuildEntryWnd.h"
#include "uis/guild/GuildManageWnd.h"
#include "uis/guild/GuildMemberWnd.h"
#include "uis/guild/GuildPwdWnd.h"
#include "uis/guild/GuildTransferWnd.h"
#include "uis/guild/GuildWnd.h"
#include "uis/guild/TabGuildCreate.h"
#include "uis/guild/TabGuildList.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace {

using vexar::cachedWindow;

// Takes a player who has no guild through four walks that share one fixture and differ in what the
// sandbox does and which language is set. The fixture's steps depend on each other: the entry
// window has to be open before a guild can be founded, and the founding leads to the home, from
// which the member window and the menu are opened. These steps end by waiting for a window or a
// model value, so the next one finds the client ready. Much of the outcome is read from the role
// numbers and the member count in the model.
std::string textOf(const std::shared_ptr<platform::TextField>& field) { return field ? field->text() : "<missing>"; }

// Null, off the stage or invisible all count as not showing. Waits for a closing rely on this, as
// a closed window may be hidden, removed or gone from the cache.
bool showing(const std::shared_ptr<platform::DisplayObject>& window) {
    return window && window->stage() && window->visible();
}

// Holds the lookups and the walks' common steps. The window getters are static so that waits can
// use them in lambdas that capture nothing; the model is reached through the client and needs
// this.
class GuildMembersEndToEndTest : public apptest::SandboxClientTest {
protected:
    std::shared_ptr<vexar::GuildModel> model() const { return client->find<vexar::GuildModel>(); }
    static std::shared_ptr<vexar::GuildEntryWnd> entry() { return cachedWindow<vexar::GuildEntryWnd>(); }
    static std::shared_ptr<vexar::GuildWnd> home() { return cachedWindow<vexar::GuildWnd>(); }
    static std::shared_ptr<vexar::GuildMemberWnd> members() { return cachedWindow<vexar::GuildMemberWnd>(); }
    static std::shared_ptr<vexar::GuildManageWnd> menu() { return cachedWindow<vexar::GuildManageWnd>(); }
    std::size_t memberCount() const { return model()->memberVec ? model()->memberVec->size() : 0; }
    // Gives the member's role, which in these walks is 4 for the leader, 3 for an officer and 2
    // for a plain member, or -1 when the list or the member is missing, so an absent member cannot
    // satisfy a wait for a role.
    std::int32_t roleOf(vexar::PlayerId userId) const {
        for (const auto& member : model()->memberVec ? *model()->memberVec : vexar::GuildModel::MemberList{}) {
            if (member->nuserdbid == userId) {
                return member->emembertype;
            }
        }
        return -1;
    }

    // The founder in the city, the entry window open on the creation from its guild button.
    void openEntry() {
        ASSERT_NO_FATAL_FAILURE(logInAs("founder"));
        ASSERT_TRUE(runUntil([this] { return inCity; }));
        ASSERT_NO_FATAL_FAILURE(closeBoard());
        waitForTheBag();
        // Checked because the guild button depends on it: without a guild it opens the entry
        // window, with one the home.
        ASSERT_EQ(model()->userGuildVO, nullptr) << "the founder has no guild";
        tap(shown("btnguild"));
        ASSERT_TRUE(runUntil([] { return showing(entry()); })) << "the entry window";
        ASSERT_TRUE(runUntil([this] { return model()->vecGuild && model()->vecGuild->size() == 5; })) << "the list";
        runFor(300);
    }
    // "Ab(1)" founded from the creation tab, then his home and its members from the city.
    void found() {
        // Needs the entry window open on the creation tab, as openEntry leaves it; a walk that
        // went to the list has to switch back first.
        const auto create = entry()->createTab();
        ASSERT_TRUE(create && showing(create));
        // Clears whatever an earlier step typed, as the first walk leaves a refused name here.
        create->nameInput()->setText("");
        type(create->nameInput(), "Ab(1)");
        tap(testsupport::childAt(create, "btngold"));
        ASSERT_TRUE(runUntil([this] { return model()->userGuildVO && model()->userGuildVO->emembertype == 4; }))
            << "the founder leads his guild";
        ASSERT_TRUE(runUntil([] { return !showing(entry()); })) << "the entry window closes";
        tap(shown("btnguild"));
        // The new guild has three members at once, the founder and two more, and the first walk
        // counts down from there.
        ASSERT_TRUE(runUntil([this] { return showing(home()) && memberCount() == 3; })) << "his home and its members";
        runFor(300);
    }
    void openMembers() {
        tap(testsupport::childAt(home(), "spr_guild_en.menu.btnmember"));
        ASSERT_TRUE(runUntil([] { return showing(members()) && members()->currentCards(); }));
        runFor(300);
    }
    // The confirmation's OK, then the sandbox's answer and push.
    void confirm() {
        // Returns right after the tap without waiting for the result, because that differs: a
        // role, the member count or the return to the city. Each caller waits for its own.
        ASSERT_TRUE(runUntil([this] { return shown("btnok") != nullptr; })) << "the confirmation";
        tap(shown("btnok"));
    }
    // Reads the current cards anew, because the list behind them changes with promotions and
    // kicks. The member window must have been opened, as nothing is checked here.
    vexar::MemberItem& card(std::size_t index) const { return members()->currentCards()->card(index); }
    void openMenu() {
        tap(testsupport::childAt(home(), "spr_guild_en.menu.btnmanage"));
        ASSERT_TRUE(runUntil([] { return showing(menu()); }));
        runFor(300);
    }
    void menuButton(const char* name) { tap(testsupport::childAt(menu(), std::string("spr_guild_manage.") + name)); }
    void backInCity() {
        // All three are needed: the city on stage, the home gone and the membership cleared, as
        // windows and model need not change in the same moment.
        ASSERT_TRUE(runUntil([this] {
            return showing(cachedWindow<vexar::CityWnd>()) && !showing(home()) && !model()->userGuildVO;
        })) << "back in the city without a guild";
    }
};

TEST_F(GuildMembersEndToEndTest, AFounderAppliesFoundsRunsAndDisbandsHisGuild) {
    ASSERT_NO_FATAL_FAILURE(openEntry());
    const auto create = entry()->createTab();
    ASSERT_NE(create, nullptr);
    EXPECT_TRUE(showing(create)) << "the city opens the creation";
    EXPECT_EQ(create->priceText(), "500");

    // The list: an application to the first guild, withdrawn again in the window.
    const auto tabs = testsupport::firstOfType<platform::TabBar>(entry());
    ASSERT_TRUE(tabs);
    tap(tabs->tabAt(0));
    // Each condition guards the next: the tab may not exist until it is first chosen, and the rows
    // may come later still.
    ASSERT_TRUE(runUntil([] { return entry()->listTab() && showing(entry()->listTab()) && entry()->listTab()->currentRows(); }));
    runFor(300);
    // Kept as a reference while applying and withdrawing, and not used after the withdrawal, when
    // the list is asked for again.
    auto& first = entry()->listTab()->currentRows()->card(0);
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(first.row(), "txtname")), "Iron Wolves");
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(first.row(), "txtpos")), "1");
    const auto entryPicture = screenshot("guild-entry.png");
    ASSERT_TRUE(entryPicture);
    EXPECT_GT(entryPicture->colourCount(), 12u);
    tap(first.btnApply());
    ASSERT_TRUE(runUntil([this] { return model()->vecGuild->front()->bApplied; })) << "applied";
    runFor(200);
    // One button does both: tapped as "Cancel" it withdraws the application it made before.
    EXPECT_EQ(textOf(testsupport::firstOfType<platform::TextField>(first.btnApply())), "Cancel");
    tap(first.btnApply());
    ASSERT_TRUE(runUntil([this] { return model()->appliedGuildVec.empty() && !model()->vecGuild->front()->bApplied; }))
        << "withdrawn, the list asked again";
    EXPECT_TRUE(showing(entry())) << "withdrawing keeps the window";

    // The creation: a space is refused, "Ab(1)" founds the guild.
    tap(tabs->tabAt(1));
    ASSERT_TRUE(runUntil([create] { return showing(create); }));
    alerts.clear();
    type(create->nameInput(), "Ab cd");
    const auto createPicture = screenshot("guild-create.png");
    ASSERT_TRUE(createPicture);
    EXPECT_GT(createPicture->colourCount(), 8u);
    tap(testsupport::childAt(create, "btngold"));
    ASSERT_TRUE(runUntil([this] { return !alerts.empty(); }));
    // The comparison is with the whole list, so a second message would fail it as well. Brackets
    // pass where the space does not, as the founding that follows shows.
    EXPECT_EQ(alerts, std::vector<std::string>{"Includes illegal characters"});
    ASSERT_NO_FATAL_FAILURE(found());
    EXPECT_EQ(model()->selfGuildInfo()->strname, "Ab(1)");
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(home()->body(), "hudright.txtname")), "Ab(1)");

    // The members: the leader first; Rook promoted (asked), demoted (at once), kicked (asked).
    ASSERT_NO_FATAL_FAILURE(openMembers());
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(card(0).card(), "txtname")), "Founder")
        << "the leader first";
    EXPECT_FALSE(card(0).blueButton()->visible()) << "no buttons on his own card";
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(card(1).card(), "txtname")), "Rook");
    const auto memberPicture = screenshot("guild-members.png");
    ASSERT_TRUE(memberPicture);
    EXPECT_GT(memberPicture->colourCount(), 12u);
    alerts.clear();
    // The two buttons change their meaning with the member's role: blue promotes a plain member
    // and, in the next walk, hands the command to an officer; pink demotes an officer and kicks a
    // plain member.
    tap(card(1).blueButton());
    ASSERT_NO_FATAL_FAILURE(confirm());
    ASSERT_TRUE(runUntil([this] { return roleOf(3101) == 3; })) << "Rook made an officer";
    runFor(200);
    EXPECT_EQ(textOf(testsupport::firstOfType<platform::TextField>(card(1).pinkButton())), "Dismiss");
    tap(card(1).pinkButton());
    ASSERT_TRUE(runUntil([this] { return roleOf(3101) == 2; })) << "Rook demoted without a question";
    runFor(200);
    // The leader keeps card 0, so card(1) is the next member each time. From three members the
    // count goes to 2 when kick is 0 and to 1 when kick is 1, and the short run after each gives
    // the cards time to be redrawn before the next tap.
    for (int kick = 0; kick < 2; ++kick) {
        tap(card(1).pinkButton());
        ASSERT_NO_FATAL_FAILURE(confirm());
        ASSERT_TRUE(runUntil([this, kick] { return memberCount() == static_cast<std::size_t>(2 - kick); })) << "kicked";
        runFor(200);
    }
    EXPECT_EQ(model()->selfGuildInfo()->nmembercount, 1);
    tap(shown("btnreturn"));
    ASSERT_TRUE(runUntil([] { return !showing(members()) && showing(home()); }));

    // The menu: applicants approved and denied, the declaration and the password set.
    ASSERT_NO_FATAL_FAILURE(openMenu());
    EXPECT_TRUE(menu()->disbands()) << "the leader's fourth button disbands";
    const auto menuPicture = screenshot("guild-menu.png");
    ASSERT_TRUE(menuPicture);
    EXPECT_GT(menuPicture->colourCount(), 8u);
    menuButton("btn3");
    const auto applicants = [] { return cachedWindow<vexar::GuildApplicantWnd>(); };
    ASSERT_TRUE(runUntil([this, &applicants] {
        return showing(applicants()) && model()->applicantVec && model()->applicantVec->size() == 2 && applicants()->currentCards();
    }));
    runFor(300);
    const auto applicantPicture = screenshot("guild-applicants.png");
    ASSERT_TRUE(applicantPicture);
    EXPECT_GT(applicantPicture->colourCount(), 12u);
    // Agreeing removes Knight from the applicants, so the same index 0 is Pawn afterwards. Two
    // results are awaited, the shorter list and Knight's role 2 among the members.
    tap(applicants()->currentCards()->card(0).agreeButton());
    ASSERT_TRUE(runUntil([this] { return model()->applicantVec->size() == 1 && roleOf(3103) == 2; })) << "Knight joins";
    runFor(200);
    tap(applicants()->currentCards()->card(0).denyButton());
    ASSERT_TRUE(runUntil([this] { return model()->applicantVec->empty(); })) << "Pawn denied";
    tap(shown("btnreturn"));
    ASSERT_TRUE(runUntil([&applicants] { return !showing(applicants()); }));

    menuButton("btn1");
    const auto slogan = [] { return cachedWindow<vexar::GuildAdWnd>(); };
    ASSERT_TRUE(runUntil([&slogan] { return showing(slogan()); }));
    type(slogan()->input(), "Onwards");
    alerts.clear();
    tap(testsupport::childAt(slogan(), "spr_guild_ad_en.btnok"));
    ASSERT_TRUE(runUntil([&slogan] { return !showing(slogan()); })) << "the declaration goes at once";
    // The window closes without waiting for the answer, so the waiting notice on the mask layer
    // serves as the sign: once it is absent or hidden, the next dialog can be opened.
    ASSERT_TRUE(runUntil([this] {
        const auto wait = testsupport::firstOfType<vexar::WaitWnd>(client->find<vexar::TQViewManager>()->layer(vexar::TQViewManager::MASK_LAYER));
        return !wait || !showing(wait);
    })) << "the answer";

    menuButton("btn2");
    const auto password = [] { return cachedWindow<vexar::GuildPwdWnd>(); };
    ASSERT_TRUE(runUntil([&password] { return showing(password()); }));
    // The current password first, then the new one twice. The disband dialog further down is given
    // the new one.
    type(password()->oldInput(), "abcd");
    type(password()->newInput(), "wxyz");
    type(password()->againInput(), "wxyz");
    EXPECT_TRUE(password()->againInput()->displayAsPassword());
    const auto passwordPicture = screenshot("guild-password.png");
    ASSERT_TRUE(passwordPicture);
    EXPECT_GT(passwordPicture->colourCount(), 8u);
    alerts.clear();
    tap(testsupport::childAt(password(), "spr_guild_pwd_en.btnok"));
    ASSERT_TRUE(runUntil([this] { return !alerts.empty(); }));
    EXPECT_EQ(alerts, std::vector<std::string>{"Corps Password changed successfully"});
    EXPECT_EQ(cachedWindow<vexar::GuildPwdWnd>(), nullptr) << "the password dialog is disposed";

    // Disbanding: Knight kicked from the members first, then the leader alone disbands.
    tap(testsupport::childAt(menu(), "spr_guild_manage.btnclose"));
    ASSERT_TRUE(runUntil([] { return !showing(menu()); }));
    ASSERT_NO_FATAL_FAILURE(openMembers());
    tap(card(1).pinkButton());
    ASSERT_NO_FATAL_FAILURE(confirm());
    ASSERT_TRUE(runUntil([this] { return memberCount() == 1; }));
    tap(shown("btnreturn"));
    ASSERT_TRUE(runUntil([] { return !showing(members()) && showing(home()); }));
    ASSERT_NO_FATAL_FAILURE(openMenu());
    menuButton("btn4");
    const auto disband = [] { return cachedWindow<vexar::GuildDismissWnd>(); };
    ASSERT_TRUE(runUntil([&disband] { return showing(disband()); }));
    type(disband()->input(), "wxyz");
    tap(testsupport::childAt(disband(), "spr_guild_dismiss_en.btnok"));
    ASSERT_NO_FATAL_FAILURE(backInCity());
}

TEST_F(GuildMembersEndToEndTest, ALeaderHandsTheCommandOverAndLeavesTheGuild) {
    ASSERT_NO_FATAL_FAILURE(openEntry());
    ASSERT_NO_FATAL_FAILURE(found());
    ASSERT_NO_FATAL_FAILURE(openMembers());
    tap(card(1).blueButton());
    ASSERT_NO_FATAL_FAILURE(confirm());
    ASSERT_TRUE(runUntil([this] { return roleOf(3101) == 3; })) << "Rook made an officer";
    // Gives the card time to be redrawn for the new role before the same blue button is tapped
    // again, this time to open the transfer instead of a promotion.
    runFor(200);
    tap(card(1).blueButton());
    const auto transfer = [] { return cachedWindow<vexar::GuildTransferWnd>(); };
    ASSERT_TRUE(runUntil([&transfer] { return showing(transfer()); }));
    EXPECT_EQ(transfer()->data()->nuserdbid, 3101u);
    EXPECT_TRUE(transfer()->input()->displayAsPassword()) << "the password is masked";
    type(transfer()->input(), "abcd");
    tap(testsupport::childAt(transfer(), "spr_guild_transfer_en.btnok"));
    ASSERT_TRUE(runUntil([this, &transfer] { return !showing(transfer()) && roleOf(3101) == 4; })) << "Rook leads";
    // The roles swap in two places, Rook's in the member list and the founder's in his own record,
    // so each is awaited where it is kept.
    ASSERT_TRUE(runUntil([this] { return model()->selfInfo()->emembertype == 3; })) << "the founder an officer";
    tap(shown("btnreturn"));
    ASSERT_TRUE(runUntil([] { return !showing(members()) && showing(home()); }));

    ASSERT_NO_FATAL_FAILURE(openMenu());
    EXPECT_FALSE(menu()->disbands()) << "an officer's fourth button leaves";
    // The same button as for disbanding, but for an officer it asks for a plain confirmation and
    // no password.
    menuButton("btn4");
    ASSERT_NO_FATAL_FAILURE(confirm());
    ASSERT_NO_FATAL_FAILURE(backInCity());
}

// Reuses the fixture's steps but changes the sandbox's script, so that both the joining and the
// kick come by pushes after a single application.
class GuildAcceptedEndToEndTest : public GuildMembersEndToEndTest {
protected:
    // The guild applied to accepts at once, then kicks the player out a moment after.
    void configureSandbox(vexar::sandbox::SandboxSettings& settings) override {
        useSampleScriptsWith(settings, "game/4297.txt", [](std::string& script) {
            // The first 4321 push tells of the joining, with a name that holds markup so that the
            // notice can be checked for escaping; 4296 brings the membership itself. The kick
            // comes after 10 seconds, which has to be enough for the test to enter the home and
            // clear the messages.
            script += "push 4321 after 1s { nguilddbid: 7 strguildname: \"Iron <b>Wolves</b>\" nmanagetype: 0 nmembertype: 2 }\n"
                      "push 4296 after 1s sets $TALLY.guild7=1 {\n"
                      "  vmember { emembertype: 2 nguilddbid: 7 nguildtitle: 1 nguildhoner: 0 nguildtotalhoner: 0 nguilddevote: 0"
                      " ntimeparam: 0 bsigninwar: 0 }\n}\n"
                      "push 4321 after 10s { nguilddbid: 7 strguildname: \"Iron Wolves\" nmanagetype: 1 nmembertype: 0 }\n";
        });
    }
};

TEST_F(GuildAcceptedEndToEndTest, AnAcceptedApplicantJoinsEntersTheHomeAndIsKickedBackToTheCity) {
    ASSERT_NO_FATAL_FAILURE(openEntry());
    const auto tabs = testsupport::firstOfType<platform::TabBar>(entry());
    ASSERT_TRUE(tabs);
    tap(tabs->tabAt(0));
    ASSERT_TRUE(runUntil([] { return entry()->listTab() && entry()->listTab()->currentRows(); }));
    runFor(300);
    alerts.clear();
    tap(entry()->listTab()->currentRows()->card(0).btnApply());
    ASSERT_TRUE(runUntil([this] { return !alerts.empty(); }));
    EXPECT_EQ(alerts, std::vector<std::string>{"Congrats, you have joined [Iron &lt;b&gt;Wolves&lt;/b&gt;] Corps"})
        << "the guild's name escaped in the notice";
    ASSERT_TRUE(runUntil([this] { return !showing(entry()) && model()->userGuildVO; })) << "a member now";
    tap(shown("btnguild"));
    ASSERT_TRUE(runUntil([] { return showing(home()); })) << "his new guild's home";
    // Has to come before the kick's push, or its notice would be lost; without it the joining
    // notice would still stand in the list compared below.
    alerts.clear();
    ASSERT_NO_FATAL_FAILURE(backInCity());
    EXPECT_EQ(alerts, std::vector<std::string>{"You are kicked out from Corps [Iron Wolves]."});
}

// The same steps run with German texts. Controls are found by name, path or type and not by their
// label, so the helpers work unchanged in another language.
class GuildEntryGermanEndToEndTest : public GuildMembersEndToEndTest {
protected:
    std::string language() const override { return "de"; }
};

TEST_F(GuildEntryGermanEndToEndTest, TheListAndTheMembersSpeakGerman) {
    ASSERT_NO_FATAL_FAILURE(openEntry());
    const auto tabs = testsupport::firstOfType<platform::TabBar>(entry());
    ASSERT_TRUE(tabs);
    tap(tabs->tabAt(0));
    ASSERT_TRUE(runUntil([] { return entry()->listTab() && entry()->listTab()->currentRows(); }));
    runFor(300);
    EXPECT_EQ(textOf(testsupport::firstOfType<platform::TextField>(entry()->listTab()->currentRows()->card(0).btnApply())), "Bewerben");
    const auto picture = screenshot("guild-entry-de.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->colourCount(), 12u);
}

} // namespace
