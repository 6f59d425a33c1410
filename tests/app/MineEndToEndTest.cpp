// The mines end to end: the desktop edition logged in to the sandbox as the account "miner",
// the own role's records at level 30 (the own role's level 12 is below the mines' 20), whose
// login pushes the mine counters and the event log. The city's mine button opens the map on its first
// of two pages (NPC, other players' cards); reopening sends nothing; swipes, My Mine without a
// mine, Purchase; a card's detail with Overtake; Battle Info with its row kinds, Strike Back on
// the player who took the player's mine, Overtake, the fight won and the map again on that page
// with one attack fewer; the mine now the player's, abandoned for its silver; the rules. The map,
// the detail (rob and abandon) and the log are drawn off screen.
#include "SandboxClientTest.h"
#include "enums/EnumEventType.h"
#include "models/MineModel.h"
#include "models/SelfModel.h"
#include "models/vo/MineBattleInfo.h"
#include "models/vo/MineVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/ui/List.h"
#include "platform/ui/ListCollection.h"
#include "services/ids/FightIds.h"
#include "support/Colours.h"
#include "uis/city/ViewUpgradeWnd.h"
#include "uis/mine/MineBattleInfoWnd.h"
#include "uis/mine/MineInfoWnd.h"
#include "uis/mine/MineRuleWnd.h"
#include "uis/mine/MineWnd.h"
#include "uis/mine/TabMainMine.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

using vexar::MineBattleInfoWnd;
using vexar::MineInfoWnd;
using vexar::MineRuleWnd;
using vexar::MineWnd;

// A cached window outlives its closing, so being found is not enough: it must also be on a stage
// and visible. Null counts as not shown.
bool visibleWindow(const std::shared_ptr<platform::DisplayObject>& window) {
    return window && window->stage() && window->visible();
}

// Takes any display object so that lookups can be passed straight in. Null and objects that are
// not text fields both give an empty string, so a missing field fails a comparison instead of
// crashing.
std::string textOf(const std::shared_ptr<platform::DisplayObject>& object) {
    const auto field = std::dynamic_pointer_cast<platform::TextField>(object);
    return field ? field->text() : "";
}

// The lookups are kept apart by window, because the map, the detail and the log lie over each
// other and share names such as btnclose and txtname. Most helpers are static since they work on
// the cached windows alone, which also lets the waits use them without capturing the test.
class MineEndToEndTest : public apptest::SandboxClientTest {
protected:
    void listen(platform::Container& container) override {
        // Counts the end of each fight from the client's own event, which gives the test something
        // to wait on while the fight plays.
        container.dispatcher().addEventListener(vexar::EnumProto::U2CHANEL_NMID_ShowFightOver.name(),
                                                [this](const platform::Event&) { ++fightsOver; });
    }

    std::size_t requestsOf(std::string_view id) const {
        // Matches by prefix alone, with or without fields after the id, so callers must pass the
        // whole id.
        const std::string prefix = "game <- " + std::string(id);
        return static_cast<std::size_t>(std::ranges::count_if(
            sandboxLog.lines(), [&](const std::string& line) { return line.starts_with(prefix); }));
    }
    static bool mapShown() { return visibleWindow(vexar::cachedWindow<MineWnd>()); }
    static bool detailShown() { return visibleWindow(vexar::cachedWindow<MineInfoWnd>()); }
    static bool logShown() { return visibleWindow(vexar::cachedWindow<MineBattleInfoWnd>()); }
    // Searches below the map only, and only what is visible. Null therefore means no map, no such
    // part, or a part that is hidden, which is how an empty card place is recognised.
    static std::shared_ptr<platform::DisplayObject> onMap(std::string_view name) {
        const auto map = vexar::cachedWindow<MineWnd>();
        return map ? apptest::visibleBelow(map, name) : nullptr;
    }
    static std::shared_ptr<platform::DisplayObject> inDetail(std::string_view name) {
        const auto detail = vexar::cachedWindow<MineInfoWnd>();
        return detail ? apptest::visibleBelow(detail, name) : nullptr;
    }
    static std::string pageText() { return textOf(onMap("txtpage")); }
    static std::string countText() { return textOf(onMap("txtCount")); }
    // The named part below a part of the map or the detail.
    static std::string textBelow(const std::shared_ptr<platform::DisplayObject>& part, std::string_view name) {
        return part ? textOf(apptest::visibleBelow(part, name)) : "";
    }
    // The number is the card's place on the page shown, not the mine's id: card 1 is the NPC's
    // mine on page one and Raven's on page two.
    static std::string cardLine(int card) { return textBelow(onMap("mine" + std::to_string(card)), "txtname"); }
    static std::string detailCaption() {
        // The caption sits in the button's up skin, so it is read from there. The button is btnrob
        // whether it says "Overtake" or "Abandon", and only this text tells the two apart.
        const auto button = std::dynamic_pointer_cast<platform::Button>(inDetail("btnrob"));
        return button ? textBelow(button->upSkin(), "txtname") : "";
    }

