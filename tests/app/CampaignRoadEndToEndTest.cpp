// The campaign road end to end in one pass: the desktop edition logged in to the sandbox, whose
// stage list after the login (content/sandbox/game/4102.txt) the player walks by taps from the
// city's campaign building through the family, chapter and stage map windows to a stage's window,
// starts its fight, watches it to the victory window and continues, back through the city, the
// families and the chapters to the stage map; each window is drawn off screen on the way.
#include "SandboxClientTest.h"
#include "enums/EnumEventType.h"
#include "enums/EnumGuideStep.h"
#include "global/GlobalVar.h"
#include "models/vo/BattleVO.h"
#include "models/BattleModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "support/Colours.h"
#include "uis/guide/GuideWnd.h"
#include "uis/transcript/TranscriptChapterWnd.h"
#include "uis/transcript/TranscriptWnd.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vexar::EnumEventType;

// The pictures of content/layouts/transcriptui.atlas.json and the chapter backgrounds.
constexpr std::uint32_t FAMILY_BACKDROP = 0x0B1220;
// Each colour stands for one picture in the counts below and must follow any change to that
// picture.
constexpr std::uint32_t HALDEN_PICTURE = 0x7B241C;
constexpr std::uint32_t LOCK_PANEL = 0x17202A;
constexpr std::uint32_t STAR_PANEL = 0x1C2833;
constexpr std::uint32_t HALDEN_SKY = 0x281814;
constexpr std::uint32_t CHAPTER_NODE = 0x2E4053;
constexpr std::uint32_t BADGE_LEGEND = 0x8E44AD;
constexpr std::uint32_t BADGE_NORMAL = 0x27AE60;
constexpr std::uint32_t GUIDE_ARROW = 0xFFD700;
constexpr std::uint32_t MAP_OF_SIX = 0x2C1F3D;
constexpr std::uint32_t STAGE_NODE = 0xA04000;
constexpr std::uint32_t ENERGY_BAND = 0x0E2F44;
// The guide overlay's frame around its hole.
constexpr std::uint32_t GUIDE_HOLE = 0xFFD700;

// Two records are kept: the stages asked for by taps on the map, with their payload, and the names
// of the windows' opening events. The boss guide's fixture inherits both.
class CampaignRoadEndToEndTest : public apptest::SandboxClientTest {
protected:
    void listen(platform::Container& container) override {
        // The listener is registered under this key's own name, so the payload is taken without a
        // check of its type. The pointer inside may still be null, which is why the tests assert
        // asked[0] before reading it.
        container.dispatcher().addEventListener(EnumEventType::SHOW_TRANSCRIPTSEL.name(),
                                                [this](const platform::Event& event) {
                                                    asked.push_back(*event.as(EnumEventType::SHOW_TRANSCRIPTSEL));
                                                });
        // The stage window's event is left out of this list, so opening a stage adds nothing to
        // heard.
        for (const std::string name : {EnumEventType::SHOW_CITY.name(), EnumEventType::SHOW_BATTLEFAMILY.name(),
                                       EnumEventType::SHOW_BATTLECHAPTER.name(),
                                       EnumEventType::SHOW_TRANSCRIPT.name()}) {
            // The name is captured by value, as the loop's variable is gone by the time the event
            // comes.
            container.dispatcher().addEventListener(name,
                                                    [this, name](const platform::Event&) { heard.push_back(name); });
        }
    }
    // Counts with one fixed tolerance of 12, for pictures drawn without a tint over them.
    int near(const apptest::Screenshot& picture, int x, int y, int width, int height, std::uint32_t colour) {
        return testsupport::countNear(picture, x, y, width, height, colour, 12);
    }

    std::vector<std::shared_ptr<vexar::BattleVO>> asked;
    // The openings of the city and the campaign's windows, in order.
    std::vector<std::string> heard;
};

