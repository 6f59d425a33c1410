// The guild ship lobby, the bracket, the points ranking and the award tab in the whole client:
// the lobby's level rows and their switch, what it asks for and when, its countdown and its
// buttons; the bracket's "?????" pass, names, times and winner; the ranking's rows from the
// guild list; the award tab's side, buttons, dimmed texts, rank chest and claims.
#include "WarLobbyClient.h"

#include "configs/GuildBattleConfig.h"
#include "configs/ItemConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/GuildModel.h"
#include "models/GuildWarModel.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/GuildBuildVO.h"
#include "models/vo/GuildInfoVO.h"
#include "models/vo/GuildWarRoomVO.h"
#include "models/vo/GuildWarVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/UserGuildVO.h"
#include "platform/container/Container.h"
#include "platform/display/TextField.h"
#include "platform/time/CivilDate.h"
#include "platform/time/Clock.h"
#include "platform/ui/List.h"
#include "protocol/guild.pb.h"
#include "protocol/guildwar.pb.h"
#include "services/ids/GuildWarRoomIds.h"
#include "support/ChildPath.h"
#include "support/ContentFiles.h"
#include "support/EnglishTexts.h"
#include "uis/common/IconProxy.h"
#include "uis/guildwar/GuildShipWnd.h"
#include "uis/guildwar/GuildWarAdWnd.h"
#include "uis/guildwar/GuildWarAwardData.h"
#include "uis/guildwar/GuildWarAwardWnd.h"
#include "uis/guildwar/GuildWarRankRenderer.h"
#include "uis/guildwar/GuildWarRankWnd.h"
#include "uis/guildwar/GuildWarWnd.h"
#include "uis/guildwar/TabAwardPersonal.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace warlobbytest {
namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;

// A child that is not found comes back as "<missing>", so a misspelt name fails the comparison
// readably and cannot be mistaken for a text that is really empty.
std::string textOf(const std::shared_ptr<platform::TextField>& field) { return field ? field->text() : "<missing>"; }

// Being on the stage is not enough: a window that was hidden but kept there counts as not showing,
// which is how the lobby ends up after the enter button.
bool showing(const std::shared_ptr<platform::DisplayObject>& window) {
    return window && window->stage() && window->visible();
}

// The helpers read the lobby from the window cache and use it without a null check, so a test has
// to get through openLobby() before it calls any of them.
class GuildWarLobbyTest : public WarLobbyClient {
protected:
    std::shared_ptr<vexar::GuildShipWnd> lobby() const { return vexar::cachedWindow<vexar::GuildShipWnd>(); }
    std::string row(std::string_view name) const {
        return textOf(testsupport::childAs<platform::TextField>(lobby()->body(), name));
    }
    // The frame after the tap lets its effects settle before the caller looks. A missing control
    // ends only this helper; the test itself records the failure and goes on.
    void tapIn(const std::shared_ptr<platform::DisplayObject>& window, std::string_view name) {
        const auto control = testsupport::childAt(window, name);
        ASSERT_NE(control, nullptr) << name;
        client.tap(*control);
        client.runFrame();
    }
    void tapLobby(std::string_view name) { tapIn(lobby(), name); }
    // sentFrames() hands over what was sent since its last call and starts afresh, so calling this
    // also uses up the frames. Tests call sentFrames() alone to throw away earlier traffic.
    std::vector<std::uint16_t> sentIds() {
        std::vector<std::uint16_t> ids;
        for (const auto& frame : sentFrames()) {
            ids.push_back(frame.id);
        }
        return ids;
    }
};

