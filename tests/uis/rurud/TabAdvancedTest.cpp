// Advancing a mech: the advance tab's columns and material slots over the sample advance table,
// the mediator's checks in their order, the twin it chooses, the confirmation or, in the tutorial,
// the request at once, and the answer applied to the player's mechs or, refused, changing nothing.
#include "RurudClient.h"

#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "mediators/rurud/TabAdvancedMediator.h"
#include "models/PackModel.h"
#include "models/vo/AdvanceVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/ItemVO.h"
#include "protocol/ProtoCodec.h"
#include "protocol/mechgrowth.pb.h"
#include "uis/common/ViewItemParam.h"
#include "uis/common/ViewMSParam.h"
#include "uis/rurud/RurudWnd.h"
#include "uis/rurud/TabAdvanced.h"
#include "views/WindowOpener.h"

namespace mechtest {
namespace {

using vexar::GlobalString;
using vexar::TabAdvanced;
using vexar::TabAdvancedMediator;

// The helpers stock the player, open the advance pane, and then read what came of it: the tab's
// text fields, the events in raised, the alerts, or the frames sent to the server. Tests that need
// another player level, silver or tutorial step overwrite the values from SetUp before they open
// the pane.
class TabAdvancedTest : public RurudClient {
protected:
    void SetUp() override {
        RurudClient::SetUp();
        // These defaults get past the checks a test is not about: level 30 clears the tab's
        // minimum of three, 100000 silver covers the sample cost of 5000, and freshtask at
        // g_totalStep puts the player beyond the tutorial, so an advance asks for confirmation
        // first.
        player->level = 30;
        player->silver = 100000;
        player->freshtask = vexar::GlobalVar::g_totalStep;
    }
    std::shared_ptr<TabAdvanced> tab() const { return findTab<TabAdvanced>(); }
    // Names are relative to the spr_advanced sprite, whose resource name getResName supplies, so a
    // test passes only the last part, such as txtHp.
    std::string text(const std::string& name) const {
        return textAt(tab(), vexar::BaseWnd::getResName("spr_advanced") + "." + name);
    }
    bool shown(const std::string& name) const { return shownAt(tab(), vexar::BaseWnd::getResName("spr_advanced") + "." + name); }
    std::uint32_t colour(const std::string& name) const {
        return testsupport::childAs<platform::TextField>(tab(), vexar::BaseWnd::getResName("spr_advanced") + "." + name)
            ->colour();
    }
    // Each call adds a separate stack under its own dbid. Two calls with the same id therefore
    // test the summing over stacks rather than one larger stack.
    void bag(std::uint32_t dbid, std::int32_t id, std::int32_t count) {
        auto stack = std::make_shared<vexar::ItemVO>();
        stack->dbID = dbid;
        stack->id = id;
        stack->count = count;
        client.container()->find<vexar::PackModel>()->addItem(stack);
    }
    // Opening the pane may raise events of its own, so raised is emptied last and afterwards holds
    // only what the test's taps cause.
    void advanceTab(std::int32_t dbid) {
        openDetail(dbid, vexar::RurudWnd::ADVANCED_PANE);
        ASSERT_TRUE(tab() && tab()->stage());
        raised.clear();
    }
    // Feeds the server's reply 4424 in as if it had arrived. A ret of 0 means the advance was done
    // and another value refuses it; a twin of 0 means no mech was consumed.
    void answer(std::int32_t ret, std::int32_t dbid, std::int32_t plusLv, std::int32_t twin) {
        protocol::Channel2U_AdvancedOrganism reply;
        reply.set_nret(ret);
        reply.set_norgandbid(dbid);
        reply.set_norganpluslv(plusLv);
        reply.set_nmeterialorgan(twin);
        receive(4424, reply);
    }
    // The advances the client sent: (mech, twin) of each.
    std::vector<std::pair<std::int32_t, std::int32_t>> advancesSent() {
        // Frames with other ids are skipped, so unrelated traffic does not disturb a comparison.
        // The tests rely on sent() handing over a frame once: after a call has returned {1, 4},
        // the next returns only later requests.
        std::vector<std::pair<std::int32_t, std::int32_t>> advances;
        for (const auto& frame : sent()) {
            if (frame.id == 4423) {
                protocol::U2Channel_AdvancedOrganism request;
                EXPECT_TRUE(request.ParseFromArray(frame.payload.data(), static_cast<int>(frame.payload.size())));
                advances.emplace_back(request.norgandbid(), request.nmeterialorgan());
            }
        }
        return advances;
    }
};

TEST_F(TabAdvancedTest, TheColumnsShowTheStatsNowAndAfterTheNextAdvance) {
    // Slot 1 wants two of an item the bag lacks, so it reads 0/2 in the short colour. Slot 2 wants
    // five of item 3003 and finds 3 + 4 = 7, so it reads 7/5 in the other colour. The remaining
    // two slots have no material and stay hidden.
    own({{.dbid = 1, .id = 101, .quality = 3, .level = 12}});
    bag(51, 3003, 3);
    bag(52, 3003, 4);
    advanceTab(1);
    const auto mech = mechByDbid(1);
    ASSERT_TRUE(mech->plusNextLvData);
    EXPECT_EQ(text("txtLevel"), "+0");
    EXPECT_EQ(text("txtLevelNew"), "+1");
    // The tab shows whole numbers cut off, not rounded, so the expectation uses the same cast: a
    // value of 149.9 would show as 149.
    EXPECT_EQ(text("txtHp"), std::to_string(static_cast<int>(mech->getHp(player.get()))));
    EXPECT_EQ(text("txtHpNew"), std::to_string(static_cast<int>(mech->getHp(player.get(), mech->plusNextLvData.get()))));
    EXPECT_NE(text("txtHp"), text("txtHpNew")) << "the next advance record's rate";
    // Configuration 101 is a melee mech, so the ranged side has no value to show and gets dashes.
    EXPECT_EQ(text("txtRemoteAttack"), "--");
    EXPECT_EQ(text("txtSiler"), "5000");
    EXPECT_EQ(text("txtInfo"), GlobalString::generateString(GlobalString::ADVANCE_INFO1, 10, 1));
    EXPECT_EQ(text("txtMaterialCount1"), "0/2");
    EXPECT_EQ(colour("txtMaterialCount1"), TabAdvanced::SHORT_COLOUR);
    EXPECT_EQ(text("txtMaterialCount2"), "7/5") << "every stack of the item counts";
    EXPECT_EQ(colour("txtMaterialCount2"), TabAdvanced::ENOUGH_COLOUR);
    EXPECT_FALSE(shown("txtMaterialCount3"));
    EXPECT_FALSE(shown("txtMaterialCount4"));
}

TEST_F(TabAdvancedTest, AtTheLastAdvanceBothColumnsAgreeAndAdvanceSaysSo) {
    // At +5 there is no next record, so plusNextLvData is null. The tab must then fall back on the
    // current record for the right column, show a cost of 0 and hide all four slots.
    own({{.dbid = 1, .id = 101, .quality = 3, .level = 40, .plusLv = 5}});
    advanceTab(1);
    EXPECT_EQ(mechByDbid(1)->plusNextLvData, nullptr);
    EXPECT_EQ(text("txtLevel"), "+5");
    EXPECT_EQ(text("txtLevelNew"), "+5");
    EXPECT_EQ(text("txtHp"), text("txtHpNew"));
    EXPECT_EQ(text("txtSiler"), "0");
    EXPECT_EQ(text("txtInfo"), GlobalString::ADVANCE_INFO2);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_FALSE(shown("txtMaterialCount" + std::to_string(n))) << n;
    }
    // The button still reacts at the last advance: the tap is answered with the same text the tab
    // shows, and no request goes out.
    tapNamed(tab(), "btnadvanced");
    EXPECT_EQ(alerts, (std::vector<std::string>{GlobalString::ADVANCE_INFO2}));
    EXPECT_TRUE(advancesSent().empty());
}

TEST_F(TabAdvancedTest, TheTwinSlotCountsTwinsNotAboveTheMechsAdvance) {
    // Of the five mechs two count for the +2 mech: dbid 2 at +0 and dbid 3 at +2, since an equal
    // advance is allowed. The mech itself, the +3 twin and dbid 5 of another configuration are
    // left out, which gives 2/1.
    own({{.dbid = 1, .id = 101, .quality = 3, .level = 30, .plusLv = 2}, {.dbid = 2, .id = 101, .plusLv = 0},
         {.dbid = 3, .id = 101, .plusLv = 2}, {.dbid = 4, .id = 101, .plusLv = 3}, {.dbid = 5, .id = 102}});
    advanceTab(1);
    EXPECT_EQ(text("txtMaterialCount3"), "0/1");
    EXPECT_EQ(text("txtMaterialCount4"), "2/1") << "the +3 twin is not counted";
    EXPECT_EQ(colour("txtMaterialCount4"), TabAdvanced::ENOUGH_COLOUR);

    tapNamed(tab(), "btnMaterial4");
    // This has to be an ASSERT: had the event not been raised, the any_cast below would throw
    // instead of reporting a failed expectation.
    ASSERT_EQ(raised, (std::vector<std::string>{"SHOW_VIEWMS"}));
    const auto& preview = std::any_cast<const vexar::ViewMSParam&>(lastData["SHOW_VIEWMS"]);
    EXPECT_EQ(preview.btnmiddle, GlobalString::BTNNAME_GET);
    ASSERT_TRUE(preview.target);
    EXPECT_EQ(preview.target->id, 101u);
    EXPECT_EQ(preview.target->dbID, 0u) << "the configuration only";
    // The twin's preview is closed and the recorded events dropped, so that the tap on the item
    // slot is judged alone.
    client.closeWindowsAbove(vexar::cachedWindow<vexar::RurudWnd>());
    raised.clear();
    tapNamed(tab(), "btnMaterial1");
    EXPECT_EQ(raised, (std::vector<std::string>{"SHOW_VIEWITEM"}));
    const auto& material = std::any_cast<const vexar::ViewItemParam&>(lastData["SHOW_VIEWITEM"]);
    EXPECT_EQ(material.btnmiddle, GlobalString::BTNNAME_GET);
    EXPECT_EQ(material.action, vexar::ViewItemParam::Action::Get) << "the caption is only drawn";
}

TEST_F(TabAdvancedTest, TheTwinSlotCountsOnlyTwinsTheAdvanceMayConsume) {
    // Four twins are held, but dbid 2 is locked, 3 stands in the help troop and 4 in the main
    // troop, so only dbid 5 counts. At this advance the twin has slot 2, while at +2 it has slot
    // 4: its place follows the advance record.
    own({{.dbid = 1, .id = 101, .quality = 3, .level = 25, .plusLv = 1}, {.dbid = 2, .id = 101, .locked = true},
         {.dbid = 3, .id = 101}, {.dbid = 4, .id = 101}, {.dbid = 5, .id = 101}});
    field(3, vexar::VexarWithPilotVO::HELP_TROOP, 2);
    field(4, vexar::VexarWithPilotVO::MAIN_TROOP, 4);
    advanceTab(1);
    EXPECT_EQ(text("txtMaterialCount2"), "1/1") << "locked and fielded twins are never consumed";

    // With dbid 5 gone, three twins remain and none may be used. The slot and chooseTwin must
    // apply the same rule, or the slot would show enough while the advance is refused.
    selfModel->removeVexar(5);
    tab()->update();
    EXPECT_EQ(text("txtMaterialCount2"), "0/1");
    EXPECT_EQ(colour("txtMaterialCount2"), TabAdvanced::SHORT_COLOUR);
    EXPECT_EQ(TabAdvancedMediator::chooseTwin(*player, *mechByDbid(1)), nullptr) << "as the advance finds";
}

TEST_F(TabAdvancedTest, BelowLevelThreeEveryButtonAsksForTheLevel) {
    own({{.dbid = 1, .id = 101, .level = 12}});
    // It is the player's level that counts here, not the mech's, which is 12. The gate comes
    // before everything a button does, so even a tap on a material slot raises no preview.
    player->level = 2;
    advanceTab(1);
    for (const char* button : {"btnadvanced", "btnpotential", "btnMaterial1"}) {
        tapNamed(tab(), button);
    }
    const std::string alert = GlobalString::generateString(GlobalString::NEED_PLYAER_LEVEL, 3);
    EXPECT_EQ(alerts, (std::vector<std::string>{alert, alert, alert}));
    EXPECT_TRUE(raised.empty());
}

TEST_F(TabAdvancedTest, TheChecksRunInTheirOrderAndTheFirstFailureAlone) {
    struct Case {
        const char* what;
        std::int32_t level;
        std::int32_t silver;
        std::int32_t held;
        const std::string& alert;
    };
    // Each row passes the checks before the one it is about. The first is short of silver too, yet
    // only the level is reported. In the second 4999 is one below the cost, and in the third
    // exactly 5000 passes, so the single item 3001 of the two needed is what fails.
    const Case cases[] = {
        {"level and silver short", 5, 100, 10, GlobalString::VEX_LEVEL_NOT_ENOUGH},
        {"silver short", 12, 4999, 10, GlobalString::SILVER_NOT_ENOUGH},
        {"one material short", 12, 5000, 1, GlobalString::MATERIAL_NOT_ENOUGH},
    };
    own({{.dbid = 1, .id = 101, .quality = 3, .level = 12}});
    for (const Case& c : cases) {
        mechByDbid(1)->level = c.level;
        player->silver = c.silver;
        // Stacks of one item add up, so without this the tens left from the first two cases would
        // cover the third case's need of two and its alert would never come.
        client.container()->find<vexar::PackModel>()->clearPack();
        bag(61, 3001, c.held);
        bag(62, 3003, 5);
        advanceTab(1);
        tapNamed(tab(), "btnadvanced");
        EXPECT_EQ(alerts, (std::vector<std::string>{c.alert})) << c.what;
        EXPECT_TRUE(advancesSent().empty()) << c.what;
    }
}

TEST_F(TabAdvancedTest, AnAdvanceThatEatsATwinNeedsOneThatIsFreeToGo) {
    // Dbid 6 has the lowest level but is fielded, and dbid 3 is locked. Among the free twins 4 and
    // 5 tie at level 3 and beat dbid 2 at level 5; the tie goes to the one earlier in the list, so
    // 4 is chosen.
    own({{.dbid = 1, .id = 101, .quality = 3, .level = 25, .plusLv = 1}, {.dbid = 2, .id = 101, .level = 5},
         {.dbid = 3, .id = 101, .level = 3, .locked = true}, {.dbid = 4, .id = 101, .level = 3},
         {.dbid = 5, .id = 101, .level = 3}, {.dbid = 6, .id = 101, .level = 1}});
    field(6, vexar::VexarWithPilotVO::HELP_TROOP, 2);
    EXPECT_EQ(TabAdvancedMediator::chooseTwin(*player, *mechByDbid(1)), mechByDbid(4))
        << "lowest level first in the list, never a locked mech or one in a troop";

    // Four of item 3001 cover the item cost, which leaves the twin as the only thing that can
    // decide the outcome.
    bag(71, 3001, 4);
    player->freshtask = 10;
    advanceTab(1);
    tapNamed(tab(), "btnadvanced");
    EXPECT_TRUE(alerts.empty()) << "in the tutorial the request goes at once";
    EXPECT_EQ(advancesSent(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 4}}));

    // Only the locked and the fielded twin remain. No reply was received, so the mech is still at
    // +1 and needs a twin again; the lack of one is reported with the same alert as a missing
    // item.
    for (const std::int32_t dbid : {2, 4, 5}) {
        selfModel->removeVexar(static_cast<std::uint32_t>(dbid));
    }
    tapNamed(tab(), "btnadvanced");
    EXPECT_EQ(alerts, (std::vector<std::string>{GlobalString::MATERIAL_NOT_ENOUGH}));
    EXPECT_TRUE(advancesSent().empty());
}

