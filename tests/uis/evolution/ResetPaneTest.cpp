// The reset pane in the whole client, over the sample tables: which mechs it offers, the return
// it forecasts for the mech on screen, the confirmation, the animation and the request, and what
// the answer does to the mech.
#include "commands/service/cs/evolution/EvolutionClient.h"
#include "configs/AdvanceConfig.h"
#include "configs/CostConfig.h"
#include "configs/ItemConfig.h"
#include "configs/VexarConfig.h"
#include "configs/VexarExpConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "mediators/evolution/ResetForecast.h"
#include "models/vo/ChargeQualityVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarBaseVO.h"
#include "models/vo/VexarExpVO.h"
#include "models/vo/VexarVO.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "protocol/chamber.pb.h"
#include "support/ChildPath.h"
#include "uis/evolution/EvolutionChamberWnd.h"
#include "uis/evolution/TabReset.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace evolutiontest {
namespace {

using vexar::EnumEventType;
using vexar::GlobalString;
using vexar::ResetForecast;
using vexar::TabReset;

// own() clones this configuration for every mech, so a test can change a field on its mech, as the
// one setting series to 0 does, and leave the table as it was.
constexpr std::uint32_t kSeriesMech = 105;

// Mechs are put directly into the player's list and the pane reads them at openReset(), so a test
// calls own() first. The numbers on screen rest on the sample's price rows: 80 percent shares and
// 100 or 200 gold.
class ResetPaneTest : public EvolutionClient {
protected:
    bool overLoopback() const override { return true; }
    std::vector<std::string> heard() const override {
        auto names = EvolutionClient::heard();
        // The names listed here are the ones events() reports. Without this entry the exact list
        // checked after a successful reset would lack its last event.
        names.push_back(EnumEventType::UPDATE_RESETMS.name());
        return names;
    }
    // An owned mech of the sample configuration 105 (series 1) at the grade, level and advance.
    std::shared_ptr<vexar::VexarVO> own(std::uint32_t dbid, std::uint32_t quality, std::int32_t level,
                                        std::int32_t plusLv = 0, std::int32_t allExp = 0) {
        auto mech = std::make_shared<vexar::VexarVO>();
        // The clone comes first because the lines after it replace what it copied with the values
        // under test. Level and allExp are set independently: a level 5 mech may have 0 experience
        // put in, which some tests rely on.
        mech->clone(table<vexar::VexarConfig>()->getVexar(kSeriesMech).get());
        mech->dbID = dbid;
        mech->quality = quality;
        mech->level = level;
        mech->plusLv = plusLv;
        mech->allLevelExp = allExp;
        mech->exp = 40;
        mech->maxExp = 600;
        mech->name = "Mech " + std::to_string(dbid);
        // The order of own() calls is the order in which the pane offers the mechs.
        player->vexarVec.push_back(mech);
        return mech;
    }
    template <typename T> std::shared_ptr<T> table() { return client.container()->template find<T>(); }
    std::shared_ptr<TabReset> tab() const {
        return testsupport::firstOfType<TabReset>(vexar::cachedWindow<vexar::EvolutionChamberWnd>());
    }
    // Paths start at the pane's frame. The reset button is not below it, which is why the tests
    // fetch btnreset from tab() itself.
    std::shared_ptr<platform::DisplayObject> part(const std::string& path) const {
        return testsupport::childAt(tab()->frame(), path);
    }
    std::string text(const std::string& path) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(part(path));
        return field ? field->text() : "missing " + path;
    }
    // A part that does not exist counts as hidden, the same as one switched off.
    bool visible(const std::string& path) const {
        const auto object = part(path);
        return object && object->visible();
    }
    void openReset() { openChamber(2); }
    // A swipe to the left, 600 to 200, goes to the next mech; one to the right goes back.
    void swipeTo(double fromX, double toX) { swipe(fromX, toX); }
    // The pane takes no touches while its animation runs, so being touchable again marks the end.
    // Call it after confirming: before that the pane is touchable anyway and the wait would end at
    // once.
    bool animationDone() {
        return client.runUntil([this] { return tab()->touchable(); });
    }
    // The rates are passed in, so a case can vary one share alone, while costs, experience and
    // icons still come from the sample tables.
    ResetForecast forecast(ResetForecast::Rates rates) {
        return ResetForecast(rates, *table<vexar::AdvanceConfig>(), *table<vexar::VexarConfig>(), *table<vexar::VexarExpConfig>());
    }
    // Expected core levels are looked up from the experience that should be left over, so the
    // tests state that experience and not a level that hangs on the table.
    std::int32_t levelAt(std::int32_t exp, std::int32_t quality) {
        return table<vexar::VexarExpConfig>()->getMaxLevel(exp, quality);
    }
};

