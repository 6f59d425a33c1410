// The guild's buildings in the whole client: the hall's donations (once a day, held back from a
// second tap, the frame, the answers) and its five short lines, the supplies' sign-in and its
// award, the shop's cells, limits and exchange, and the event log with its pushes.
#include "support/client/GuildClient.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "models/GuildModel.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/GuildEventVO.h"
#include "models/vo/GuildInfoVO.h"
#include "models/vo/GuildMemberVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/List.h"
#include "platform/ui/ListCollection.h"
#include "protocol/guild.pb.h"
#include "protocol/honorshop.pb.h"
#include "services/SocketService.h"
#include "services/ids/HonorShopIds.h"
#include "support/ChildPath.h"
#include "support/LogCapture.h"
#include "uis/common/ViewGiftParam.h"
#include "uis/guild/GuildEventWnd.h"
#include "uis/guild/GuildHallWnd.h"
#include "uis/guild/GuildJunxuWnd.h"
#include "uis/guild/GuildShopWnd.h"
#include "uis/guild/GuildWnd.h"
#include "uis/guild/TabGuildEvent.h"
#include "uis/guild/TabShop.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace guildtest {
namespace {

using Bytes = std::vector<std::uint8_t>;
using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;

// A field that was not found gives "<missing>", so an expected empty text cannot be met by a
// lookup that failed.
std::string textOf(const std::shared_ptr<platform::TextField>& field) { return field ? field->text() : "<missing>"; }

// Starts with the player in the guild and the guild's window open, and with the records of events,
// bytes and alerts emptied. A test then opens a building, taps, reads what was sent and hands in
// the server's answer by its command number.
class GuildBuildingsTest : public GuildClient {
protected:
    void SetUp() override {
        // A fatal failure in the base's SetUp() would merely leave that function; the wrapper
        // makes it stop this one as well.
        ASSERT_NO_FATAL_FAILURE(GuildClient::SetUp());
        dispatcher().addEventListener(EnumEventType::SHOW_VIEWGIFT.name(), [this](const platform::Event& event) {
            gifts.push_back(*event.as(EnumEventType::SHOW_VIEWGIFT));
        });
        joinGuild();
        enter(sampleEntry());
        ASSERT_TRUE(client.runUntil([] { return vexar::cachedWindow<vexar::GuildWnd>() != nullptr; }));
        // Called for their side effect: reading the events and the sent bytes also empties them,
        // so what entering the guild caused does not appear in a test's first comparison.
        events();
        sentBytes();
        alerts.clear();
    }

    // Gives nullptr when no hall was created, so tests that use the window check it first.
    std::shared_ptr<vexar::GuildHallWnd> openHall() {
        raise(EnumEventType::SHOW_GUILD_HALL);
        return vexar::cachedWindow<vexar::GuildHallWnd>();
    }
    // Builds a log answer that keeps the order of its lines. The id can be replaced to play the
    // answer of another guild, as devoted() allows too.
    protocol::Channel2U_GuildEvent log(std::initializer_list<protocol::msgGuildEvent> lines, std::int32_t id = GUILD) {
        protocol::Channel2U_GuildEvent answer;
        answer.set_nret(0);
        answer.set_nguilddbid(id);
        for (const auto& line : lines) {
            *answer.add_vevents() = line;
        }
        return answer;
    }
    // Reads the contents in the list's order. The model's list must exist by then; before the
    // first answer it is null.
    std::vector<std::string> logContents() const {
        std::vector<std::string> shown;
        const auto& list = *guild->lstGuildEvent;
        for (std::int32_t i = 0; i < list.length(); ++i) {
            shown.push_back((*list.itemAs<std::shared_ptr<vexar::GuildEventVO>>(i))->strContent);
        }
        return shown;
    }
    protocol::Channel2U_DevoteGuild devoted(std::int32_t kind, std::int32_t id = GUILD) {
        protocol::Channel2U_DevoteGuild answer;
        answer.set_nret(0);
        answer.set_nguilddbid(id);
        answer.set_ndevotetype(kind);
        return answer;
    }

