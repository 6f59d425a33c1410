// The guild home end to end: the desktop edition logged in to the sandbox, whose commander is a
// member of the guild 7 "Iron Wolves" (raised to level 20 here, where the city opens the guild),
// entering from the city, the home drawn off screen with its values, a building raised by its
// pushed level, a donation, the supplies' sign-in, an exchange in the shop, the log with the
// donation's line on top, and the return to the city with the chat.
#include "SandboxClientTest.h"

#include "models/GuildModel.h"
#include "models/vo/GuildBuildVO.h"
#include "models/vo/GuildEventVO.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/ui/ListCollection.h"
#include "support/ChildPath.h"
#include "uis/chat/ChatPanel.h"
#include "uis/city/CityWnd.h"
#include "uis/guild/GuildHallWnd.h"
#include "uis/guild/GuildJunxuWnd.h"
#include "uis/guild/GuildMemberWnd.h"
#include "uis/guild/MemberItem.h"
#include "uis/guild/MemberItems.h"
#include "uis/guild/GuildShopWnd.h"
#include "uis/guild/GuildWnd.h"
#include "uis/guild/TabShop.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Plays a guild member's dealings in four separate walks, each starting with its own login and the
// tap that opens the guild home. Taps go to controls found by name, path or getter, and the
// outcome is then awaited in the model or in a drawn text, since answers and pushes arrive after
// the tap. Windows come from a cache, so having one does not mean that it is on screen. The
// amounts in the donation and the shop both start from the sample's 1200 contribution.
std::string textOf(const std::shared_ptr<platform::TextField>& field) { return field ? field->text() : "<missing>"; }

// A cached window may exist while it is off the stage or hidden, so all three conditions are
// needed; a null window counts as not showing, which lets a wait start before the window is made.
bool showing(const std::shared_ptr<platform::DisplayObject>& window) {
    return window && window->stage() && window->visible();
}

class GuildEndToEndTest : public apptest::SandboxClientTest {
protected:
    void configureSandbox(vexar::sandbox::SandboxSettings& settings) override {
        // The searched text is 14 characters long and is replaced by one of the same length. The
        // assertion comes first because replace throws when it is given npos as its position.
        useSampleScriptsWith(settings, "game/4102.txt", [](std::string& script) {
            const auto level = script.find("nuserlevel: 12");
            ASSERT_NE(level, std::string::npos);
            script.replace(level, 14, "nuserlevel: 20");
        });
    }
    std::shared_ptr<vexar::GuildModel> model() const { return client->find<vexar::GuildModel>(); }
    std::shared_ptr<vexar::GuildWnd> home() const { return vexar::cachedWindow<vexar::GuildWnd>(); }

    // Login, city and bag are waited for in this order before the guild button is tapped, and the
    // home counts as open only once its member list has arrived too. A failed assertion leaves
    // only this method, so the tests call it inside ASSERT_NO_FATAL_FAILURE to stop as well.
    void enterGuild() {
        logIn();
        ASSERT_TRUE(runUntil([this] { return inCity; }));
        waitForTheBag();
        tap(shown("btnguild"));
        ASSERT_TRUE(runUntil([this] { return showing(home()) && model()->memberVec; })) << "the home and its members";
        runFor(500);
    }
    // The path is taken below spr_guild_en, so "btnhall" finds "spr_guild_en.btnhall"; a control
    // that is not found is reported with its path and not tapped.
    void tapInHome(std::string_view path) {
        const auto control = testsupport::childAt(home(), "spr_guild_en." + std::string(path));
        ASSERT_NE(control, nullptr) << path;
        tap(control);
    }
};

