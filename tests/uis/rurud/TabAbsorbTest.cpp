// Absorbing mechs: the experience the chosen mechs give and the level it brings, the automatic
// filling, the slots and the picker, the confirmation past the player's level, the request, and
// the answer applied to the player's mechs or, refused, changing nothing.
#include "RurudClient.h"

#include "configs/VexarExpConfig.h"
#include "global/GlobalString.h"
#include "mediators/rurud/TabAbsorbMediator.h"
#include "platform/display/MovieClip.h"
#include "protocol/mechgrowth.pb.h"
#include "uis/common/ShowAllMSParam.h"
#include "uis/common/ViewMSParam.h"
#include "uis/rurud/TabAbsorb.h"

namespace mechtest {
namespace {

using vexar::GlobalString;
using vexar::TabAbsorb;
using vexar::TabAbsorbMediator;

// Follows an absorb from choosing materials to the server's answer. Materials come in through the
// picker's event or the automatic button and are held by the tab's mediator, which the tests read
// for the choice while the texts show the preview. A tap on the absorb button either asks first or
// sends a request, which is decoded from the sent frames. The answers are fed in by hand, so a
// test can make one differ from what was chosen. Experience is delivered as a total, while a mech
// keeps only the part above its level's start.
class TabAbsorbTest : public RurudClient {
protected:
    void SetUp() override {
        // Has to come first, since the player and the container used below belong to the started
        // client.
        RurudClient::SetUp();
        // High enough that the question about passing the player's level stays away, except in the
        // test that lowers it.
        player->level = 30;
        client.container()->dispatcher().addEventListener(vexar::EnumEventType::SHOW_ALLMS.name(),
                                                          [this](const platform::Event& event) {
                                                              // SHOW_ALLMS is not among the events the base
                                                              // fixture records, so picker requests are kept here
                                                              // and never appear in raised.
                                                              pickerRequests.push_back(*event.as(vexar::EnumEventType::SHOW_ALLMS));
                                                          });
    }
    std::shared_ptr<TabAbsorb> tab() const { return findTab<TabAbsorb>(); }
    std::shared_ptr<TabAbsorbMediator> mediator() { return client.container()->find<TabAbsorbMediator>(); }
    std::string text(const std::string& name) const {
        return textAt(tab(), vexar::BaseWnd::getResName("spr_absorb") + "." + name);
    }
    const vexar::VexarExpConfig& exps() { return *client.container()->find<vexar::VexarExpConfig>(); }
    // A failed ASSERT in here leaves only this helper; the calling test goes on.
    void absorbTab(std::int32_t dbid) {
        openDetail(dbid, vexar::RurudWnd::ABSORB_PANE);
        ASSERT_TRUE(tab() && tab()->stage());
        raised.clear();
    }
    // A material as the picker hands it over.
    void choose(std::int32_t dbid) {
        client.container()->dispatcher().dispatch(vexar::EnumEventType::ABSORB_UPDATE, mechByDbid(dbid));
        client.runFrame();
    }
    // Keeps the mediator's order, which the tests compare as well as the contents.
    std::vector<std::uint32_t> chosenIds() {
        std::vector<std::uint32_t> ids;
        for (const auto& mech : mediator()->materials()) {
            ids.push_back(mech->dbID);
        }
        return ids;
    }
    // Each entry holds the target first and then its materials, so {1, 2, 3} means that mech 1
    // absorbs 2 and 3. Frames with another id are skipped.
    std::vector<std::vector<std::int32_t>> absorbsSent() {
        std::vector<std::vector<std::int32_t>> absorbs;
        for (const auto& frame : sent()) {
            if (frame.id == 4140) {
                protocol::U2Channel_OrganSuck request;
                // EXPECT and not ASSERT, because a fatal assertion can't be used in a function
                // that returns a value.
                EXPECT_TRUE(request.ParseFromArray(frame.payload.data(), static_cast<int>(frame.payload.size())));
                std::vector<std::int32_t> ids{request.ntargetorgandb()};
                ids.insert(ids.end(), request.vmeterials().begin(), request.vmeterials().end());
                absorbs.push_back(ids);
            }
        }
        return absorbs;
    }
    // A ret of 0 is a done absorb and 9 serves as a refusal. totalExp counts from level 1, so 600
    // at quality 3 is level 3 with 150 on top.
    void answer(std::int32_t ret, std::int32_t target, std::initializer_list<std::int32_t> materials,
                std::int32_t level, std::int32_t totalExp) {
        protocol::Channel2U_OrganSuck reply;
        reply.set_nret(ret);
        reply.set_ntargetorgandb(target);
        for (const std::int32_t material : materials) {
            reply.add_vmeterials(material);
        }
        fill(*reply.mutable_torganism(), {.dbid = target, .level = level, .exp = totalExp});
        receive(4141, reply);
    }