TEST_F(GuildWarLobbyTest, TheLobbyShowsTheShipAndSwitchesBetweenItsLevelRows) {
    // The building at index 3 is the one the lobby shows. Level 4 is set before opening because it
    // still has a level above it, which the switch needs in order to appear.
    guild->vecBuild[3]->level = 4;
    ASSERT_NO_FATAL_FAILURE(openLobby());
    EXPECT_EQ(row("txtlevel"), "Lv.4");
    EXPECT_EQ(row("txtbuild"), "5000");
    EXPECT_EQ(row("txtneed"), "8000") << "the cost of the level-up from level 4";
    const std::vector<std::pair<const char*, const char*>> current = {
        {"txtattdef", "20%"}, {"txtmaphert", "15%"}, {"txtmapeff", "20%"}, {"txtrepair", "12%"},
        {"txtrepaireff", "12%"}, {"txtshiphert", "8~16"}, {"txtshipeff", "27%"}};
    for (const auto& [name, shown] : current) {
        EXPECT_EQ(row(name), shown) << name;
    }
    const auto update = lobby()->updateButton();
    ASSERT_TRUE(update->visible());
    // Looks the text up anew on every call, so each check after a tap sees the caption of that
    // moment. The caption names the row the next tap will show, not the one on screen.
    const auto caption = [&] { return textOf(testsupport::childAs<platform::TextField>(update->upSkin(), "txtname")); };
    EXPECT_EQ(caption(), "Next Lv Info");

    // The first tap puts the level 5 values in the same fields (map hurt 15% becomes 17.5%, ship
    // hurt 8~16 becomes 10~20) and the second brings level 4 back.
    tapLobby("btnupdate");
    EXPECT_EQ(caption(), "Current Lv Info");
    EXPECT_EQ(row("txtmaphert"), "17.5%");
    EXPECT_EQ(row("txtshiphert"), "10~20");
    tapLobby("btnupdate");
    EXPECT_EQ(caption(), "Next Lv Info");
    EXPECT_EQ(row("txtattdef"), "20%");
}

TEST_F(GuildWarLobbyTest, AtTheTopLevelTheSwitchHidesAndAMissingRowLeavesTheTextsEmpty) {
    // The level is left as the fixture sets it, which is already the highest one, so there is no
    // next row to switch to.
    ASSERT_NO_FATAL_FAILURE(openLobby());
    EXPECT_FALSE(lobby()->updateButton()->visible()) << "no level above 5";
    EXPECT_EQ(row("txtshipeff"), "30%");
    // Rates are held in hundredths of a percent and shown without trailing zeros: 1250 / 100 gives
    // 12.5, and 300 / 100 gives 3 with no decimal point.
    EXPECT_EQ(vexar::GuildShipWnd::hundredths(1250), "12.5%");
    EXPECT_EQ(vexar::GuildShipWnd::hundredths(300), "3%");

    // With neither a building nor a guild the window has to blank its texts, so the values of the
    // earlier fill do not linger.
    lobby()->setBuildData(nullptr, nullptr);
    EXPECT_EQ(row("txtlevel"), "");
    EXPECT_EQ(row("txtneed"), "");
    auto beyond = std::make_shared<vexar::GuildBuildVO>();
    beyond->level = 9;
    lobby()->setBuildData(beyond, guild->selfGuildInfo());
    EXPECT_EQ(row("txtneed"), "") << "a level without a row in the building's levels";
}

TEST_F(GuildWarLobbyTest, TheLobbyAsksForTheBracketAndMembersOnlyWhileTheyAreMissing) {
    ASSERT_NO_FATAL_FAILURE(openLobby());
    // The order counts: the bracket request (4352) goes out before the member request (4294).
    // Their answers are 4353 and 4295, each one above its request.
    EXPECT_EQ(sentIds(), (std::vector<std::uint16_t>{4352, 4294}));
    // A match is written as round, first guild, second guild, time and winner; the leading 2 is
    // the number of guilds in the answer.
    receive(4353, bracket(2, {{1, 7, 101, 0, 0}}));
    protocol::Channel2U_AllGuildMember members;
    members.set_nguilddbid(GUILD);
    members.set_ntype(1);
    members.set_bfinished(1);
    auto* one = members.add_vmembers();
    one->set_nguilddbid(GUILD);
    one->set_nuserdbid(static_cast<std::int32_t>(player->dbID));
    one->set_emembertype(2);
    receive(4295, members);
    // Empties the record of sent frames, so the check at the end covers only what reopening the
    // lobby sends.
    sentFrames();

    tapLobby("btnclose");
    EXPECT_FALSE(showing(lobby()));
    // Both answers are held by now, so showing the lobby again must not repeat either request.
    raise(EnumEventType::SHOW_GUILDSHIP);
    EXPECT_TRUE(showing(lobby()));
    EXPECT_TRUE(sentIds().empty());
}

