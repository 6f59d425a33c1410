// Finding, joining and founding a guild in the whole client: the guild list in pieces (positions
// across pieces, war-score places, pages of three), the list's refresh after 120 s, applying and
// withdrawing, the guild name's characters by language, the founding's frame, and leaving.
#include "support/client/GuildClient.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "mediators/guild/GuildNameRule.h"
#include "models/GuildModel.h"
#include "models/PingModel.h"
#include "models/vo/GuildInfoVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/ui/TextInput.h"
#include "protocol/guild.pb.h"
#include "support/ChildPath.h"
#include "uis/guild/GuildEntryWnd.h"
#include "uis/guild/TabGuildCreate.h"
#include "uis/guild/TabGuildList.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace guildtest {
namespace {

using Bytes = std::vector<std::uint8_t>;
using vexar::EnumEventType;
using vexar::GuildEntryWnd;

// Level 1 and three members give the "3/20" that the row test expects. The score defaults to 0, so
// tests that don't care about war-score places can leave it out.
protocol::msgGuildInfo guildOf(std::int32_t id, std::int32_t score = 0) {
    protocol::msgGuildInfo made;
    made.set_nguilddbid(id);
    made.set_strname("G" + std::to_string(id));
    made.set_nguildlv(1);
    made.set_nmembercount(3);
    made.set_nscore(score);
    return made;
}

// A field that isn't found fails the comparison with a readable text instead of crashing.
std::string textOf(const std::shared_ptr<platform::TextField>& field) { return field ? field->text() : "<missing>"; }

class GuildJoiningTest : public GuildClient {
protected:
    // One answer of a list that may take several. Only the piece with bfinished 1 completes it;
    // earlier ones wait in listGathering.
    void piece(std::initializer_list<protocol::msgGuildInfo> guilds, bool last) {
        protocol::Channel2U_AllGuildlist answer;
        for (const auto& g : guilds) {
            *answer.add_vguilds() = g;
        }
        answer.set_bfinished(last ? 1 : 0);
        receive(4293, answer);
    }
    // A whole list in one answer, with ids 1 to count in order, so a guild's id equals its
    // position.
    void listOf(std::int32_t count) {
        protocol::Channel2U_AllGuildlist answer;
        for (std::int32_t k = 1; k <= count; ++k) {
            *answer.add_vguilds() = guildOf(k);
        }
        answer.set_bfinished(1);
        receive(4293, answer);
    }
    std::shared_ptr<GuildEntryWnd> entry() const { return vexar::cachedWindow<GuildEntryWnd>(); }
    // Null as long as the entry window has not been created.
    std::shared_ptr<vexar::TabGuildList> list() const { return entry() ? entry()->listTab() : nullptr; }
    // As the city and the home open it: "guildgroup" loaded first (at once once loaded), then the
    // window on that tab.
    void open(const std::string& pane) {
        auto request = std::make_shared<vexar::LoadGroupVO>();
        // The event travels inside the load request and is raised once the group is there, so the
        // window opens after its resources. The pane picks the tab and mode: "0" locks the tabs,
        // "1" leaves them open.
        request->init("guildgroup", platform::DeferredEvent::of(EnumEventType::SHOW_GUILD_ENTRY, pane));
        dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        ASSERT_TRUE(client.runUntil([this] { return entry() && entry()->stage(); })) << "the entry window";
        // Drops the events of opening but not the frames sent, so a test can still check whether
        // opening asked for the list.
        events();
    }
    // Reads vecGuild without a null check, so a whole list must have arrived. nrank counts from 0,
    // hence the + 1.
    std::vector<std::string> positions() {
        std::vector<std::string> shown;
        for (const auto& g : *guild->vecGuild) {
            shown.push_back(std::to_string(g->nrank + 1));
        }
        return shown;
    }
};

TEST_F(GuildJoiningTest, AListInTwoPiecesCountsItsPositionsAcrossThemAndShowsOnlyWhenWhole) {
    piece({guildOf(1, 10), guildOf(2, 30), guildOf(3, 20), guildOf(4), guildOf(5)}, false);
    EXPECT_EQ(guild->vecGuild, nullptr) << "nothing before the last piece";
    // The event is raised for an unfinished piece too, so a listener may find vecGuild still null.
    EXPECT_EQ(events(), (std::vector<std::string>{"UPDATE_GUILDLIST"}));
    piece({guildOf(6), guildOf(7), guildOf(8)}, true);
    ASSERT_NE(guild->vecGuild, nullptr);
    // The second piece goes on from the first: guild 6 opens it and still gets position 6, not 1.
    EXPECT_EQ(positions(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
    const auto& held = *guild->vecGuild;
    // vecGuild keeps the order of arrival and the place is stored beside it: 30 is first, 20
    // second, 10 third. vecSourceGuild is the one led by the best score, guild 2.
    EXPECT_EQ((std::vector<std::int32_t>{held[0]->nscorerank, held[1]->nscorerank, held[2]->nscorerank}),
              (std::vector<std::int32_t>{3, 1, 2}))
        << "scores 10, 30, 20";
    EXPECT_EQ(guild->vecSourceGuild.front()->nguilddbid, 2);
    // Emptied once the list is whole, or the next list would be appended to this one.
    EXPECT_TRUE(guild->listGathering.empty());
}

TEST_F(GuildJoiningTest, SevenGuildsMakePagesOfThreeThreeAndOneWithTheThirdBadgeFromTheThirdOn) {
    open("1");
    // No list is held yet, so opening asks for one. Length 4, id 0x10C4 (4292), and the page is
    // written out although it is 0.
    EXPECT_EQ(sentBytes(), (Bytes{0x04, 0x00, 0xC4, 0x10, 0x08, 0x00})) << "the list asked for, page 0";
    EXPECT_TRUE(entry()->isTabEnabled());
    entry()->navicatTo(GuildEntryWnd::GUILDLIST_PANE);
    client.runFrame();
    // Seven guilds at three to a page take 3 pages, the last with one row.
    listOf(7);
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->pageCount(), 3);
    auto rows = list()->currentRows();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->card(2).badgeFrame(), 2);
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(rows->card(0).row(), "txtcount")), "3/20")
        << "members over the level's limit";
    EXPECT_TRUE(rows->card(0).btnApply()->visible()) << "from the city the rows offer applying";
    // Asks for the current rows on each call, because a swipe changes which page they belong to.
    const auto visibleRows = [this] {
        std::vector<bool> shown;
        for (std::size_t k = 0; k < vexar::TabGuildList::ROW_COUNT; ++k) {
            shown.push_back(list()->currentRows()->card(k).visible());
        }
        return shown;
    };
    EXPECT_EQ(visibleRows(), (std::vector<bool>{true, true, true}));
    // Each swipe to the left turns one page, from 0 to 2 in two. The thirty frames let the page
    // settle before the next swipe or check.
    for (int swipe = 0; swipe < 2; ++swipe) {
        client.swipe(700, 200);
        for (int frame = 0; frame < 30; ++frame) {
            client.runFrame();
        }
    }
    ASSERT_EQ(list()->currentPage(), 2);
    // Guild 7 fills the first row and the other two must be hidden. Its position reads 7, as it
    // counts over the whole list and not within the page.
    EXPECT_EQ(visibleRows(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(
        textOf(testsupport::childAs<platform::TextField>(list()->currentRows()->card(0).row(), "txtpos")),
        "7");
}

TEST_F(GuildJoiningTest, AGuildsAndItsLeadersNamesWithMarkupShowAsTyped) {
    open("1");
    entry()->navicatTo(GuildEntryWnd::GUILDLIST_PANE);
    client.runFrame();
    // If these texts were set as markup, the tags would vanish from what is seen and change its
    // look. The three fields are checked apart since each is filled on its own.
    auto marked = guildOf(1);
    marked.set_strname("<b>Wolves</b>");
    marked.set_strkingname("<font color=\"#00FF00\">Ann</font>");
    marked.set_strad("<i>join</i>");
    piece({marked}, true);
    ASSERT_NE(list(), nullptr);
    const auto& row = list()->currentRows()->card(0);
    EXPECT_EQ(seenText(testsupport::childAs<platform::TextField>(row.row(), "txtname")), "<b>Wolves</b>");
    EXPECT_EQ(seenText(testsupport::childAs<platform::TextField>(row.row(), "txtLeader")),
              "<font color=\"#00FF00\">Ann</font>");
    EXPECT_EQ(seenText(testsupport::childAs<platform::TextField>(row.row(), "txtad")), "<i>join</i>");
}

TEST_F(GuildJoiningTest, FromTheGuildHomeTheTabsAreLockedAndNoRowOffersApplying) {
    // The list comes before the window opens, so opening finds it held and sends no request.
    listOf(4);
    open("0");
    ASSERT_NE(list(), nullptr);
    EXPECT_FALSE(entry()->isTabEnabled());
    const auto rows = list()->currentRows();
    ASSERT_NE(rows, nullptr);
    EXPECT_FALSE(rows->card(0).btnApply()->visible());
    EXPECT_TRUE(sentBytes().empty()) << "a list is held";
}

TEST_F(GuildJoiningTest, TheListIsAskedAgainOnlyWhenTheLastRequestIsOlderThan120Seconds) {
    listOf(2);
    open("-1");
    entry()->navicatTo(GuildEntryWnd::GUILDLIST_PANE);
    client.runFrame();
    sentBytes();
    // Set directly so the elapsed time is exact: 1120 - 1000 = 120 is not yet over the limit, 1121
    // - 1000 = 121 is.
    guild->lastGetListTime = 1000;
    raise(EnumEventType::UPDATE_SERVER_TIME, 1120.0);
    client.container()->find<vexar::PingModel>()->serverTime(1120);
    raise(EnumEventType::UPDATE_SERVER_TIME, 1120.0);
    EXPECT_TRUE(sentBytes().empty()) << "120 s";
    client.container()->find<vexar::PingModel>()->serverTime(1121);
    raise(EnumEventType::UPDATE_SERVER_TIME, 1121.0);
    EXPECT_EQ(sentFrames().size(), 1u) << "121 s";
}

TEST_F(GuildJoiningTest, ApplyingMarksTheRowAndWithdrawingKeepsTheWindowWhileLeavingGoesToTheCity) {
    listOf(3);
    open("-1");
    entry()->navicatTo(GuildEntryWnd::GUILDLIST_PANE);
    client.runFrame();
    sentBytes();
    const auto rows = list()->currentRows();
    ASSERT_NE(rows, nullptr);
    // Card 1 is the second row, guild 2. The frame is id 0x10C9 (4297) and its 0x04 is 2 in
    // zigzag.
    client.tap(*rows->card(1).btnApply());
    EXPECT_EQ(sentBytes(), (Bytes{0x04, 0x00, 0xC9, 0x10, 0x08, 0x04})) << "guild 2";
    protocol::Channel2U_ApplyJoinGuild applied;
    applied.set_nguilddbid(2);
    // The mark is set by the server's answer, which names the guild. From then on the same button
    // withdraws instead, with id 0x10D2 (4306) and the same guild.
    receive(4298, applied);
    EXPECT_TRUE((*guild->vecGuild)[1]->bApplied);
    client.tap(*list()->currentRows()->card(1).btnApply());
    EXPECT_EQ(sentBytes(), (Bytes{0x04, 0x00, 0xD2, 0x10, 0x08, 0x04})) << "the cancel";
    events();
    protocol::Channel2U_CancleGuild withdrawn;
    // The member type tells two cases of one answer apart: 1 withdraws an application and leaves
    // the window alone, 2 is a member leaving and loads the city's group.
    withdrawn.set_nmembertype(1);
    receive(4307, withdrawn);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT"})) << "the entry window stays";
    // Zero makes the list count as out of date, so the 120 s rule lets it be asked for again.
    EXPECT_EQ(guild->lastGetListTime, 0);

    // There must be a membership to lose, or the null check on userGuildVO at the end would prove
    // nothing.
    joinGuild();
    events();
    protocol::Channel2U_CancleGuild left;
    left.set_nmembertype(2);
    receive(4307, left);
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "LOADGROUP"})) << "back to the city";
    EXPECT_EQ(guild->userGuildVO, nullptr);
}