TEST_F(TabAdvancedTest, OutsideTheTutorialTheAdvanceWaitsForTheConfirmation) {
    // The bag is empty and no other mech is held, so this advance costs neither items nor a twin,
    // and the request carries 0 as its twin.
    own({{.dbid = 1, .id = 103, .quality = 5, .level = 8}});
    advanceTab(1);
    tapNamed(tab(), "btnadvanced");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0], GlobalString::generateString(GlobalString::VEXAR_ADVANCE,
                                                      "<font color='#ff9900'>" + mechByDbid(1)->name + "</font>"));
    EXPECT_TRUE(lastAlertConfirms);
    EXPECT_TRUE(advancesSent().empty());
    // The alert keeps its OK action as a deferred event. Raising that event on the client's
    // dispatcher stands for pressing OK, and only then may the request leave.
    const auto* ok = std::get_if<platform::DeferredEvent>(&lastAlertOk);
    ASSERT_NE(ok, nullptr);
    ok->raiseOn(client.container()->dispatcher());
    EXPECT_EQ(advancesSent(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 0}}));
}

TEST_F(TabAdvancedTest, ADoneAdvanceRaisesTheMechAndRemovesTheTwinWithItsPieces) {
    // The twin is listed before the mech on purpose. Its removal shifts the mech from second of
    // three to first of two, so a window that kept the old index would show the wrong mech.
    own({{.dbid = 2, .id = 101, .level = 2}, {.dbid = 1, .id = 101, .quality = 3, .level = 25, .plusLv = 1},
         {.dbid = 3, .id = 102}});
    field(1, vexar::VexarWithPilotVO::MAIN_TROOP, 4);
    // The piece is linked both ways, from the twin's slot and back through its own vexar, and is
    // also in the player's list. After the answer the back link must be empty while the list still
    // counts the piece, so gear is not lost with the consumed mech.
    const auto piece = std::make_shared<vexar::EquipVO>();
    piece->dbID = 90;
    piece->vexar = mechByDbid(2);
    mechByDbid(2)->vecEquip[0] = piece;
    player->equipVec[vexar::EnumEquip::ALL].push_back(piece);
    openDetail(1);
    EXPECT_EQ(header("txtcount"), "2/3");
    // The power has to be read before the answer is applied, because SHOW_ZHANLIEFFECT carries the
    // old value. That event is expected here because the mech stands in the main troop.
    const std::int32_t oldPower = player->getTroopPower();
    const auto mech = mechByDbid(1);

    answer(0, 1, 2, 2);
    EXPECT_EQ(mech->plusLv, 2);
    ASSERT_TRUE(mech->plusLvData);
    EXPECT_EQ(mech->plusLvData->lv, 2);
    ASSERT_TRUE(mech->plusNextLvData);
    EXPECT_EQ(mech->plusNextLvData->lv, 3);
    EXPECT_EQ(mechByDbid(2), nullptr);
    EXPECT_EQ(piece->vexar.lock(), nullptr);
    ASSERT_EQ(selfModel->lstEquips.length(), 1);
    EXPECT_EQ(raised, (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_VEXAR", "EFFECT_ADVANCE", "NEXT_GUIDE",
                                                "UPDATE_PILOT_LIST", "SHOW_ZHANLIEFFECT " + std::to_string(oldPower)}));
    // The pointer was taken before the answer, so this also proves that the mech was changed in
    // place and not replaced by a new record.
    EXPECT_EQ(window()->currVexar(), mech);
    EXPECT_EQ(header("txtcount"), "1/2") << "the twin stood before the mech";
    EXPECT_EQ(header("txtplus"), "+2");
}