TEST_F(GuildWarLobbyTest, TheCountdownRunsToTheStartAndEmptiesOnceItHasPassed) {
    ASSERT_NO_FATAL_FAILURE(openLobby());
    raise(EnumEventType::UPDATE_SERVER_TIME, 5000.0);
    EXPECT_EQ(row("txtDowncount"), "0d0h0m0s") << "before any record names the war";
    war().roomData->warStartTime = 5059;
    // Only 58.1 seconds remain, yet 59 show: the fraction of the server time does not take a
    // second off. At 5001.0 the text moves on to 58.
    raise(EnumEventType::UPDATE_SERVER_TIME, 5000.9);
    EXPECT_EQ(row("txtDowncount"), "0d0h0m59s");
    raise(EnumEventType::UPDATE_SERVER_TIME, 5001.0);
    EXPECT_EQ(row("txtDowncount"), "0d0h0m58s");
    // The sum is 273906 seconds, which splits back into 3 days, 4 hours, 5 minutes and 6 seconds;
    // the parts are not padded with zeros.
    war().roomData->warStartTime = 5001 + 3 * 86400 + 4 * 3600 + 5 * 60 + 6;
    raise(EnumEventType::UPDATE_SERVER_TIME, 5001.0);
    EXPECT_EQ(row("txtDowncount"), "3d4h5m6s");
    // A start before the server time gives an empty text, unlike a start that is not known at all,
    // which gives zeros in every part.
    war().roomData->warStartTime = 4000;
    raise(EnumEventType::UPDATE_SERVER_TIME, 5001.0);
    EXPECT_EQ(row("txtDowncount"), "");
}

TEST_F(GuildWarLobbyTest, TheButtonsOpenTheirWindowsAndJoinBattleHidesTheLobbyToEnter) {
    ASSERT_NO_FATAL_FAILURE(openLobby());
    // Clears the events raised by opening, so the list compared below holds only what the buttons
    // raise.
    warEvents();
    for (const char* button : {"btnaward", "btnformat"}) {
        tapLobby(button);
        // Brings the lobby back up for the next tap. warEvents() does not report this event, which
        // is why the expected list has only the two buttons' events.
        raise(EnumEventType::SHOW_GUILDSHIP);
    }
    EXPECT_EQ(warEvents(), (std::vector<std::string>{EnumEventType::SHOW_GUILDWARAWARD.name(),
                                                     EnumEventType::SHOW_GUILDWARFORMAT.name()}));
    // Entering hides the lobby without taking it off the stage, so visible() turns false while
    // stage() stays set; the enter request is the one war event raised.
    tapLobby("btnenter");
    EXPECT_FALSE(showing(lobby()));
    EXPECT_NE(lobby()->stage(), nullptr) << "hidden and kept";
    EXPECT_EQ(warEvents(), std::vector<std::string>{EnumProto::U2CHANEL_NMID_EnterGuildWar.name()});
}

// Name fields follow the pattern txtName, slot number, underscore, side, with 1 for the first
// guild of the match and 2 for the second. Slot numbers start at 1.
class GuildWarBracketTest : public GuildWarLobbyTest {
protected:
    std::shared_ptr<vexar::GuildWarWnd> records() const { return vexar::cachedWindow<vexar::GuildWarWnd>(); }
    std::string slot(std::string_view name) const {
        return textOf(testsupport::childAs<platform::TextField>(records()->body(), name));
    }
};

TEST_F(GuildWarBracketTest, TheBracketWindowFillsTheSlotsOfItsMatchesAndTheWinner) {
    ASSERT_NO_FATAL_FAILURE(openLobby());
    // Opening the lobby has already sent a bracket request that stays unanswered here. It is
    // dropped so that the check below sees only the one sent by the bracket window.
    sentFrames();
    tapLobby("btnlist");
    ASSERT_TRUE(showing(records()));
    EXPECT_EQ(sentIds(), std::vector<std::uint16_t>{4352}) << "no bracket held yet";
    EXPECT_EQ(slot("txtName9_1"), "?????");
    // The placeholder pass runs over the window's text fields, and the title is one of them that
    // it has to spare.
    EXPECT_NE(slot("txtTitle"), "?????") << "the title keeps its text";

    // Eight guilds play seven matches, which fill slots 9 to 15: the four of round 1 take 9 to 12,
    // round 2 takes 13 and 14, and the final takes 15. The winner's name comes from the final,
    // here 106.
    receive(4353, bracket(8, {{1, 7, 101, 0, 7}, {1, 102, 103, 0, 102}, {1, 104, 105, 0, 104},
                              {1, 106, 107, 0, 106}, {2, 7, 102, 0, 7}, {2, 104, 106, 0, 106},
                              {3, 7, 106, 0, 106}}));
    for (int number = 1; number <= 8; ++number) {
        EXPECT_EQ(slot("txtName" + std::to_string(number) + "_1"), "?????") << number;
    }
    EXPECT_EQ(slot("txtName9_1"), "Iron Wolves");
    EXPECT_EQ(slot("txtName9_2"), "G101");
    // A match time of 0 means no time is set, so words stand in its place.
    EXPECT_EQ(slot("txtTime_9"), "To be decided");
    EXPECT_EQ(slot("txtName15_2"), "G106");
    EXPECT_EQ(slot("txtNameWinner"), "G106");

    // Two guilds leave only the final in slot 15. Slot 9 and the winner were filled by the answer
    // before, so this shows that old names are wiped and not just written over.
    receive(4353, bracket(2, {{1, 7, 999, 0, 0}}));
    EXPECT_EQ(slot("txtName9_1"), "?????") << "every slot back to ????? before the filling";
    EXPECT_EQ(slot("txtName15_1"), "Iron Wolves");
    EXPECT_EQ(slot("txtName15_2"), "?????") << "a guild the answer lacks";
    EXPECT_EQ(slot("txtNameWinner"), "?????");

    warEvents();
    tapIn(records(), "btnrule");
    // Shows the bracket again before its next button is tapped. Unlike the lobby's own event this
    // one is reported by warEvents(), so it stands between the two others in the expected list.
    raise(EnumEventType::SHOW_GUILDWAR);
    tapIn(records(), "btnrank");
    EXPECT_EQ(warEvents(), (std::vector<std::string>{EnumEventType::SHOW_GUILDWARRULE.name(),
                                                     EnumEventType::SHOW_GUILDWAR.name(),
                                                     EnumEventType::SHOW_GUILDWARRANK.name()}));
}