TEST_F(ResetPaneTest, TheForecastReturnsShareOfTheSilverItemAndExperiencePutIn) {
    // The sample's grade S first advance costs 8000 silver and lists item 3511 twice (2, then 5);
    // the grade SS one costs 6000 and no item. Experience mechs 77 and 78 start with 500 and 800.
    const std::string item3511 = table<vexar::ItemConfig>()->getItemByID(ResetForecast::RETURN_ITEM)->url;
    const std::string core77 = table<vexar::VexarConfig>()->getVexar(ResetForecast::EXP_MECH_S)->urlSmallIcon;
    const std::string core78 = table<vexar::VexarConfig>()->getVexar(ResetForecast::EXP_MECH_SS)->urlSmallIcon;
    struct Case {
        const char* what;
        std::uint32_t quality;
        std::int32_t level, plusLv, allExp;
        ResetForecast::Rates rates;
        std::int32_t silver, gold, itemcount;
        std::string itemurl, msurl;
        std::int32_t msExp;
    };
    // Silver is the share of the experience put in plus the advance's silver: the second case
    // gives 80 percent of 2000 + 8000 = 8000. Its item count is 80 percent of 2, 1.6 cut down to
    // 1. The core gets the share of the experience less what it starts with, 1600 - 500 = 1100. In
    // the fourth case 450 is below the 800 of mech 78, so 0 is left, not a negative number. Gold
    // depends on the grade alone and is there even when no silver is.
    const Case cases[] = {
        {"grade S at level 5, not advanced, 30 percent", 4, 5, 0, 1000, {30, 80, 80, 100, 200}, 300, 100, 0, "", core77, 300},
        {"grade S advanced once: the first 3511 entry only", 4, 10, 1, 2000, {80, 80, 80, 100, 200}, 8000, 100, 1, item3511,
         core77, 1100},
        {"grade SS advanced once without items", 5, 1, 1, 0, {80, 80, 80, 100, 200}, 4800, 200, 0, "", core78, 0},
        {"too little experience for the core's own", 5, 3, 0, 900, {50, 80, 50, 100, 200}, 450, 200, 0, "", core78, 0},
        {"nothing put in returns no silver", 4, 2, 0, 0, {80, 80, 80, 100, 200}, 0, 100, 0, "", core77, 0},
    };
    for (const Case& c : cases) {
        // Every case adds another mech with dbID 1; the forecast is given the mech itself, so the
        // earlier ones do not matter.
        const auto mech = own(1, c.quality, c.level, c.plusLv, c.allExp);
        const auto result = forecast(c.rates).of(*mech);
        EXPECT_EQ(result.silver, c.silver) << c.what;
        EXPECT_EQ(result.gold, c.gold) << c.what;
        EXPECT_EQ(result.itemcount, c.itemcount) << c.what;
        EXPECT_EQ(result.itemurl, c.itemurl) << c.what;
        EXPECT_EQ(result.msurl, c.msurl) << c.what;
        EXPECT_EQ(result.mslevel, levelAt(c.msExp, static_cast<std::int32_t>(c.quality))) << c.what;
    }
    // Guards the icon checks above: with empty or equal icons they would pass whichever core the
    // forecast chose.
    EXPECT_FALSE(core77.empty());
    EXPECT_NE(core77, core78);
}