    std::vector<vexar::ViewGiftParam> gifts;
};

// Follows a donation from the tap to the answer and on to a second attempt on the same day, which
// three things hold back in turn: the pending request, the disabled buttons and the model's
// record.
TEST_F(GuildBuildingsTest, ADonationLeavesOnceWithItsKindAndTheAnswerShutsTheHallForTheDay) {
    const auto hall = openHall();
    ASSERT_NE(hall, nullptr);
    // Opening the hall asks for the log. Reading that request here keeps its bytes out of the
    // comparison for the donation below.
    EXPECT_EQ(sentBytes(), (Bytes{0x04, 0x00, 0xDA, 0x10, 0x08, 0x0E})) << "the log, for the own guild";
    client.tap(*hall->donateButton(2));
    client.tap(*hall->donateButton(2));
    // The button at index 2 stands for kind 3. It goes out as 0x06 because the signed fields are
    // sent in protobuf's zigzag form, which doubles a positive number.
    EXPECT_EQ(sentBytes(), (Bytes{0x08, 0x00, 0xD0, 0x10, 0x08, 0x0E, 0x10, 0x06, 0x18, 0x00}))
        << "one request: the second tap waits for the answer";
    receive(4305, devoted(3));
    EXPECT_EQ(guild->selfInfo()->arrDevote, (std::vector<std::int32_t>{3}));
    // One donation shuts the buttons of the other kinds as well, not just the one tapped.
    for (std::size_t i = 0; i < vexar::GuildHallWnd::DONATIONS; ++i) {
        EXPECT_FALSE(hall->donateButton(i)->enabled()) << i;
        EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(hall->donateButton(i)->upSkin(), "txtname")), "Already Built");
    }
    events();
    // The same answer again must not add the kind a second time; REMOVE_WAIT shows that it was
    // still received and ended the waiting.
    receive(4305, devoted(3));
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT"})) << "a kind listed once raises nothing";
    // Enabled by hand to get past the button. The refusal that follows then comes from the
    // recorded donation, and nothing is sent.
    hall->donateButton(0)->setEnabled(true);
    client.tap(*hall->donateButton(0));
    EXPECT_EQ(alerts, (std::vector<std::string>{"Already donated today"}));
    EXPECT_TRUE(sentBytes().empty());
}

TEST_F(GuildBuildingsTest, ADonationAnswerOfAnotherGuildOrWithAnErrorLeavesTheHallOpen) {
    const auto hall = openHall();
    // Has to exist before the answer arrives, since it catches what is logged from here on.
    testsupport::LogCapture log;
    receive(4305, devoted(1, 8));
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 1U) << "another guild's answer is told once";
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "guild 8"));
    auto refused = devoted(1);
    // Now the guild is the right one and the result is an error, so the two reasons for ignoring
    // an answer are tested apart. Neither may record a donation or shut a button.
    refused.set_nret(5);
    receive(4305, refused);
    EXPECT_TRUE(guild->selfInfo()->arrDevote.empty());
    EXPECT_TRUE(hall->donateButton(0)->enabled());
    const auto raised = events();
    // Counts just the error event, so other events around the answer do not disturb the test.
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "ERROR_CODE"), 1);
}

TEST_F(GuildBuildingsTest, TheHallListsTheFirstFiveShortLinesOfTheLog) {
    const auto hall = openHall();
    std::vector<protocol::msgGuildEvent> lines;
    for (int i = 0; i < 12; ++i) {
        // Three of the twelve lines, at 2, 5 and 9, are of the kind the hall shows. The others
        // have to be passed over without leaving a gap, so these three fill event1 to event3.
        lines.push_back(i == 2 || i == 5 || i == 9 ? event(6, "Ann" + std::to_string(i) + ",200") : event(3, "Ann,Bob"));
    }
    protocol::Channel2U_GuildEvent answer;
    answer.set_nguilddbid(GUILD);
    for (const auto& line : lines) {
        *answer.add_vevents() = line;
    }
    receive(4315, answer);
    for (const auto& [index, name] : {std::pair{1, "Ann2"}, {2, "Ann5"}, {3, "Ann9"}}) {
        const auto line =
            textOf(testsupport::childAs<platform::TextField>(hall->body(), "event" + std::to_string(index)));
        EXPECT_NE(line.find(name), std::string::npos) << index << ": " << line;
    }
    // The list ran out after three matches, and the unused row must be blank instead of falling
    // back on a line of the other kind.
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(hall->body(), "event4")), "");
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(hall->body(), "txtneed")), "4000")
        << "the hall's level 2 row";
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(hall->body(), "txtlevel")), "Lv.3");
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(hall->body(), "txtbuild")), "5000");
}