    void openMap() {
        tap(shown("btnmine"));
        // Needs the city on screen with its mine button showing. The page text is part of the wait
        // because the window may be up before its list has filled the cards.
        ASSERT_TRUE(runUntil([] { return mapShown() && pageText() == "1/2"; })) << "the map on its first page";
    }
    // A finger across the map from right to left (the next page) or the other way.
    void swipe(bool toNext) {
        // The map must be open, as its stage is used without a check. Going from x 700 to 250
        // turns to the next page and from 250 to 700 to the one before.
        auto* stage = vexar::cachedWindow<MineWnd>()->stage();
        const double from = toNext ? 700 : 250;
        const double to = toNext ? 250 : 700;
        stage->handleTouch(7, platform::TouchPhase::Began, {from, 330});
        stage->handleTouch(7, platform::TouchPhase::Moved, {to, 330});
        stage->handleTouch(7, platform::TouchPhase::Ended, {to, 330});
        // Gives the page time to finish turning, since callers read the page text and the cards
        // straight afterwards.
        runFor(1000);
    }

    int fightsOver = 0;
};

TEST_F(MineEndToEndTest, HoldRobStrikeBackAndAbandonAMine) {
    ASSERT_NO_FATAL_FAILURE(logInAs("miner"));
    ASSERT_TRUE(runUntil([this] { return inCity; }));
    ASSERT_NO_FATAL_FAILURE(closeBoard());
    // The output checked further down depends on the level, so a wrong account is caught here
    // first.
    ASSERT_EQ(client->find<vexar::SelfModel>()->playerVO->level, 30);
    ASSERT_NO_FATAL_FAILURE(openMap());
    // Taken as the base for the second opening, where the count must still be 1.
    EXPECT_EQ(requestsOf("4275"), 1u);
    EXPECT_EQ(countText(), "5") << "the pushed attacks left";
    EXPECT_EQ(cardLine(1), "Captured by NPC");
    EXPECT_EQ(cardLine(2), "<font color=\"#ffcc00\">Lv.14 </font>Kestrel");
    EXPECT_EQ(cardLine(6), "<font color=\"#ffcc00\">Lv.22 </font>A$2&lt;b&gt;") << "the name escaped, shown as written";
    // A full page holds nine cards. With the single card of page two that makes ten mines, hence
    // "1/2".
    for (int card = 1; card <= 9; ++card) {
        EXPECT_NE(onMap("btn" + std::to_string(card)), nullptr) << card;
    }
    runFor(500);
    const auto map = screenshot("mine-map.png");
    ASSERT_TRUE(map);
    EXPECT_GT(map->colourCount(), 8u);

    tap(onMap("btnclose"));
    // The mine button is covered while the map is up, so finding it again shows that the city is
    // really back and can be tapped.
    ASSERT_TRUE(runUntil([this] { return !mapShown() && shown("btnmine") != nullptr; })) << "back in the city";
    ASSERT_NO_FATAL_FAILURE(openMap());
    EXPECT_EQ(requestsOf("4275"), 1u) << "the held list serves the second opening";

    swipe(true);
    EXPECT_EQ(pageText(), "2/2");
    EXPECT_NE(onMap("btn1"), nullptr);
    EXPECT_EQ(onMap("btn2"), nullptr) << "one mine on the second page";
    EXPECT_EQ(cardLine(1), "<font color=\"#ffcc00\">Lv.25 </font>Raven");
    swipe(false);
    EXPECT_EQ(pageText(), "1/2");

    tap(onMap("btnselfmine"));
    ASSERT_TRUE(runUntil([this] {
        // Searched for anywhere in the list, because the alerts are not cleared in this test and
        // earlier ones may stand before it.
        return std::ranges::find(alerts, "You don't own any Mine, go and overtake a Mine now") != alerts.end();
    }));

    tap(onMap("btnbuy"));
    // The attacks go from 5 to 6 here, and the fight later takes one, so the count of 5 after the
    // robbery is 6 - 1.
    ASSERT_TRUE(runUntil([] { return countText() == "6"; })) << "one attack bought";
    EXPECT_EQ(requestsOf("4285"), 1u);

    tap(onMap("btn1"));
    ASSERT_TRUE(runUntil([] { return detailShown(); }));
    EXPECT_EQ(detailCaption(), "Overtake");
    EXPECT_EQ(textOf(inDetail("txttitle")), "Small Silver Mine");
    EXPECT_EQ(textOf(inDetail("txttime")), "??:??:??");
    EXPECT_EQ(textOf(inDetail("txtrob")), "Can Capture: ");
    EXPECT_EQ(textBelow(inDetail("rob"), "txtnum"), "0");
    // 10 a minute times 60 minutes gives the 600 an hour shown.
    EXPECT_EQ(textBelow(inDetail("output"), "txtnum"), "600/H") << "10 a minute, at level 30 without a multiplier";
    EXPECT_EQ(shown("txtgold"), nullptr) << "the city's top bar shows through the detail's dim layer";
    runFor(500);
    const auto rob = screenshot("mine-detail-rob.png");
    ASSERT_TRUE(rob);
    tap(inDetail("btnclose"));
    ASSERT_TRUE(runUntil([] { return !detailShown(); }));

    tap(onMap("btninfo"));
    ASSERT_TRUE(runUntil([] { return logShown(); }));
    const auto log = vexar::cachedWindow<MineBattleInfoWnd>();
    // The log's rows are drawn only once the list has been laid out, and the button looked up
    // below belongs to a row, so the first renderer is awaited before searching.
    ASSERT_TRUE(runUntil([&] { return log->list()->rendererAt(0) != nullptr; }));
    EXPECT_EQ(log->list()->dataProvider()->length(), 5) << "the mine events of the login's log";
    runFor(500);
    const auto rows = screenshot("mine-log.png");
    ASSERT_TRUE(rows);
    const auto strikeBack = apptest::visibleBelow(log, "btn");
    ASSERT_NE(strikeBack, nullptr) << "the lost mine's row";
    tap(strikeBack);
    // One tap has to do three things: close the log, open the detail and turn the map beneath it.
    // The mine struck back at is on page two, so the page text proves the last of these.
    ASSERT_TRUE(runUntil([] { return detailShown() && !logShown(); }));
    EXPECT_EQ(pageText(), "2/2") << "the map on the attacker's page";
    EXPECT_EQ(detailCaption(), "Overtake");
    EXPECT_EQ(textOf(inDetail("txttitle")), "Large Silver Mine");

    tap(inDetail("btnrob"));
    ASSERT_TRUE(runUntil([this] { return fightsOver == 1; })) << "the robbery's fight plays to its end";
    ASSERT_TRUE(runUntil([this] { return shown("btnmiddle") != nullptr; })) << "the win window";
    // Winning may also raise the player's level, and that popup would lie in the way of the win
    // window's button. It is confirmed only if it is there, so the test does not depend on the
    // reward's size.
    if (const auto popup = vexar::cachedWindow<vexar::ViewUpgradeWnd>(); visibleWindow(popup)) {
        confirmLevelUp();
    }
    tap(shown("btnmiddle"));
    // All three are awaited together, as the return passes through the city and the page and the
    // count need not be right in the same frame.
    ASSERT_TRUE(runUntil([] { return mapShown() && pageText() == "2/2" && countText() == "5"; }))
        << "through the city to the map on the robbed mine's page, one attack fewer";
    const auto model = client->find<vexar::MineModel>();
    // The mine being robbed is forgotten once the map has returned to its page; 0 stands for none.
    EXPECT_EQ(model->currRobMine, 0u);
    // The ownership comes by a push of its own, apart from the fight's result, so it is awaited,
    // and the card after it. The own card is recognised by its colour, #ffff00 where other
    // players' cards have #ffcc00.
    ASSERT_TRUE(runUntil([&] { return model->getMineByDBID(10)->bSelf; })) << "the new holder's push";
    ASSERT_TRUE(runUntil([] { return cardLine(1).find("#ffff00") != std::string::npos; })) << "the own card";

    const auto player = client->find<vexar::SelfModel>()->playerVO;
    // Copied as a number, because the player object is live and its silver will have changed by
    // the time of the comparison.
    const std::int32_t silver = player->silver;
    tap(onMap("btn1"));
    // The caption is awaited with the window, so the tap on btnrob cannot start another robbery.
    ASSERT_TRUE(runUntil([] { return detailShown() && detailCaption() == "Abandon"; }));
    EXPECT_EQ(textOf(inDetail("txtrob")), "Produced: ");
    runFor(500);
    const auto abandon = screenshot("mine-detail-abandon.png");
    ASSERT_TRUE(abandon);
    tap(inDetail("btnrob"));
    ASSERT_TRUE(runUntil([this] { return std::ranges::find(alerts, "Silver+300") != alerts.end(); }));
    EXPECT_FALSE(detailShown()) << "abandoning hides the detail";
    // Checked without a further wait: by the time the toast is up, the silver must already be in
    // the player's record.
    EXPECT_EQ(player->silver, silver + 300);
    // The loss of the mine comes after the toast, so it needs its own wait before the model is
    // believed.
    ASSERT_TRUE(runUntil([&] { return !model->getMineByDBID(10)->bSelf; })) << "the mine back to the NPC side";

    tap(onMap("btnrule"));
    ASSERT_TRUE(runUntil([] { return visibleWindow(vexar::cachedWindow<MineRuleWnd>()); }));
    runFor(500);
    ASSERT_TRUE(screenshot("mine-rules.png"));
    tap(apptest::visibleBelow(vexar::cachedWindow<MineRuleWnd>(), "btnok"));
    // Closing the rules must take away that window alone and leave the map under it open.
    ASSERT_TRUE(runUntil([] { return !visibleWindow(vexar::cachedWindow<MineRuleWnd>()); }));
    EXPECT_TRUE(mapShown());
}

} // namespace