// One name tried under one language code, with the verdict expected from the rule. Names are
// UTF-8, so a letter may take several bytes.
struct NameCase {
    const char* language;
    const char* name;
    bool allowed;
};

TEST(GuildNameRuleTest, EachLanguageAllowsItsOwnCharactersOnly) {
    // The same character can differ by language: "_" is refused in "en" and allowed in "cn_s".
    // ASCII brackets pass in "cn_s" but full-width ones don't. Spaces, the empty name and a byte
    // that is not valid UTF-8, "\xff", are refused.
    const NameCase cases[] = {
        {"es", "Ñandú", true},        {"es", "Árbol(2)", true},   {"es", "Ab cd", false},  {"en", "", false},
        {"en", "Ab(1)", true},        {"en", "a-b", false},       {"en", "a_b", false},    {"de", "Größe", false},
        {"de", "Über!", true},        {"cn_s", "军团(1)", true},  {"cn_s", "军团（1）", false}, {"cn_s", "a_b", true},
        {"cn_t", "Ñ", false},         {"en", "\xff", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vexar::GuildNameRule::allowed(c.name, c.language), c.allowed) << c.language << " " << c.name;
    }
}

TEST_F(GuildJoiningTest, AFoundingSendsTheNameAsTypedAndAnIllegalOneNothing) {
    open("1");
    // Drops the list request that opening sent, so the checks below see just the founding.
    sentBytes();
    const auto tab = entry()->createTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->priceText(), "500");
    EXPECT_EQ(tab->nameInput()->maxChars(), 16);
    // The space makes the name illegal: the tap raises the alert and stops before anything is
    // sent.
    tab->nameInput()->setText("Ab cd");
    alerts.clear();
    client.tap(*testsupport::childAt(tab, "btngold"));
    EXPECT_EQ(alerts, (std::vector<std::string>{"Includes illegal characters"}));
    EXPECT_TRUE(sentBytes().empty());
    tab->nameInput()->setText("Ab(1)");
    client.tap(*testsupport::childAt(tab, "btngold"));
    // Length 9 is the id's 2 bytes plus a body of 7: tag 0x0A, length 5, and the five characters
    // of "Ab(1)" unchanged.
    EXPECT_EQ(sentBytes(), (Bytes{0x09, 0x00, 0xC0, 0x10, 0x0A, 0x05, 0x41, 0x62, 0x28, 0x31, 0x29}));
    client.tap(*testsupport::childAt(tab, "btngold"));
    EXPECT_TRUE(sentBytes().empty()) << "no second founding before the answer";

    // The result is left unset and reads as 0, a success. The guild in the answer becomes the own
    // one without a separate entry, and the window closes through REMOVE_GUILDENTRY.
    protocol::Channel2U_CreateGuild founded;
    *founded.mutable_tguild() = guildOf(21);
    events();
    receive(4289, founded);
    EXPECT_EQ(guild->selfGuildInfo()->strname, "G21");
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "REMOVE_GUILDENTRY"}));
    EXPECT_FALSE(entry()->visible() && entry()->stage()) << "hidden";
}

TEST_F(GuildJoiningTest, QuittingDropsTheListsHalfGathered) {
    // Leaves the guild list unfinished; the member list below is left unfinished too, each in its
    // own store.
    piece({guildOf(1), guildOf(2)}, false);
    joinGuild();
    protocol::Channel2U_AllGuildMember half;
    half.set_nguilddbid(GUILD);
    half.set_ntype(1);
    half.set_bfinished(0);
    half.add_vmembers()->set_nuserdbid(5);
    receive(4295, half);
    // Without something gathered here, the empty check after quitting would pass even if nothing
    // had been reset.
    ASSERT_FALSE(guild->gathering.empty());
    dispatcher().dispatch(EnumEventType::QUIT_GAME, false);
    // Gives the reset a few frames to run before the stores are read.
    for (int frame = 0; frame < 4; ++frame) {
        client.runFrame();
    }
    EXPECT_TRUE(guild->listGathering.empty());
    EXPECT_TRUE(guild->gathering.empty()) << "the next account's first piece starts afresh";
}

} // namespace
} // namespace guildtest