// Takes the sign-in from the button to the award window, then repeats the answer under another
// guild's id.
TEST_F(GuildBuildingsTest, TheSignInShowsItsAwardsAndShutsTheSuppliesForTheDay) {
    raise(EnumEventType::SHOW_GUILD_JUNXU);
    const auto supplies = vexar::cachedWindow<vexar::GuildJunxuWnd>();
    ASSERT_NE(supplies, nullptr);
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(supplies->body(), "txtneed")), "6000");
    client.tap(*supplies->signButton());
    EXPECT_EQ(sentBytes(), (Bytes{0x02, 0x00, 0x80, 0x11}));
    protocol::Channel2U_GuildSignUp answer;
    answer.set_nguilddbid(GUILD);
    answer.set_nawardenergy(5);
    answer.set_nawardsilver(2000);
    receive(4481, answer);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].title, "Corps Sign-in Award");
    // The answer's two amounts become two gifts in a fixed order, 5 energy and then 2000 silver.
    ASSERT_EQ(gifts[0].gift->vecGift.size(), 2u);
    EXPECT_EQ(gifts[0].gift->vecGift[0]->count, 5) << "energy first";
    EXPECT_EQ(gifts[0].gift->vecGift[1]->count, 2000);
    EXPECT_FALSE(supplies->signButton()->enabled());
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(supplies->signButton()->upSkin(), "txtname")), "Already Sign-in");

    answer.set_nguilddbid(8);
    // Set back by hand, because the first answer had left it true and an unwanted change by the
    // second could not be seen.
    guild->selfInfo()->bSignup = false;
    receive(4481, answer);
    EXPECT_FALSE(guild->selfInfo()->bSignup) << "another guild's answer changes nothing";
    EXPECT_EQ(gifts.size(), 1u);
}

// Covers the two limits an entry can have, in total and per day, the shop level it needs, and the
// exchange with its answers.
TEST_F(GuildBuildingsTest, TheShopShowsEachEntrysLimitAndOffersTheExchangeFromItsLevel) {
    raise(EnumEventType::SHOW_GUILDSHOP, std::string("0"));
    const auto shop = vexar::cachedWindow<vexar::GuildShopWnd>();
    ASSERT_NE(shop, nullptr);
    const auto tab = testsupport::firstOfType<vexar::TabShop>(shop);
    ASSERT_NE(tab, nullptr);
    const auto cells = tab->currentCells();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(tab->header(), "txtlevel")), "Lv.1");
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(tab->header(), "txtdevote")), "1200");
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(tab->header(), "txtneed")), "2000");
    // Entry 1 (the mech) needs shop level 2; entry 2 (the pilot) is limited to 3 in all, 2 bought.
    EXPECT_FALSE(cells->card(0).btnExchange()->visible());
    // The shop is at level 1, so the entry that needs level 2 hides its button, while this one
    // offers it. Its text shows what is left: a limit of 3 less 2 bought makes 1.
    EXPECT_TRUE(cells->card(1).btnExchange()->visible());
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(cells->card(1).cell(), "txtcount")),
              "Can exchange for 1 time(s) in total");
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(cells->card(2).cell(), "txtcount")),
              "Still can exchange for 2 time(s) today");
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(cells->card(1).cell(), "txtprice")),
              "Contribution: 2000");
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(cells->card(0).cell(), "txtlimit")),
              "Shop requires Lv: 2");

    client.tap(*cells->card(1).btnExchange());
    // The second tap falls while the first request is still unanswered and must not buy twice.
    client.tap(*cells->card(1).btnExchange());
    EXPECT_EQ(sentBytes(), (Bytes{0x06, 0x00, 0x82, 0x11, 0x08, 0x04, 0x10, 0x02})) << "once, for entry 2";
    protocol::Channel2U_BuyHonorShopItem bought;
    bought.set_nitemid(2);
    // The answer names 5, yet the record grows by one, from 2 to 3. With the limit of 3 that
    // leaves 0 in the text below.
    bought.set_nnum(5);
    receive(4483, bought);
    EXPECT_EQ(guild->selfInfo()->boughtCount(2), 3) << "one more, whatever the count named";
    EXPECT_EQ(
        textOf(testsupport::childAs<platform::TextField>(tab->currentCells()->card(1).cell(), "txtcount")),
        "Can exchange for 0 time(s) in total");
    // The cells are asked for anew, so this reads what the tab shows after the answer. A used-up
    // entry keeps its button, unlike one whose shop level is missing.
    EXPECT_TRUE(tab->currentCells()->card(1).btnExchange()->visible()) << "bought up: the server decides";
    EXPECT_EQ(alerts, (std::vector<std::string>{"Exchange Successfully"}));
    // Entry 4 had no purchase so far, so the answer has to create its record, which then begins at
    // 1.
    bought.set_nitemid(4);
    receive(4483, bought);
    EXPECT_EQ(guild->selfInfo()->boughtCount(4), 1) << "a first purchase starts its record";

    protocol::U2Channel_BuyHonorShopItem twelve;
    twelve.set_nitemid(12);
    twelve.set_nnum(1);
    // Sent straight through the service, without the window, to fix the encoding of a larger id:
    // 12 goes out as 24, which is 0x18, and the quantity 1 as 0x02. With the two bytes of the
    // command number the length is 6.
    client.container()->find<vexar::SocketService>()->send(EnumProto::U2CHANEL_NMID_BuyGuildShopItem, twelve);
    EXPECT_EQ(sentBytes(), (Bytes{0x06, 0x00, 0x82, 0x11, 0x08, 0x18, 0x10, 0x02}));
}

