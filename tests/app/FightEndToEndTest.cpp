// A campaign fight end to end: the desktop edition logged in to the sandbox, the stage entered,
// the sandbox's enemy preview and fight (content/sandbox/game/4112.txt) played back on the grids
// until nothing moves, with the events of the replay in their order, the show over told to the
// server, the fight's gains on the player; the fight screen is drawn off screen mid-fight. A fight
// the server sends without frames ends at once in its result window; a fight whose own unit names
// a mech that has no table row plays through to its victory window.
#include "SandboxClientTest.h"
#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Container.h"
#include "services/ids/BattleIds.h"
#include "services/ids/FightIds.h"
#include "support/Colours.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;

class FightEndToEndTest : public apptest::SandboxClientTest {
protected:
    void listen(platform::Container& container) override {
        for (const std::string name :
             {EnumEventType::REMOVE_WAIT.name(), EnumEventType::REMOVE_FIGHT.name(), EnumEventType::LOADGROUP.name(),
              EnumEventType::SHOW_FIGHT.name(), EnumEventType::SHOW_READY_ANIM.name(),
              EnumEventType::SHOW_BATTLENAME.name(), EnumEventType::SHOW_ONE_ATTACK.name(),
              EnumEventType::START_ATTACK.name(), EnumEventType::SKILL_TRIGGER.name(),
              EnumEventType::FIRE_END.name(), EnumProto::U2CHANEL_NMID_ShowFightOver.name(),
              EnumEventType::NEXT_GUIDE.name(), EnumEventType::SHOW_VIEWUPGRADE.name(),
              EnumEventType::UPDATE_SELFINFO.name()}) {
            container.dispatcher().addEventListener(name, [this](const platform::Event& event) { note(event); });
        }
    }

    void note(const platform::Event& event) {
        if (!recording) {
            return;
        }
        if (const auto* load = event.dataAs<std::shared_ptr<vexar::LoadGroupVO>>(); load && *load) {
            heard.push_back("LOADGROUP " + (*load)->groupName + " > " + (*load)->evtAfterLoading.type());
        } else if (const auto* flag = event.dataAs<bool>(); flag && event.type == EnumEventType::SKILL_TRIGGER.name()) {
            heard.push_back(event.type + (*flag ? " true" : " false"));
        } else {
            heard.push_back(event.type);
        }
    }

    std::size_t countOf(const std::string& name) const { return static_cast<std::size_t>(std::ranges::count(heard, name)); }

    bool recording = false;
    std::vector<std::string> heard;
};

TEST_F(FightEndToEndTest, ACampaignFightPlaysItsStepsInOrderAndEndsWithTheGains) {
    logIn();
    const auto player = client->find<vexar::SelfModel>()->playerVO;
    const std::int32_t silverBefore = player->silver;
    recording = true;
    client->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_EnterBattle, 101);

    // The entry is over and the battle name shows: both troops stand on their grids.
    ASSERT_TRUE(runUntil([this] { return countOf(EnumEventType::SHOW_BATTLENAME.name()) == 1; }))
        << testing::PrintToString(heard);
    const auto picture = screenshot("fight.png");

    ASSERT_TRUE(runUntil([this] { return countOf(EnumEventType::UPDATE_SELFINFO.name()) >= 1 &&
                                          countOf(EnumProto::U2CHANEL_NMID_ShowFightOver.name()) == 1; }))
        << testing::PrintToString(heard);
    const std::vector<std::string> start = {"REMOVE_WAIT",     "REMOVE_FIGHT",    "LOADGROUP fightgroup > SHOW_FIGHT",
                                            "SHOW_FIGHT",      "SHOW_READY_ANIM", "SHOW_BATTLENAME",
                                            "SHOW_ONE_ATTACK"};
    std::vector<std::string> expected = start;
    // The sandbox's six steps over the troop it sends; the second and the sixth use a skill.
    for (int step = 1; step <= 6; ++step) {
        expected.push_back("START_ATTACK");
        if (step == 2 || step == 6) {
            expected.push_back("SKILL_TRIGGER true");
        }
        expected.push_back("SKILL_TRIGGER false");
        expected.push_back("FIRE_END");
        expected.push_back("SHOW_ONE_ATTACK");
    }
    expected.push_back(EnumProto::U2CHANEL_NMID_ShowFightOver.name());
    expected.push_back("NEXT_GUIDE");
    const auto afterGuide = std::ranges::find(heard, std::string("NEXT_GUIDE"));
    ASSERT_NE(afterGuide, heard.end());
    std::vector<std::string> played(heard.begin(), afterGuide + 1);
    // Pushes of the city (the energy, the server's player data) may add their own updates, and
    // the wait window may be taken down more than once.
    std::erase(played, std::string("UPDATE_SELFINFO"));
    played.erase(std::unique(played.begin(), played.end(),
                             [](const std::string& one, const std::string& next) {
                                 return one == "REMOVE_WAIT" && next == one;
                             }),
                 played.end());
    EXPECT_EQ(played, expected);
    const std::vector<std::string> ending(afterGuide + 1, heard.end());
    ASSERT_FALSE(ending.empty());
    EXPECT_EQ(ending.back(), "UPDATE_SELFINFO");
    EXPECT_TRUE(ending.size() == 1 || ending.front() == "SHOW_VIEWUPGRADE") << testing::PrintToString(ending);
    EXPECT_EQ(player->silver, silverBefore + 800) << "the award's silver, added by the end of the fight";
    EXPECT_TRUE(std::ranges::any_of(sandboxLog.lines(), [](const std::string& line) {
        return line.starts_with("game <- 4115");
    })) << "the show over reached the server";

    ASSERT_TRUE(picture);
    EXPECT_GT(picture->colourCount(), 8u);
    EXPECT_GT(testsupport::countNear(*picture, 303, 310, 70, 88, 0xC0392B, 40), 800) << "the own Iron Guard at 2";
    EXPECT_GT(testsupport::countNear(*picture, 587, 310, 70, 88, 0xC0392B, 40), 800) << "the enemy Iron Guard at 2";
    EXPECT_GT(testsupport::countNear(*picture, 183, 310, 70, 88, 0x2874A6, 40), 800) << "the own Falcon at 5";
    EXPECT_GT(testsupport::countNear(*picture, 0, 0, 300, 110, 0x0E1620, 40), 2000) << "the head-up display";
    EXPECT_GT(testsupport::countNear(*picture, 20, 580, 130, 50, 0xC2185B, 30), 3000) << "the skip button, inside the screen";
    EXPECT_GT(testsupport::countNear(*picture, 150, 580, 100, 50, 0x1565C0, 30), 2500) << "the speed button beside it";
}