TEST_F(ResetPaneTest, TheRatesComeFromThePriceRows) {
    // The first case above used 30 percent to show that the silver share is a rate of its own; the
    // rows set all three shares to 80.
    const auto rates = ResetForecast::ratesOf(*table<vexar::CostConfig>());
    EXPECT_EQ(rates.silver, 80);
    EXPECT_EQ(rates.item, 80);
    EXPECT_EQ(rates.exp, 80);
    EXPECT_EQ(rates.goldS, 100);
    EXPECT_EQ(rates.goldSS, 200);
}

TEST_F(ResetPaneTest, OnlyGrownMechsOfGradeSOrSSInASeriesAreOffered) {
    // Mechs 1 to 3 each break one rule: grade below S, neither levelled nor advanced, no series.
    // Mech 5 is at level 1 but advanced once, which is enough to count as grown.
    own(1, 3, 20);
    own(2, 4, 1);
    own(3, 5, 9)->series = 0;
    own(4, 4, 5);
    own(5, 5, 1, 1);
    openReset();
    ASSERT_EQ(tab()->mechs().size(), 2u);
    EXPECT_EQ(tab()->mechs()[0]->dbID, 4u);
    EXPECT_EQ(tab()->mechs()[1]->dbID, 5u);
    EXPECT_EQ(text("txtcount"), "1/2");
    EXPECT_EQ(text("txtname"), "Mech 4");
    EXPECT_EQ(text("txtlevel"), "5");
    EXPECT_EQ(text("txtlevel2"), "5");
    EXPECT_EQ(text("txtplus"), "") << "no plus sign at advance level 0";
    EXPECT_EQ(text("txtadvance"), "0");
    EXPECT_EQ(text("txtexp"), "40/600");
    EXPECT_EQ(text("txtpower"), std::to_string(tab()->mechs()[0]->getZhanli(player.get())));
}

TEST_F(ResetPaneTest, WithoutAnEligibleMechThePaneIsEmptyAndResetDoesNothing) {
    // Grade S but at level 1 and not advanced, so there is nothing to undo and the mech is not
    // offered.
    own(1, 4, 1);
    openReset();
    EXPECT_TRUE(tab()->mechs().empty());
    EXPECT_EQ(text("txtcount"), "");
    for (const char* name : {"txtname", "txtpower", "txtexp", "txtlevel", "txtlevel2", "txtplus", "txtadvance", "quality",
                             "sprItem", "sprMS"}) {
        EXPECT_FALSE(visible(name)) << name;
    }
    // The tap must not even raise the confirmation, since there would be no mech to send.
    tap(*testsupport::childAt(tab(), "btnreset"));
    EXPECT_TRUE(alerts().empty());
}

TEST_F(ResetPaneTest, TheReturnShowsTheSilverGoldItemAndExperienceMech) {
    own(1, 4, 5, 0, 1000);
    own(2, 4, 10, 1, 2000);
    openReset();
    // 80 percent of 1000 experience, no item: the experience mech takes the item's place.
    EXPECT_EQ(text("spr_silver.txtnum"), "800");
    EXPECT_EQ(text("spr_gold.txtnum"), "100");
    EXPECT_FALSE(visible("sprItem"));
    EXPECT_TRUE(visible("sprMS"));
    EXPECT_EQ(part("sprMS")->x(), part("sprItem")->x());
    // The core's level comes from 80 percent of 1000 less the 500 it starts with, so 300 at grade
    // 4.
    EXPECT_EQ(text("sprMS.txtmslevel"), GlobalString::Lv + std::to_string(levelAt(300, 4)));

    // Mech 2 has been advanced once, so item 3511 comes back and the experience mech must leave
    // the place it had taken over for mech 1.
    swipeTo(600, 200);
    EXPECT_EQ(text("txtcount"), "2/2");
    EXPECT_EQ(text("txtplus"), "+1");
    EXPECT_EQ(text("spr_silver.txtnum"), "8000");
    EXPECT_TRUE(visible("sprItem"));
    EXPECT_EQ(text("sprItem.txtitem"), "x1");
    EXPECT_GT(part("sprMS")->x(), part("sprItem")->x()) << "back beside the item";
    EXPECT_TRUE(testsupport::childAt(tab(), "btnreset")->visible());
}