TEST_F(GuildBuildingsTest, EveryShopEntryIsPricedInContributionAtItsRowsCost) {
    raise(EnumEventType::SHOW_GUILDSHOP, std::string("0"));
    const auto tab = testsupport::firstOfType<vexar::TabShop>(vexar::cachedWindow<vexar::GuildShopWnd>());
    ASSERT_NE(tab, nullptr);
    // The sample table's six rows, in its order, four to a page.
    const std::vector<std::string> prices = {"Contribution: 3000", "Contribution: 2000", "Contribution: 800",
                                             "Contribution: 50",   "Contribution: 300",  "Contribution: 30"};
    std::vector<std::string> shown;
    // Six rows at four to a page fill the first page and half of the second. The two spare cards
    // there must be hidden, or the list would come out longer than the prices.
    for (int page = 0; page < 2; ++page) {
        const auto cells = tab->currentCells();
        ASSERT_NE(cells, nullptr);
        for (std::size_t k = 0; k < 4; ++k) {
            if (cells->card(k).visible()) {
                shown.push_back(
                    textOf(testsupport::childAs<platform::TextField>(cells->card(k).cell(), "txtprice")));
            }
        }
        // The swipe turns the page, and 30 frames let it settle before currentCells() is asked
        // again.
        client.swipe(700, 200);
        for (int frame = 0; frame < 30; ++frame) {
            client.runFrame();
        }
    }
    EXPECT_EQ(shown, prices);
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(tab->header(), "txtdevote")), "1200")
        << "the header shows what pays: the contribution";
}

TEST_F(GuildBuildingsTest, TheShopReadsTheOwnRecordTheMemberListBroughtNotTheOneItStartedWith) {
    raise(EnumEventType::SHOW_GUILDSHOP, std::string("0"));
    const auto tab = testsupport::firstOfType<vexar::TabShop>(vexar::cachedWindow<vexar::GuildShopWnd>());
    ASSERT_NE(tab, nullptr);
    protocol::Channel2U_AllGuildMember list;
    list.set_nguilddbid(GUILD);
    list.set_ntype(1);
    list.set_bfinished(1);
    auto* own = list.add_vmembers();
    // The record carries the player's own id, which marks it as the player's among the members
    // listed.
    own->set_nuserdbid(static_cast<std::int32_t>(player->dbID));
    own->set_emembertype(2);
    own->set_nguilddevote(777);
    receive(4295, list);
    EXPECT_EQ(guild->selfInfo()->nguilddevote, 777);
    // The list says nothing about purchases, so what was known about them has to survive the
    // arrival of the new record.
    EXPECT_EQ(guild->selfInfo()->boughtCount(2), 2) << "the day's records carried over";
    // The shop is already open and redraws on this event. A tab that had kept the record it
    // started with would still show 1200 here.
    raise(EnumEventType::UPDATE_GUILD_SHOP);
    EXPECT_EQ(textOf(testsupport::childAs<platform::TextField>(tab->header(), "txtdevote")), "777");
}