namespace {

// A dialog over the mine map in German and Spanish: the detail dims the map, and the city the
// map covers stays hidden under both.
class MineDialogLanguagesTest : public MineEndToEndTest, public testing::WithParamInterface<std::string> {
protected:
    // Sets the client's language from the test's parameter, while the rest of the setup and the
    // map helpers come from the mine test.
    std::string language() const override { return GetParam(); }
};

TEST_P(MineDialogLanguagesTest, TheDetailOverTheMapShowsNoPartOfTheCity) {
    ASSERT_NO_FATAL_FAILURE(logInAs("miner"));
    ASSERT_TRUE(runUntil([this] { return inCity; }));
    ASSERT_NO_FATAL_FAILURE(closeBoard());
    tap(shown("btnmine"));
    // Waits for the first card to show, since that is what gets tapped next.
    ASSERT_TRUE(runUntil([] { return mapShown() && onMap("btn1") != nullptr; }));
    tap(onMap("btn1"));
    ASSERT_TRUE(runUntil([] { return detailShown(); }));
    // The lookup finds only what is visible, so null means the map still hides the city's top bar
    // while the detail is open.
    EXPECT_EQ(shown("txtgold"), nullptr) << "the city's top bar";
    runFor(500);
    // The language is part of the name, so the runs leave mine-detail-de.png and
    // mine-detail-es.png and neither overwrites the other.
    ASSERT_TRUE(screenshot("mine-detail-" + GetParam() + ".png"));
}

INSTANTIATE_TEST_SUITE_P(EuropeanEdition, MineDialogLanguagesTest, testing::Values("de", "es"));

} // namespace