TEST_F(GuildEndToEndTest, TheCityOpensTheHomeWhereABuildingIsRaisedByItsPushedLevel) {
    ASSERT_NO_FATAL_FAILURE(enterGuild());
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(home()->body(), "hudright.txtcount")),
              "12/30");
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(home()->body(), "hudright.txtname")),
              "Iron Wolves");
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(home()->body(), "txtShip")), "Lv.4")
        << "the battleship one below the top, so the lobby shows the next level";
    for (const char* building : {"btnhall", "btnjunxu", "btnshop", "btnship"}) {
        EXPECT_NE(shown(building), nullptr) << building;
    }
    EXPECT_NE(testsupport::firstOfType<vexar::ChatPanel>(home()), nullptr) << "the city's chat is in the home";
    const auto picture = screenshot("guild-home.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->colourCount(), 12u);

    // Index 0 stands for the hall, whose button and level text are used below. The upgrade has to
    // be offered first, so that its absence at the end shows a change.
    ASSERT_TRUE(home()->upgradeShown(0));
    tapInHome("btnhallup");
    ASSERT_TRUE(runUntil([this] { return shown("btnok") != nullptr; })) << "the confirmation";
    tap(shown("btnok"));
    ASSERT_TRUE(runUntil([this] {
        return textOf(testsupport::childAs<platform::TextField>(home()->body(), "txthall")) == "Lv.3";
    })) << "the pushed level";
    // The level and the guild's prosperity are waited for separately, as neither has to arrive
    // with the other. 1000 left after spending 4000 means the guild began with 5000.
    ASSERT_TRUE(runUntil([this] {
        return textOf(testsupport::childAs<platform::TextField>(home()->body(), "hudright.txtbuild")) ==
               "1000";
    })) << "the guild's push: 4000 prosperity spent";
    EXPECT_FALSE(home()->upgradeShown(0));

    tapInHome("menu.btnreturn");
    ASSERT_TRUE(runUntil([this] { return !showing(home()); }));
    const auto city = vexar::cachedWindow<vexar::CityWnd>();
    ASSERT_TRUE(runUntil([&] { return showing(city); }));
    EXPECT_NE(testsupport::firstOfType<vexar::ChatPanel>(city), nullptr) << "the chat is back in the city";
}

// The members' donation lines count the days from each member's last donation by the server's
// clock: one day back reads as today's, more give their count.
TEST_F(GuildEndToEndTest, TheMembersShowTheDaysSinceTheirLastDonation) {
    ASSERT_NO_FATAL_FAILURE(enterGuild());
    tapInHome("menu.btnmember");
    // A lambda rather than a variable, because the window may not be in the cache yet when it is
    // first asked for; each call looks again.
    const auto members = [] { return vexar::cachedWindow<vexar::GuildMemberWnd>(); };
    ASSERT_TRUE(runUntil([&] { return showing(members()) && members()->currentCards(); }));
    runFor(300);
    std::vector<std::string> lines;
    // The four lines are gathered first and compared as one list, so a mismatch prints all of them
    // together.
    for (std::size_t index = 0; index < 4; ++index) {
        lines.push_back(textOf(testsupport::childAs<platform::TextField>(
            members()->currentCards()->card(index).card(), "txtinfo")));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Not Yet Donate", "2 day(s) Not Yet Donate", "3 day(s) Not Yet Donate",
                                               "Not Yet Donate"}));
    const auto picture = screenshot("guild-members.png");
    ASSERT_TRUE(picture);
}

TEST_F(GuildEndToEndTest, TheHallTakesOneDonationAndTheLogShowsItsLineOnTop) {
    ASSERT_NO_FATAL_FAILURE(enterGuild());
    tapInHome("btnhall");
    const auto hall = [] { return vexar::cachedWindow<vexar::GuildHallWnd>(); };
    // The log is awaited here because it is dereferenced further down without another check.
    ASSERT_TRUE(runUntil([&] { return showing(hall()) && model()->lstGuildEvent; })) << "the hall and the log";
    runFor(300);
    EXPECT_NE(textOf(testsupport::childAs<platform::TextField>(hall()->body(), "event1")).find("Valkyrie"),
              std::string::npos)
        << textOf(testsupport::childAs<platform::TextField>(hall()->body(), "event1"));
    const auto picture = screenshot("guild-hall.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->colourCount(), 12u);

    tap(hall()->donateButton(0));
    ASSERT_TRUE(runUntil([this] { return model()->selfInfo()->hasDonatedToday(); }));
    runFor(500);
    EXPECT_FALSE(hall()->donateButton(0)->enabled());
    // One donation closes the other choice as well, though only the first button was tapped.
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(hall()->donateButton(1)->upSkin(), "txtname")),
              "Already Built");
    const auto& log = *model()->lstGuildEvent;
    ASSERT_GT(log.length(), 0);
    const auto top = *log.itemAs<std::shared_ptr<vexar::GuildEventVO>>(0);
    EXPECT_NE(top->strContent.find("Commander"), std::string::npos) << "the pushed line on top: " << top->strContent;
    // The sample starts him at 1200, so 200 more gives 1400.
    EXPECT_EQ(model()->selfInfo()->nguilddevote, 1400) << "the membership push: 200 contribution";
}