TEST_F(GuildWarBracketTest, AMatchTimeShowsInLocalTimeInTheLanguagesOrder) {
    ASSERT_NO_FATAL_FAILURE(openLobby());
    // Seconds since the epoch for 15 June 2026, 18:05 in UTC.
    const double at = static_cast<double>(platform::daysFromCivil(2026, 6, 15)) * 86400 + 18 * 3600 + 5 * 60;
    // Built directly with a fixed clock that is 120 minutes ahead of UTC, so 18:05 becomes 20:05
    // whatever the time zone of the machine running the test.
    vexar::GuildWarWnd window(std::make_shared<platform::ManualWallClock>(0, 120));
    EXPECT_EQ(window.matchTime(at), "20:05/15/6");
    // The texts are global, so the window made before the switch picks up the German order, month
    // before day and the hour last, on its next call.
    vexar::GlobalString::load("de", testsupport::contentPath());
    EXPECT_EQ(window.matchTime(at), "6.15 um 20:05");
    testsupport::loadEnglishTextsOnce();
}

class GuildWarRankingTest : public GuildWarLobbyTest {};

TEST_F(GuildWarRankingTest, TheRankingShowsTheGuildsByScoreOnceTheListIsHeld) {
    ASSERT_NO_FATAL_FAILURE(openLobby());
    raise(EnumEventType::SHOW_GUILDWARRANK);
    const auto ranking = vexar::cachedWindow<vexar::GuildWarRankWnd>();
    ASSERT_TRUE(showing(ranking));
    EXPECT_EQ(ranking->list().dataProvider(), nullptr) << "no guild list held yet";

    auto first = std::make_shared<vexar::GuildInfoVO>();
    first->nscorerank = 1;
    first->strname = "Iron Wolves";
    // Placings are read by position: the first entry goes to txtFirst and the second to txtSecond.
    // With two entries nothing is left for txtThird.
    first->vwarrankrec = {1, 3};
    first->warscore = 900;
    guild->vecGuild = std::make_shared<vexar::GuildModel::GuildList>(1, first);
    guild->vecSourceGuild = {first};
    // The model's lists are filled by hand, so the window learns of them only through this event.
    // The frame that follows lets the list build its rows before one is fetched.
    raise(EnumEventType::UPDATE_GUILDLIST);
    ASSERT_NE(ranking->list().dataProvider(), nullptr);
    client.runFrame();
    const auto row = std::dynamic_pointer_cast<vexar::GuildWarRankRenderer>(ranking->list().rendererAt(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(row->item(), "txtRank")), "1");
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(row->item(), "txtName")), "Iron Wolves");
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(row->item(), "txtFirst")), "1");
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(row->item(), "txtSecond")), "3");
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(row->item(), "txtThird")), "")
        << "a placing the guild lacks";
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(row->item(), "txtTotalSource")), "900");

    // Changes the same guild object the list already holds. The name looks like markup, and the
    // field must not treat it as such, or the tags would vanish and the text turn red.
    first->strname = "<font color=\"#FF0000\">Red</font>";
    raise(EnumEventType::UPDATE_GUILDLIST);
    client.runFrame();
    const auto marked = std::dynamic_pointer_cast<vexar::GuildWarRankRenderer>(ranking->list().rendererAt(0));
    ASSERT_NE(marked, nullptr);
    ASSERT_NE(testsupport::childAs<platform::TextField>(marked->item(), "txtName"), nullptr);
    EXPECT_FALSE(testsupport::childAs<platform::TextField>(marked->item(), "txtName")->markup());
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(marked->item(), "txtName")),
              "<font color=\"#FF0000\">Red</font>")
        << "a guild's name shows as typed";
}