TEST_F(CampaignRoadEndToEndTest, FromTheCityThroughTheMapToAWonFightAndBackToTheMap) {
    logIn();
    ASSERT_TRUE(runUntil([this] { return inCity && shown("btnbattle") != nullptr; }));

    const auto campaign = client->find<vexar::BattleModel>();
    // The number must match the stages that the sandbox's script lists for key 1. Waiting for the
    // full count, and not for the first stage, keeps the walk from starting on a half-filled
    // campaign.
    ASSERT_TRUE(runUntil([&] { return campaign->dictBattleInfo.at(1).size() == 19; }))
        << "the sandbox's stage list after the login";
    tap(shown("btnbattle"));
    ASSERT_TRUE(runUntil([this] { return shown("spr_transcript_family_en") != nullptr; }))
        << "a player of level 12 is shown the families";
    const auto families = screenshot("families.png");
    ASSERT_TRUE(families);
    // The area has 180 x 140 = 25200 pixels, so the picture must fill about four fifths of it.
    EXPECT_GT(near(*families, 40, 80, 180, 140, HALDEN_PICTURE), 20000) << "the first family's picture";
    EXPECT_GT(near(*families, 275, 235, 170, 80, LOCK_PANEL), 8000) << "the second family's lock";
    EXPECT_GT(near(*families, 50, 425, 150, 30, STAR_PANEL), 2000) << "the first family's stars";
    EXPECT_GT(near(*families, 480, 560, 400, 60, FAMILY_BACKDROP), 10000) << "the backdrop";
    // The counterpart of the second family's check: here not one pixel may have the lock's colour.
    EXPECT_EQ(near(*families, 50, 240, 160, 70, LOCK_PANEL), 0) << "no lock on the first";

    tap(shown("btnselect1"));
    ASSERT_TRUE(runUntil([this] { return shown("spr_transcript_chapter_en") != nullptr; }));
    runFor(300);
    const auto chapter = vexar::cachedWindow<vexar::TranscriptChapterWnd>();
    ASSERT_TRUE(chapter);
    // The buttons count from 1 and the family IDs from 0, so btnselect1 leads to family 0.
    EXPECT_EQ(chapter->familyID(), 0);
    const auto chapters = screenshot("chapters.png");
    ASSERT_TRUE(chapters);
    EXPECT_GT(near(*chapters, 200, 100, 300, 60, HALDEN_SKY), 10000) << "the family's background";
    EXPECT_GT(near(*chapters, 70, 180, 80, 80, CHAPTER_NODE), 1500) << "the first chapter's box";
    EXPECT_GT(near(*chapters, 95, 205, 30, 30, BADGE_LEGEND), 300) << "chapter 1 goes on with its legend stage";
    // The middle of the fourth chapter's box across the screen. The division is between integers:
    // 740 / 6 is 123, so the box lies at 110 + 3 * 123 = 479, and the areas below reach 20 and 16
    // pixels to either side.
    const int fourth = 110 + 3 * (740 / 6);
    EXPECT_GT(near(*chapters, fourth - 20, 380, 40, 40, BADGE_NORMAL), 50) << "chapter 4 goes on with its normal stages";
    EXPECT_GT(near(*chapters, fourth - 16, 340, 32, 64, GUIDE_ARROW), 300) << "the arrow at the chapter to play next";

    tap(shown("btnchapter4"));
    ASSERT_TRUE(runUntil([this] { return shown("spr_transcript_en") != nullptr; }));
    runFor(600);
    const auto map = vexar::cachedWindow<vexar::TranscriptWnd>();
    ASSERT_TRUE(map);
    // Chapters count from 1, unlike families: btnchapter4 gives chapter 4.
    EXPECT_EQ(map->currChapterID, 4);
    EXPECT_EQ(map->getCurrTab(), 0);
    const auto stages = screenshot("stagemap.png");
    ASSERT_TRUE(stages);
    EXPECT_GT(near(*stages, 60, 130, 60, 60, MAP_OF_SIX), 2000) << "the map of a chapter of six stages";
    EXPECT_GT(near(*stages, 110, 330, 40, 40, STAGE_NODE), 800) << "the reached stage";
    // A few stray pixels are allowed, but far fewer than the 800 asked of the reached stage in an
    // area of the same size.
    EXPECT_LT(near(*stages, 190, 180, 40, 40, STAGE_NODE), 50) << "the second stage, not reached";
    EXPECT_GT(near(*stages, 665, 575, 40, 30, ENERGY_BAND), 300) << "the energy";

    tap(shown("btnbattle1"));
    // There is no wait here: the event must have been raised by the time tap() returns. Exactly
    // one is expected, so a tap handled twice fails too.
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_TRUE(asked[0]);
    // The first button on chapter 4's map stands for stage 401, so the record must come from the
    // chapter shown and not from the button's number alone.
    EXPECT_EQ(asked[0]->id, 401u) << "the stage's record, not its caption";

    ASSERT_TRUE(runUntil([this] { return shown("spr_transcript_sel_en") != nullptr; })) << "the stage window";
    tap(shown("btnstart"));
    ASSERT_TRUE(runUntil([this] { return shown("mc_win_en") != nullptr && shown("btnright") != nullptr; }))
        << "the fight played to the victory window";
    confirmLevelUp();
    // The log proves that the fight was asked of the sandbox's server and not merely played on the
    // screen.
    EXPECT_TRUE(std::ranges::any_of(sandboxLog.lines(), [](const std::string& line) {
        return line.starts_with("game <- 4112");
    })) << "the stage entered on the game server";

    // The way in has already noted one SHOW_TRANSCRIPT; without the clearing, the count awaited
    // below would be met before the tap did anything.
    heard.clear();
    tap(shown("btnright"));
    // Both are awaited, the event and the picture, as the event may be heard before the map is on
    // the stage.
    ASSERT_TRUE(runUntil([&] {
        return std::ranges::count(heard, EnumEventType::SHOW_TRANSCRIPT.name()) == 1 &&
               shown("spr_transcript_en") != nullptr;
    })) << testing::PrintToString(heard);
    // The lists are compared whole, so a window opened twice or out of turn fails.
    EXPECT_EQ(heard, (std::vector<std::string>{EnumEventType::SHOW_CITY.name(), EnumEventType::SHOW_BATTLEFAMILY.name(),
                                               EnumEventType::SHOW_BATTLECHAPTER.name(),
                                               EnumEventType::SHOW_TRANSCRIPT.name()}))
        << "back through the city, the families and the chapters";
    EXPECT_EQ(shown("mc_win_en"), nullptr) << "the victory window is gone";
    EXPECT_EQ(shown("spr_transcript_sel_en"), nullptr) << "the stage window is not over the map";
    // The window must be the very object seen before the fight, not a new one that happens to show
    // the same chapter.
    EXPECT_EQ(vexar::cachedWindow<vexar::TranscriptWnd>(), map);
    EXPECT_EQ(map->currChapterID, 4) << "the map where the player left it";
}