TEST_F(ResetPaneTest, SwipesStopAtBothEnds) {
    own(1, 4, 5, 0, 1000);
    own(2, 4, 6, 0, 1500);
    openReset();
    swipeTo(200, 600);
    EXPECT_EQ(text("txtcount"), "1/2") << "right on the first mech";
    swipeTo(600, 200);
    EXPECT_EQ(text("txtcount"), "2/2");
    swipeTo(600, 200);
    EXPECT_EQ(text("txtcount"), "2/2") << "left on the last mech";
    swipeTo(200, 600);
    EXPECT_EQ(tab()->currentMech()->dbID, 1u);
}

TEST_F(ResetPaneTest, AMechWithNothingToReturnCannotBeReset) {
    // Level 2 makes the mech eligible, but no experience was put in and no advance paid. The
    // forecast for such a mech still names 100 gold, so the pane has to hide the gold because
    // there is no return, not because the amount is 0.
    own(1, 4, 2);
    openReset();
    ASSERT_EQ(tab()->mechs().size(), 1u);
    EXPECT_FALSE(testsupport::childAt(tab(), "btnreset")->visible());
    EXPECT_FALSE(visible("spr_silver"));
    EXPECT_FALSE(visible("spr_gold"));
    EXPECT_FALSE(visible("sprMS"));
}

TEST_F(ResetPaneTest, AResetIsConfirmedAnimatedAndSentForTheMechOnScreen) {
    struct Case {
        const char* what;
        bool charged;
        std::string text;
    };
    const Case cases[] = {
        {"no charge", false, GlobalString::VEXAR_RESET},
        {"a boosted mech warns first", true, GlobalString::VEXAR_CHARGE_RESET + GlobalString::VEXAR_RESET},
    };
    for (const Case& c : cases) {
        // The chamber is reused from case to case; without the clearing the earlier mech 9 would
        // still be offered first.
        player->vexarVec.clear();
        const auto mech = own(9, 5, 8, 0, 7600);
        if (c.charged) {
            // An empty charge will do: the warning goes by there being an entry at all, not by its
            // kind or level.
            mech->dictCharge[0] = std::make_shared<vexar::ChargeQualityVO>();
        }
        openReset();
        tap(*testsupport::childAt(tab(), "btnreset"));
        ASSERT_FALSE(alerts().empty()) << c.what;
        EXPECT_EQ(alerts().back(), c.text) << c.what;
        EXPECT_TRUE(sent().empty()) << c.what << ": nothing before OK";
        ASSERT_TRUE(confirmLast()) << c.what;
        // The order is confirmation, animation, request. Touches are off in between, so the button
        // cannot be tapped a second time before the request has gone.
        EXPECT_FALSE(tab()->touchable()) << c.what << ": touches wait for the animation";
        EXPECT_TRUE(sent().empty()) << c.what;
        ASSERT_TRUE(animationDone()) << c.what;
        const auto frames = sent();
        ASSERT_EQ(frames.size(), 1u) << c.what;
        EXPECT_EQ(frames[0].id, 4448) << c.what;
        EXPECT_EQ(decoded<protocol::U2Channel_ResetOrgan>(frames[0]).norgandbid(), 9) << c.what;
        // Kept in a variable because events() hands over its list afresh at each call, while
        // std::find needs both ends of one and the same list.
        const auto heardNow = events();
        EXPECT_NE(std::find(heardNow.begin(), heardNow.end(), EnumEventType::SHOW_WAIT.name()), heardNow.end()) << c.what;
    }
}