// tab() is null until the award window has been opened once; shown() and alphaOf() rely on it
// without a check, so openAwards() has to come first.
class GuildWarAwardTest : public GuildWarLobbyTest {
protected:
    std::shared_ptr<vexar::TabAwardPersonal> tab() const {
        const auto window = vexar::cachedWindow<vexar::GuildWarAwardWnd>();
        return window ? window->personalTab() : nullptr;
    }
    // The list is replaced before the event is raised because the tab works out its side, buttons
    // and rank from it when shown. Calling this again refreshes the same cached window.
    void openAwards(std::vector<std::int32_t> claimable) {
        guild->userGuildVO->vguildwaraward = std::move(claimable);
        raise(EnumEventType::SHOW_GUILDWARAWARD, 0);
        ASSERT_NE(tab(), nullptr);
    }
    bool shown(std::string_view button) const { return tab()->button(button)->visible(); }
    double alphaOf(std::string_view name) const {
        return testsupport::childAs<platform::TextField>(tab()->body(), name)->alpha();
    }
};

TEST_F(GuildWarAwardTest, TheClaimableListPicksTheSideTheButtonsAndTheRankChest) {
    ASSERT_NO_FATAL_FAILURE(openLobby());
    // 18 and 19 belong to the winning side and light buttons 1 and 3; 17, the award of button 2,
    // is not listed. The 3 is a final place and gives the rank chest its button.
    ASSERT_NO_FATAL_FAILURE(openAwards({18, 19, 3}));
    EXPECT_TRUE(tab()->winningOnOffer());
    EXPECT_TRUE(shown("btn1"));
    EXPECT_FALSE(shown("btn2"));
    EXPECT_TRUE(shown("btn3"));
    EXPECT_TRUE(shown("btn4"));
    EXPECT_EQ(tab()->rankOnOffer(), 3);
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(tab()->body(), "sprAwardRank.txtRank")),
              "No.3");
    EXPECT_EQ(vexar::TabAwardPersonal::chestOf(3), 3643);
    // Each gift ends in two spaces, the last one included, so the expected text has them at its
    // end too.
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(tab()->body(), "txtAwardS_1")),
              "Diamond×50  Silver×2000  ");
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(tab()->body(), "txtKills")), "10");
    EXPECT_DOUBLE_EQ(alphaOf("txtAwardS_1"), 1.0);
    // Texts of awards that cannot be claimed are dimmed to half: S_2 because 17 is not listed, F_1
    // because it belongs to the losing side.
    EXPECT_DOUBLE_EQ(alphaOf("txtAwardS_2"), 0.5);
    EXPECT_DOUBLE_EQ(alphaOf("txtAwardF_1"), 0.5);
    EXPECT_FALSE(testsupport::childAt(tab(), "spr_award_personal_en.txtAwardRankNo")->visible());

    sentFrames();
    // The button sends the id of its award, 19, and not its own number.
    client.tap(*tab()->button("btn3"));
    client.runFrame();
    const auto frames = sentFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 4358);
    EXPECT_EQ(decoded<protocol::U2Channel_AwardGuildWar>(frames[0]).nid(), 19);

    // The button goes only through this answer: the granted id leaves the claimable list and the
    // tab is redrawn from what remains. 18 is still there, so button 1 stays.
    protocol::Channel2U_AwardGuildWar granted;
    granted.set_nret(0);
    granted.set_nid(19);
    receive(4359, granted);
    EXPECT_FALSE(shown("btn3")) << "the claimed award's button goes";
    EXPECT_TRUE(shown("btn1"));
}