// The sandbox's scripts with the campaign cut at the first boss: after the login the first
// chapter's six normal stages, the sixth, its boss, open and not yet won.
class CampaignBossGuideEndToEndTest : public CampaignRoadEndToEndTest {
protected:
    // Writes a new stage list over the one the login pushes, so the client itself reaches the boss
    // guide's condition and no model has to be changed by hand.
    void configureSandbox(vexar::sandbox::SandboxSettings& settings) override {
        useSampleScriptsWith(settings, "game/4102.txt", [](std::string& script) {
            std::string list = "push 4110 {\n";
            for (const int stage : {101, 102, 105, 106, 107, 108}) {
                // Five stages get state 2 with comment 3, as won; 108 gets state 1 with comment 0,
                // as open. Stage 101 becomes "vbattleid { nbattleid: 101 ebattlestate: 2 ncomment:
                // 3 }".
                list += "  vbattleid { nbattleid: " + std::to_string(stage) + " ebattlestate: " +
                        (stage == 108 ? "1 ncomment: 0" : "2 ncomment: 3") + " }\n";
            }
            list += "  bfinished: 1\n}\n";
            // The list may be spread over several pushes. All from the start of the first to the
            // end of the last is replaced, along with whatever stands between them; with a single
            // push, both searches find the same place.
            const auto first = script.find("push 4110 ");
            const auto last = script.rfind("push 4110 ");
            ASSERT_NE(first, std::string::npos) << "the login's stage list";
            // The push ends at a brace alone at the start of its line; the indented braces of the
            // stages inside it do not match.
            const auto end = script.find("\n}\n", last);
            ASSERT_NE(end, std::string::npos);
            // The 3 takes in the closing "\n}\n" itself, which the new list brings along.
            script.replace(first, end + 3 - first, list);
        });
    }
    // Read afresh from the model at each call, since the guide moves the step on while the test
    // runs.
    std::int32_t step() const { return client->find<vexar::SelfModel>()->playerVO->freshtask; }
};