// The event window and the hall both ask for the log, and pushes may arrive before or after it.
// The test plays these cases one after another on one model list.
TEST_F(GuildBuildingsTest, TheLogKeepsTheServersOrderWithPushesInFrontAndOneAnswerPerLog) {
    raise(EnumEventType::SHOW_GUILDEVENT);
    const auto window = vexar::cachedWindow<vexar::GuildEventWnd>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(sentFrames().size(), 1u) << "asked for the empty log";
    protocol::Channel2U_AddGuildEvent early;
    *early.mutable_tevent() = event(1, "Early");
    // There is no list to put the push in front of yet. Creating one here would make the log look
    // loaded.
    receive(4319, early);
    EXPECT_EQ(guild->lstGuildEvent, nullptr) << "a push before the log is dropped";
    openHall();
    // Throws away the hall's own request, so that the check for an empty record further down sees
    // just what the reopened window sends.
    sentFrames();
    const auto answer = log({event(1, "A"), event(1, "B"), event(1, "C")});
    receive(4315, answer);
    // Two openings bring two answers with the same three lines. The second has to replace the
    // first, giving 3 lines and not 6.
    receive(4315, answer);
    ASSERT_NE(guild->lstGuildEvent, nullptr);
    EXPECT_EQ(guild->lstGuildEvent->length(), 3) << "the hall's and the window's answers do not add up";
    protocol::Channel2U_AddGuildEvent push;
    *push.mutable_tevent() = event(1, "D");
    receive(4319, push);
    const auto shown = logContents();
    ASSERT_EQ(shown.size(), 4u);
    for (const auto& [at, name] : {std::pair{0, "D"}, {1, "A"}, {2, "B"}, {3, "C"}}) {
        // The name must begin right behind the opening font tag, so its position equals the tag's
        // length. This checks the order and the markup of the line together.
        EXPECT_EQ(shown[static_cast<std::size_t>(at)].find(name), std::string("<font color=\"#FFFFFF\">").size()) << at;
    }
    const auto tab = testsupport::firstOfType<vexar::TabGuildEvent>(window);
    ASSERT_NE(tab, nullptr);
    // Compares the list object itself and not its contents: the tab shows the model's list, so a
    // push into the model needs no copying.
    EXPECT_EQ(tab->list().dataProvider(), guild->lstGuildEvent) << "the tab shows the model's log";
    raise(EnumEventType::SHOW_GUILDEVENT);
    EXPECT_TRUE(sentFrames().empty()) << "a filled log is not asked for again";
    // The line count stays at the three lines and the push, 4, since the answer names guild 8.
    receive(4315, log({event(1, "X")}, 8));
    EXPECT_EQ(guild->lstGuildEvent->length(), 4) << "another guild's log is dropped";
}

TEST_F(GuildBuildingsTest, TheDayChangeOpensTheHallTheSuppliesAndTheDailyEntriesAgain) {
    // The state is written directly: a donation, a sign-in, and two purchases each of entries 2
    // and 3, as pairs of entry and count.
    guild->selfInfo()->arrDevote = {1};
    guild->selfInfo()->bSignup = true;
    guild->selfInfo()->arrShopRec = {{2, 2}, {3, 2}};
    // The day change arrives without a body, so the client has to work out by itself what expires.
    // The records are sorted by the kind of limit: entry 3 counts per day and goes back to 0,
    // entry 2 counts in total and keeps its 2.
    receive(4264);
    EXPECT_FALSE(guild->selfInfo()->hasDonatedToday());
    EXPECT_FALSE(guild->selfInfo()->bSignup);
    EXPECT_EQ(guild->selfInfo()->boughtCount(2), 2) << "limited in total";
    EXPECT_EQ(guild->selfInfo()->boughtCount(3), 0) << "limited per day";
}

// The models outlive the account in the running client, so anything left here would be shown to
// whoever enters next.
TEST_F(GuildBuildingsTest, QuittingForgetsTheGuildForTheNextAccount) {
    dispatcher().dispatch(EnumEventType::QUIT_GAME, false);
    for (int frame = 0; frame < 4; ++frame) {
        client.runFrame();
    }
    EXPECT_EQ(guild->userGuildVO, nullptr);
    // selfGuildInfo() is still used through its pointer after quitting, so it has to give an empty
    // record and not null, unlike userGuildVO and the buildings.
    EXPECT_TRUE(guild->selfGuildInfo()->strname.empty());
    EXPECT_EQ(guild->build(0), nullptr);
    EXPECT_FALSE(guild->bInGuild);
}

} // namespace
} // namespace guildtest