TEST_F(TabAdvancedTest, ADoneAdvanceOfAMechNotHeldChangesNoMechButTheTwinIsGone) {
    own({{.dbid = 1, .id = 101, .quality = 3, .level = 25, .plusLv = 1}, {.dbid = 2, .id = 101}});
    openDetail(1);
    // Dbid 99 is not among the player's mechs, so there is nothing to raise and no mech update,
    // effect or guide step follows. The twin is handled separately, and its removal alone calls
    // for a new list.
    answer(0, 99, 2, 2);
    EXPECT_EQ(mechByDbid(2), nullptr) << "the server consumed it";
    EXPECT_EQ(mechByDbid(1)->plusLv, 1);
    EXPECT_EQ(raised, (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_PILOT_LIST"}));

    // The recorded events are not cleared between the two answers, so the list below holds both:
    // two events from the first and only REMOVE_WAIT from this one.
    answer(0, 99, 2, 0);
    EXPECT_EQ(raised, (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_PILOT_LIST", "REMOVE_WAIT"}))
        << "without a twin nothing changed to redraw";
}

TEST_F(TabAdvancedTest, ARefusedAdvanceChangesNothing) {
    own({{.dbid = 1, .id = 101, .quality = 3, .level = 25, .plusLv = 1}, {.dbid = 2, .id = 101}});
    openDetail(1);
    const auto before = mechByDbid(1)->plusLvData;
    // The reply names a new advance and a twin, but a ret other than 0 means neither may be
    // applied. The wait is still lifted first, since otherwise a refusal would leave the player
    // waiting.
    answer(17, 1, 2, 2);
    EXPECT_EQ(raised, (std::vector<std::string>{"REMOVE_WAIT", "ERROR_CODE 17"}));
    EXPECT_EQ(mechByDbid(1)->plusLv, 1);
    EXPECT_EQ(mechByDbid(1)->plusLvData, before);
    EXPECT_NE(mechByDbid(2), nullptr);
}

TEST_F(TabAdvancedTest, AnAdvanceOutsideTheMainTroopShowsNoPowerChange) {
    // The mech is never fielded, so the events match those of a done advance except for the power
    // effect at the end.
    own({{.dbid = 1, .id = 103, .quality = 5, .level = 8}});
    openDetail(1);
    answer(0, 1, 1, 0);
    EXPECT_EQ(raised, (std::vector<std::string>{"REMOVE_WAIT", "UPDATE_VEXAR", "EFFECT_ADVANCE", "NEXT_GUIDE",
                                                "UPDATE_PILOT_LIST"}));
    EXPECT_EQ(mechByDbid(1)->plusLv, 1);
}

} // namespace
} // namespace mechtest