TEST_F(CampaignBossGuideEndToEndTest, TheMapAtTheFirstBossShowsTheBossGuideOverItUntilItsLastTap) {
    logIn();
    ASSERT_TRUE(runUntil([this] { return inCity && shown("btnbattle") != nullptr; }));
    const auto campaign = client->find<vexar::BattleModel>();
    ASSERT_TRUE(runUntil([&] { return campaign->dictBattleInfo.at(1).size() == 6; }))
        << "the cut stage list after the login";
    // A precondition: the guide must start from the finished tutorial, or the return to that step
    // at the end would prove nothing.
    ASSERT_EQ(step(), vexar::GlobalVar::g_totalStep) << "the sandbox's player is past the tutorial";

    tap(shown("btnbattle"));
    ASSERT_TRUE(runUntil([this] { return shown("btnselect1") != nullptr; }));
    tap(shown("btnselect1"));
    ASSERT_TRUE(runUntil([this] { return shown("btnchapter1") != nullptr; }));
    tap(shown("btnchapter1"));
    ASSERT_TRUE(runUntil([this] { return shown("spr_transcript_en") != nullptr; }));
    runFor(600);

    const auto guide = vexar::cachedWindow<vexar::GuideWnd>();
    ASSERT_TRUE(guide && guide->stage() && guide->visible()) << "the boss guide over the map";
    EXPECT_EQ(step(), vexar::EnumGuideStep::GUIDE_BOSS);
    // The step from before the guide is kept in oldStep while freshtask runs through the guide's
    // own steps.
    EXPECT_EQ(client->find<vexar::SelfModel>()->oldStep, vexar::GlobalVar::g_totalStep);
    const auto picture = screenshot("bossguide.png");
    ASSERT_TRUE(picture);
    // The area of the frame begins 14 pixels outside the stage's on every side: 490 - 476 = 14 at
    // the left, and 584 - 570 = 14 at the right.
    EXPECT_GT(testsupport::countNear(*picture, 476, 146, 108, 108, GUIDE_HOLE, 16), 600)
        << "the hole's frame around the boss stage";
    // The overlay shifts the stage's colour, so the tolerance is 40 here against the 12 used on
    // the bare map.
    EXPECT_GT(testsupport::countNear(*picture, 490, 160, 80, 80, STAGE_NODE, 40), 3000)
        << "the boss stage inside it, under the frame's tint";

    // The tap has two effects, both checked at once: the stage is asked for as without a guide,
    // and the guide moves on by one step.
    tap(shown("btnbattle6"));
    ASSERT_EQ(asked.size(), 1u) << "the boss stage takes the touch through the hole";
    ASSERT_TRUE(asked[0]);
    EXPECT_EQ(asked[0]->id, 108u);
    EXPECT_EQ(step(), vexar::EnumGuideStep::GUIDE_BOSS + 1) << "the boss guide's last step";
    ASSERT_TRUE(runUntil([this] { return shown("btn") != nullptr; })) << "a tap anywhere ends it";
    tap(shown("btn"));
    // The window is held by the local pointer, so it can still be asked after it has closed.
    EXPECT_FALSE(guide->visible());
    EXPECT_EQ(step(), vexar::GlobalVar::g_totalStep) << "back at the finished tutorial";
    // The whole log since the login is searched, so a step reported at any time in the walk would
    // fail here.
    EXPECT_TRUE(std::ranges::none_of(sandboxLog.lines(), [](const std::string& line) {
        return line.starts_with("game <- 4257");
    })) << "the boss guide's steps are not reported";
}

} // namespace