class EmptyFightEndToEndTest : public FightEndToEndTest {
protected:
    // The sandbox's scripts, with the stage's fight sent without a frame.
    void configureSandbox(vexar::sandbox::SandboxSettings& settings) override {
        useSampleScriptsWith(settings, "game/4112.txt", [](std::string& script) {
            const auto reply = script.find("reply 4113 {");
            ASSERT_NE(reply, std::string::npos);
            const auto frames = script.find("\n  vframes", reply);
            ASSERT_NE(frames, std::string::npos);
            const auto end = script.find("\n}\n", frames);
            ASSERT_NE(end, std::string::npos);
            script.erase(frames, end - frames);
        });
    }
};

TEST_F(EmptyFightEndToEndTest, AFightWithoutFramesEndsInItsResultWindow) {
    logIn();
    recording = true;
    client->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_EnterBattle, 101);
    ASSERT_TRUE(runUntil([this] { return shown("mc_win_en") != nullptr; })) << testing::PrintToString(heard);
    EXPECT_EQ(countOf(EnumEventType::SHOW_READY_ANIM.name()), 0u) << "no entry without units";
    EXPECT_EQ(countOf(EnumEventType::START_ATTACK.name()), 0u);
    EXPECT_EQ(countOf(EnumProto::U2CHANEL_NMID_ShowFightOver.name()), 1u);
    EXPECT_TRUE(std::ranges::any_of(sandboxLog.lines(), [](const std::string& line) {
        return line.starts_with("game <- 4115");
    })) << "the show over reached the server";
}

// The sample player's mech under the unit at 2 names mech 999, which the mech table lacks, so
// that unit has no mech record. In the fight it strikes first and the enemy kills it in the third
// step; the unit at 5 makes the player's later attacks.
class BrokenMechFightEndToEndTest : public FightEndToEndTest {
protected:
    void configureSandbox(vexar::sandbox::SandboxSettings& settings) override {
        useSampleScriptsWith(settings, "game/4102.txt", [](std::string& script) {
            replaceOnce(script, "vorganisms { ndbid: 1 nid: $TALLY.nid1=101 ", "vorganisms { ndbid: 1 nid: $TALLY.nid1=999 ");
        });
        const auto fight = settings.scriptFolder / "game" / "4112.txt";
        std::stringstream read;
        read << std::ifstream(fight).rdbuf();
        std::string script = read.str();
        // The unit at 2 (the fight's first own unit) dies in the first round; the second, at 5, makes
        // its later attacks.
        replaceOnce(script, "ndefenderpos: $TALLY.pos1 nattackstate: 0 ndefencesp: 80 ndamage: 0 nhpleft: 450",
                    "ndefenderpos: $TALLY.pos1 nattackstate: 1 ndefencesp: 80 ndamage: 450 nhpleft: 0");
        replaceOnce(script, "nattackerpos: $TALLY.pos1 nattackskill: 0 nattacksp: 100",
                    "nattackerpos: $TALLY.pos2 nattackskill: 0 nattacksp: 100");
        replaceOnce(script, "nattackerpos: $TALLY.pos1 nattackskill: 1", "nattackerpos: $TALLY.pos2 nattackskill: 1");
        std::ofstream(fight, std::ios::trunc) << script;
    }

    static void replaceOnce(std::string& text, const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
};

TEST_F(BrokenMechFightEndToEndTest, AUnitWithoutAMechRecordPlaysAndDiesAndTheFightEndsInItsVictoryWindow) {
    logIn();
    waitForTheBag();
    const auto player = client->find<vexar::SelfModel>()->playerVO;
    ASSERT_TRUE(player->troopVec1[1]);
    ASSERT_FALSE(player->troopVec1[1]->vexar) << "the unit at 2 has no mech record";
    recording = true;
    client->dispatcher().dispatch(EnumProto::U2CHANEL_NMID_EnterBattle, 101);
    ASSERT_TRUE(runUntil([this] { return shown("mc_win_en") != nullptr; })) << testing::PrintToString(heard);
    EXPECT_EQ(countOf("START_ATTACK"), 6u);
    EXPECT_EQ(countOf("SHOW_ONE_ATTACK"), 7u) << "every step ended, then the fight";
    EXPECT_EQ(countOf(EnumProto::U2CHANEL_NMID_ShowFightOver.name()), 1u);
}

} // namespace