TEST_F(GuildWarAwardTest, OnlyFinalPlacesAreARankAndTheLosingSideIsOnOfferOtherwise) {
    ASSERT_NO_FATAL_FAILURE(openLobby());
    struct Case {
        std::vector<std::int32_t> claimable;
        bool winning;
        std::array<bool, 3> buttons;
        std::int32_t rank;
        std::int32_t chest;
    };
    // In {0, 20, 1} the 0 is no place and is passed over, 20 lights button 2 of the losing side
    // and 1 is the rank. In {12, 2} the rank on offer is 12. Places 8 and 12 have chests 3644 and
    // 3645.
    const std::vector<Case> cases = {
        {{21}, false, {true, false, false}, 0, 0},
        {{}, false, {false, false, false}, 0, 0},
        {{12, 2}, false, {false, false, false}, 12, 3645},
        {{0, 20, 1}, false, {false, true, false}, 1, 3641},
        {{17, 8}, true, {false, true, false}, 8, 3644},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(openAwards(c.claimable));
        EXPECT_EQ(tab()->winningOnOffer(), c.winning) << ::testing::PrintToString(c.claimable);
        for (std::size_t at = 0; at < 3; ++at) {
            EXPECT_EQ(shown("btn" + std::to_string(at + 1)), c.buttons[at]) << ::testing::PrintToString(c.claimable);
        }
        EXPECT_EQ(tab()->rankOnOffer(), c.rank) << ::testing::PrintToString(c.claimable);
        EXPECT_EQ(shown("btn4"), c.rank != 0);
        if (c.rank != 0) {
            EXPECT_EQ(vexar::TabAwardPersonal::chestOf(c.rank), c.chest);
        }
    }
    // With nothing to claim, the texts of both sides are dimmed and the line for having no rank,
    // hidden while a rank is on offer, appears.
    ASSERT_NO_FATAL_FAILURE(openAwards({}));
    for (const char* name : {"txtAwardS_1", "txtAwardS_2", "txtAwardS_3", "txtAwardF_1", "txtAwardF_2", "txtAwardF_3"}) {
        EXPECT_DOUBLE_EQ(alphaOf(name), 0.5) << name;
    }
    EXPECT_TRUE(testsupport::childAt(tab(), "spr_award_personal_en.txtAwardRankNo")->visible());
}

TEST_F(GuildWarAwardTest, AGiftTextListsEachGiftAndAnEmptyGroupShowsDashes) {
    vexar::GiftGroupVO group;
    // The type picks the name: 0 is Diamond, 1 is Silver and 13 is Corps Contribution. They appear
    // in the order of the group.
    for (const auto& [type, count] : std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 50}, {1, 2000}, {13, 7}}) {
        auto gift = std::make_shared<vexar::GiftItemVO>();
        gift->type = type;
        gift->count = count;
        group.vecGift.push_back(gift);
    }
    EXPECT_EQ(vexar::TabAwardPersonal::giftText(group), "Diamond×50  Silver×2000  Corps Contribution×7  ");
    ASSERT_NO_FATAL_FAILURE(openLobby());
    auto battle = client.container()->find<vexar::GuildBattleConfig>();
    // Takes the gift group of award 17 out of the config before the tab is filled. The award is
    // still claimable, but without gifts its text turns to dashes and its button stays hidden.
    battle->_dictAward.erase(17);
    ASSERT_NO_FATAL_FAILURE(openAwards({17}));
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(tab()->body(), "txtAwardS_2")), "———————");
    EXPECT_FALSE(shown("btn2")) << "a missing group counts as empty";
}

TEST_F(GuildWarBracketTest, TheRulesWindowShowsItsTwoPagesAndKeepsThePageLastChosen) {
    ASSERT_NO_FATAL_FAILURE(openLobby());
    raise(EnumEventType::SHOW_GUILDWARRULE);
    const auto rules = vexar::cachedWindow<vexar::GuildWarAdWnd>();
    ASSERT_TRUE(showing(rules));
    client.runFrame();
    EXPECT_EQ(rules->getCurrTab(), 0);
    // The page is chosen by a string but reported as a number. Closing keeps the window in the
    // cache, so page 1 is still chosen when it is shown again.
    rules->navicatTo("1");
    client.runFrame();
    EXPECT_EQ(rules->getCurrTab(), 1);
    tapIn(rules, "btnclose");
    EXPECT_FALSE(showing(rules));
    raise(EnumEventType::SHOW_GUILDWARRULE);
    EXPECT_TRUE(showing(rules));
    EXPECT_EQ(rules->getCurrTab(), 1) << "shown again from the cache";
}

} // namespace
} // namespace warlobbytest