TEST_F(GuildEndToEndTest, TheSuppliesGiveTheDaysAwardAndTheShopExchanges) {
    ASSERT_NO_FATAL_FAILURE(enterGuild());
    tapInHome("btnjunxu");
    const auto supplies = [] { return vexar::cachedWindow<vexar::GuildJunxuWnd>(); };
    ASSERT_TRUE(runUntil([&] { return showing(supplies()); }));
    runFor(300);
    tap(supplies()->signButton());
    ASSERT_TRUE(runUntil([this] { return model()->selfInfo()->bSignup; }));
    ASSERT_TRUE(runUntil([this] { return shown("spr_gift") != nullptr; })) << "the award";
    runFor(800);
    EXPECT_FALSE(supplies()->signButton()->enabled());
    const auto award = screenshot("guild-signin.png");
    ASSERT_TRUE(award);
    tap(shown("btnok"));
    ASSERT_TRUE(runUntil([this] { return shown("spr_gift") == nullptr; }));
    tap(shown("btnreturn"));
    ASSERT_TRUE(runUntil([&] { return showing(home()) && !showing(supplies()); })) << "back in the home";

    // Messages from the supplies, if there are any, are dropped so that the lists compared below
    // hold the shop's answers alone.
    alerts.clear();
    tapInHome("btnshop");
    const auto shop = [] { return vexar::cachedWindow<vexar::GuildShopWnd>(); };
    ASSERT_TRUE(runUntil([&] { return showing(shop()); }));
    runFor(500);
    const auto tab = testsupport::firstOfType<vexar::TabShop>(shop());
    ASSERT_NE(tab, nullptr);
    const auto cells = tab->currentCells();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(cells->card(1).cell(), "txtcount")),
              "Can exchange for 1 time(s) in total");
    const auto picture = screenshot("guild-shop.png");
    ASSERT_TRUE(picture);
    EXPECT_GT(picture->colourCount(), 12u);
    tap(cells->card(1).btnExchange());
    ASSERT_TRUE(runUntil([this] { return !alerts.empty(); }));
    EXPECT_EQ(alerts, std::vector<std::string>{"Not enough contribution."}) << "2000 asked of 1200";
    // boughtCount takes a number one above the card's index here: card(1) goes with 2 and card(2)
    // with 3. Count and contribution are read after the refusal to show that it took nothing.
    EXPECT_EQ(model()->selfInfo()->boughtCount(2), 2);
    EXPECT_EQ(model()->selfInfo()->nguilddevote, 1200);

    alerts.clear();
    tap(cells->card(2).btnExchange());
    ASSERT_TRUE(runUntil([this] { return !alerts.empty(); }));
    EXPECT_EQ(alerts, std::vector<std::string>{"Exchange Successfully"});
    EXPECT_EQ(model()->selfInfo()->boughtCount(3), 1);
    // The contribution is waited for, not read at once, since it may follow the success message:
    // 1200 less 800 leaves 400.
    ASSERT_TRUE(runUntil([this] { return model()->selfInfo()->nguilddevote == 400; })) << "800 of the 1200 spent";
}

} // namespace