    std::vector<vexar::ShowAllMSParam> pickerRequests;
};

TEST_F(TabAbsorbTest, EachMaterialGivesSixTenthsOfItsExperienceAndItsBaseExperience) {
    own({{.dbid = 1, .id = 101, .quality = 3, .level = 1}, {.dbid = 2, .id = 101, .quality = 1, .level = 2, .exp = 100},
         {.dbid = 3, .id = 101, .quality = 1, .level = 2, .exp = 100}, {.dbid = 4, .id = 104, .quality = 1, .level = 1, .exp = 7}});
    const auto material = mechByDbid(2);
    ASSERT_EQ(material->exp, 0) << "100 in total is the start of level 2 at quality 1";
    // Set by hand so that the sums below don't depend on the sample table's base experience.
    material->baseExp = 50;
    mechByDbid(3)->baseExp = 50;
    // The mech's own exp is 0, yet its full total of 100 counts: 0.6 x 100 is 60, plus 50 base
    // makes 110. That is why gainedExp needs the level table.
    EXPECT_EQ(TabAbsorbMediator::gainedExp({material}, exps()), 110);
    EXPECT_EQ(TabAbsorbMediator::gainedExp({material, mechByDbid(3)}, exps()), 220);
    const auto four = mechByDbid(4);
    EXPECT_EQ(TabAbsorbMediator::gainedExp({four}, exps()), 4 + four->baseExp) << "0.6 x 7 cut to 4";

    absorbTab(1);
    choose(2);
    choose(3);
    EXPECT_EQ(text("txtExp"), GlobalString::generateString(GlobalString::ABSORB_ADD_EXP, 220));
    EXPECT_EQ(text("txtSilver"), GlobalString::generateString(GlobalString::ABSORB_ADD_SILVER, 220));
    EXPECT_EQ(text("txtNewLevel"), "2") << "220 at quality 3: past 150, short of 450";
    // 220 less the 150 that level 2 starts at leaves 70; level 2 spans 450 - 150 = 300.
    EXPECT_EQ(text("txtExpP"), "70/300");
    EXPECT_EQ(text("txtName_1"), material->name);
    // Only two materials are chosen, so the third slot still shows the prompt to add one.
    EXPECT_EQ(text("txtName_3"), GlobalString::ADD_VEXAR);
}

TEST_F(TabAbsorbTest, AutomaticFillingTakesExperienceMechsThenSpareLowQualityMechs) {
    own({{.dbid = 1, .id = 101, .quality = 3}, {.dbid = 2, .id = 101, .quality = 3}, {.dbid = 3, .id = 104, .quality = 2},
         {.dbid = 4, .id = 105, .quality = 4}, {.dbid = 5, .id = 107, .quality = 2}, {.dbid = 6, .id = 104, .quality = 1},
         {.dbid = 7, .id = 106, .quality = 1}, {.dbid = 8, .id = 108, .quality = 1}, {.dbid = 9, .id = 101, .quality = 1}});
    // Both troop places are taken before the button is tapped. Mechs 7 and 9 have the lowest
    // quality, so without their places they would be picked ahead of 5 and 2.
    field(7, vexar::VexarWithPilotVO::HELP_TROOP, 1);
    field(9, vexar::VexarWithPilotVO::MAIN_TROOP, 2);
    absorbTab(1);
    tapNamed(tab(), "auto_add");
    // Experience mechs 6 (quality 1) and 3 (quality 2) lead, followed by spare mechs 5 (quality 2)
    // and 2 (quality 3). Mech 1 is the target and is left out.
    EXPECT_EQ(chosenIds(), (std::vector<std::uint32_t>{6, 3, 5, 2}))
        << "experience mechs by quality, then spare mechs by quality; never quality 4, the silver mech or a member "
           "of the help or the main troop";

    // The new list leaves only qualities 4 and 5 beside the target, so nothing qualifies. The four
    // chosen before must be gone too.
    own({{.dbid = 1, .id = 101, .quality = 3}, {.dbid = 2, .id = 105, .quality = 4}, {.dbid = 3, .id = 103, .quality = 5}});
    absorbTab(1);
    tapNamed(tab(), "auto_add");
    EXPECT_TRUE(chosenIds().empty());
}

TEST_F(TabAbsorbTest, TenMaterialsAtMostAndATapOnAChosenSlotTakesItOut) {
    // Built in a loop, which own() can't take because it wants an initializer list, so the page is
    // filled and delivered by hand below. Twelve candidates stand against ten slots.
    std::vector<Organism> mechs{{.dbid = 1, .id = 101}};
    for (std::int32_t dbid = 2; dbid <= 13; ++dbid) {
        mechs.push_back({.dbid = dbid, .id = 104, .quality = 1});
    }
    protocol::Channel2U_AllOrganism page;
    for (const Organism& mech : mechs) {
        fill(*page.add_vorganisms(), mech);
    }
    page.set_bfinished(1);
    receive(4108, page);
    // own() would put the mechs in the order given. Here only the target is moved to the front,
    // and the others keep their relative order.
    const auto first = std::find_if(player->vexarVec.begin(), player->vexarVec.end(), [](const auto& m) { return m->dbID == 1; });
    std::rotate(player->vexarVec.begin(), first, first + 1);
    absorbTab(1);
    tapNamed(tab(), "auto_add");
    ASSERT_EQ(chosenIds().size(), 10u);
    const auto second = chosenIds()[1];
    // Slot names count from 1, so this is the first material. Its tap removes it and doesn't open
    // the picker.
    tapNamed(tab(), "vexarBtn_1");
    EXPECT_EQ(chosenIds().size(), 9u);
    EXPECT_EQ(chosenIds()[0], second) << "the later materials move up";
    EXPECT_TRUE(pickerRequests.empty());
}

TEST_F(TabAbsorbTest, AnEmptySlotOpensThePickerAndTheChosenMechTakesTheNextPlace) {
    own({{.dbid = 1, .id = 101}, {.dbid = 2, .id = 101}, {.dbid = 3, .id = 102}, {.dbid = 4, .id = 103}, {.dbid = 5, .id = 105}});
    absorbTab(1);
    for (const std::int32_t dbid : {2, 3, 4}) {
        choose(dbid);
    }
    // Slot 8 is tapped although slot 4 is the next free one, to show that the tapped slot doesn't
    // fix the place.
    tapNamed(tab(), "vexarBtn_8");
    ASSERT_EQ(pickerRequests.size(), 1u);
    const auto& request = pickerRequests[0];
    EXPECT_EQ(request.mode, vexar::ShowAllMSParam::Mode::Absorb);
    // The index is passed as text and counts from 0, so slot 8 becomes "7".
    EXPECT_EQ(request.idx, "7");
    EXPECT_EQ(request.btn, GlobalString::BTNNAME_ABSORB);
    EXPECT_EQ(request.absorbVexar, mechByDbid(1));
    ASSERT_TRUE(request.vecVexar);
    EXPECT_EQ(request.vecVexar->size(), 3u) << "the tab's own list";
    choose(5);
    // Mech 5 joins at the end of the list and so appears in slot 4, not in slot 8.
    EXPECT_EQ(chosenIds(), (std::vector<std::uint32_t>{2, 3, 4, 5}));
    EXPECT_EQ(text("txtName_4"), mechByDbid(5)->name);
}

TEST_F(TabAbsorbTest, AnAbsorbPastThePlayersLevelAsksFirstAndNothingChosenSendsNothing) {
    // Mech 2 gives 0.6 x 2500 = 1500 before its base experience. At quality 3, level 3 starts at
    // 450, so the target passes the player's level 2.
    own({{.dbid = 1, .id = 101, .quality = 3, .level = 1}, {.dbid = 2, .id = 103, .quality = 5, .level = 5, .exp = 2500}});
    player->level = 2;
    absorbTab(1);
    // Nothing is chosen yet, so the tap must neither ask nor send.
    tapNamed(tab(), "absorb");
    EXPECT_TRUE(alerts.empty());
    EXPECT_TRUE(absorbsSent().empty());

    choose(2);
    const auto expFull = testsupport::childAs<platform::MovieClip>(tab(), vexar::BaseWnd::getResName("spr_absorb") + ".mc_eff_expfull");
    ASSERT_TRUE(expFull);
    EXPECT_TRUE(expFull->visible()) << "the preview passes level 2";
    tapNamed(tab(), "absorb");
    EXPECT_EQ(alerts, (std::vector<std::string>{GlobalString::EXP_FULL_1}));
    EXPECT_TRUE(lastAlertConfirms);
    // Looked up on the whole stage, because the alert doesn't lie below the tab.
    const auto cancel = onStage("btncancel");
    ASSERT_TRUE(cancel);
    tap(*cancel);
    // Waits for the first alert to go, so that the button found after the next tap belongs to the
    // new one.
    ASSERT_TRUE(client.runUntil([this] { return !onStage("btncancel"); }));
    EXPECT_TRUE(absorbsSent().empty()) << "cancelling sends nothing";
    // The material isn't chosen again: cancelling must have kept the choice for the request below
    // to name mech 2.
    tapNamed(tab(), "absorb");
    ASSERT_TRUE(client.runUntil([this] { return onStage("btnok") != nullptr; }));
    tap(*onStage("btnok"));
    EXPECT_EQ(absorbsSent(), (std::vector<std::vector<std::int32_t>>{{1, 2}}));
}

TEST_F(TabAbsorbTest, AnAbsorbWithinThePlayersLevelGoesAtOnce) {
    own({{.dbid = 1, .id = 101, .quality = 3, .level = 1}, {.dbid = 2, .id = 103, .quality = 5, .level = 5, .exp = 2500},
         {.dbid = 3, .id = 104, .quality = 1}});
    // The player's level is still the 30 from SetUp, far enough above the preview for the request
    // to go without a question.
    absorbTab(1);
    choose(2);
    choose(3);
    tapNamed(tab(), "absorb");
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(absorbsSent(), (std::vector<std::vector<std::int32_t>>{{1, 2, 3}}));
    // No answer has been fed in, so the start is the only event on record.
    EXPECT_EQ(raised, (std::vector<std::string>{"START_ABSORB"}));
}

TEST_F(TabAbsorbTest, ADoneAbsorbRemovesTheAnswersMechsAndKeepsTheTargetShown) {
    own({{.dbid = 1, .id = 101, .quality = 3, .level = 1}, {.dbid = 2, .id = 101}, {.dbid = 3, .id = 102},
         {.dbid = 4, .id = 104, .quality = 1}});
    field(1, vexar::VexarWithPilotVO::MAIN_TROOP, 2);
    absorbTab(1);
    choose(2);
    choose(3);
    // Read before the answer, because the power event carries the old value.
    const std::int32_t oldPower = player->getTroopPower();
    // Mechs 2 and 3 were chosen but the answer names 2 and 4, which shows that the removal follows
    // the answer and not the choice.
    answer(0, 1, {2, 4}, 3, 600);
    const auto target = mechByDbid(1);
    EXPECT_EQ(target->level, 3);
    EXPECT_EQ(target->exp, 150) << "600 past the 450 of level 3 at quality 3";
    // This 450 is the span of level 3, not its start, though the numbers agree: the levels at
    // quality 3 span 150, 300 and 450.
    EXPECT_EQ(target->maxExp, 450);
    EXPECT_EQ(mechByDbid(2), nullptr);
    EXPECT_EQ(mechByDbid(4), nullptr);
    EXPECT_NE(mechByDbid(3), nullptr) << "only the answer's mechs go";
    EXPECT_EQ(raised, (std::vector<std::string>{"ABSORB_SCUSS", "UPDATE_VEXAR_LIST",
                                                "SHOW_ZHANLIEFFECT " + std::to_string(oldPower)}));
    // Mech 3 is still owned, yet it leaves the choice along with the others.
    EXPECT_TRUE(chosenIds().empty());
    EXPECT_EQ(window()->currVexar(), target);
    // With nothing chosen, the preview shows the target's own new level.
    EXPECT_EQ(text("txtNewLevel"), "3");
}

TEST_F(TabAbsorbTest, ARefusedAbsorbKeepsTheMechsAndTheChoice) {
    own({{.dbid = 1, .id = 101, .level = 1}, {.dbid = 2, .id = 101}});
    absorbTab(1);
    choose(2);
    // The refusal carries a material, level 4 and 900 experience, so applying any of it would show
    // in the checks below.
    answer(9, 1, {2}, 4, 900);
    EXPECT_EQ(raised, (std::vector<std::string>{"ERROR_CODE 9"}));
    EXPECT_EQ(mechByDbid(1)->level, 1);
    EXPECT_NE(mechByDbid(2), nullptr);
    EXPECT_EQ(chosenIds(), (std::vector<std::uint32_t>{2}));
}

TEST_F(TabAbsorbTest, TheHeadersExperienceHidesOnTheAbsorbTabOnly) {
    own({{.dbid = 1, .id = 101}});
    const std::string frame = vexar::BaseWnd::getResName("spr_rurud_frame");
    openDetail(1, vexar::RurudWnd::ABSORB_PANE);
    EXPECT_FALSE(shownAt(window(), frame + ".txtExpP"));
    EXPECT_FALSE(shownAt(window(), frame + ".mcPBar"));
    // Same cached window, other tab: the two fields have to be shown again and not stay hidden
    // from the absorb tab.
    openDetail(1, vexar::RurudWnd::MS_PANE);
    EXPECT_TRUE(shownAt(window(), frame + ".txtExpP"));
    EXPECT_TRUE(shownAt(window(), frame + ".mcPBar"));
}

} // namespace
} // namespace mechtest