TEST_F(ResetPaneTest, TheRequestGoesOutAsTheServerReadsIt) {
    own(5, 4, 5, 0, 1000);
    openReset();
    tap(*testsupport::childAt(tab(), "btnreset"));
    ASSERT_TRUE(confirmLast());
    ASSERT_TRUE(animationDone());
    const auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    // 0x08 is the protobuf key of field 1 as a varint, and sint32 uses zigzag coding, which
    // doubles 5 to 0x0A. A field declared as plain int32 would send 0x05 instead.
    EXPECT_EQ(frames[0].payload, (std::vector<std::uint8_t>{0x08, 0x0A})) << "sint32 5";
}

TEST_F(ResetPaneTest, ASuccessfulAnswerResetsTheMechAndRefillsThePane) {
    const auto reset = own(3, 5, 8, 1, 7600);
    reset->dictCharge[2] = std::make_shared<vexar::ChargeQualityVO>();
    own(4, 4, 5, 0, 1000);
    openReset();
    ASSERT_EQ(tab()->currentMech(), reset);
    // Drops what the opening raised, so the list compared below holds the answer's events only.
    events();

    protocol::Channel2U_ResetOrgan answer;
    answer.set_nret(0);
    answer.set_norgandbid(3);
    receive(4449, answer);
    EXPECT_EQ(reset->level, 1);
    EXPECT_EQ(reset->plusLv, 0);
    EXPECT_EQ(reset->allLevelExp, 0);
    EXPECT_EQ(reset->exp, 0);
    // The row is that of level 1, and grade 5 stands at index 4 in it.
    EXPECT_EQ(reset->maxExp, table<vexar::VexarExpConfig>()->getMaxExp(1)->vecExp[4]);
    // Back at advance level 0, the next step is again the first advance of grade 5.
    EXPECT_EQ(reset->plusNextLvData, table<vexar::AdvanceConfig>()->getAdvanceByLv(5, 1));
    EXPECT_EQ(reset->dictCharge.size(), 1u) << "charges stay";
    EXPECT_EQ(alerts().back(), GlobalString::RESET_SCUSS);
    // UPDATE_RESETMS comes last, after the mech has been changed, so the pane that refills on it
    // finds mech 3 at level 1 and leaves it out.
    EXPECT_EQ(events(), (std::vector<std::string>{EnumEventType::REMOVE_WAIT.name(), EnumEventType::SHOW_ALERT.name(),
                                                  EnumEventType::UPDATE_RESETMS.name()}));
    ASSERT_EQ(tab()->mechs().size(), 1u) << "the reset mech is no longer offered";
    EXPECT_EQ(tab()->currentMech()->dbID, 4u);
    EXPECT_EQ(text("txtcount"), "1/1");
}

TEST_F(ResetPaneTest, ARefusalOrAnUnknownMechChangesNothing) {
    const auto mech = own(3, 5, 8, 1, 7600);
    openReset();
    events();
    protocol::Channel2U_ResetOrgan refusal;
    refusal.set_nret(7);
    refusal.set_norgandbid(3);
    receive(4449, refusal);
    // The wait raised with the request is taken down first whatever the result, or a refusal would
    // leave the player behind it.
    EXPECT_EQ(events(), (std::vector<std::string>{EnumEventType::REMOVE_WAIT.name(), EnumEventType::ERROR_CODE.name(),
                                                  EnumEventType::SHOW_ALERT.name()}));

    protocol::Channel2U_ResetOrgan unknown;
    unknown.set_nret(0);
    // No owned mech has dbID 44. The answer reports success, yet only the wait goes: no alert, no
    // refill, and mech 3 keeps its level and its advance.
    unknown.set_norgandbid(44);
    receive(4449, unknown);
    EXPECT_EQ(events(), (std::vector<std::string>{EnumEventType::REMOVE_WAIT.name()}));
    EXPECT_EQ(mech->level, 8);
    EXPECT_EQ(mech->plusLv, 1);
}

} // namespace
} // namespace evolutiontest
