// The campaign's stage window end to end: the desktop edition logged in to the sandbox, the stage
// window opened as the stage map opens it (after "transcriptgroup", with a stage of the sample
// tables), a fight started from it and played to the victory window and back through the city, a
// ten-round sweep filling the sweep result window with ten rows, and a lost fight whose defeat
// window leads back through the city into the campaign; each window is drawn off screen.
#include "SandboxClientTest.h"
#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "models/BattleModel.h"
#include "models/vo/BattleVO.h"
#include "platform/container/Container.h"
#include "support/Colours.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/transcript/ShowBattleChapterParam.h"
#include "uis/transcriptsel/AutoFightResultWnd.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using vexar::EnumEventType;

// The pictures of transcriptselui.atlas.json and fightresultui.atlas.json.
constexpr std::uint32_t STAGE_BACKGROUND = 0x0F1B2B;
// The screenshots recognise each picture by its main colour, so a picture repainted in the atlas
// needs its constant here changed with it.
constexpr std::uint32_t CHAPTER_BANNER = 0x4A235A;
constexpr std::uint32_t STAR = 0xF4D03F;
constexpr std::uint32_t AWARD_FRAME = 0xD4AC0D;
// content/res/equip/equip2001.png, the stage's second award.
constexpr std::uint32_t EQUIPMENT_ICON = 0x154360;
constexpr std::uint32_t START_BUTTON = 0xB03A2E;
constexpr std::uint32_t ROW_BORDER = 0x48A9E6;
constexpr std::uint32_t ROUND_BANNER = 0x7E5109;
constexpr std::uint32_t RESULT_BORDER = 0xF5B041;
constexpr std::uint32_t WIN_BANNER = 0xB7950B;
constexpr std::uint32_t LOSE_BANNER = 0x6E2C00;
constexpr std::uint32_t SHORTCUT_RECRUIT = 0xC0392B;
constexpr std::uint32_t SHORTCUT_EGG = 0xF1C40F;

// The fixture listens beside the client and keeps what it hears, so a test can check the order of
// the loads and windows as well as the last picture. GoogleTest builds a new fixture for each
// test, so both records start empty.
class CampaignEndToEndTest : public apptest::SandboxClientTest {
protected:
    void listen(platform::Container& container) override {
        // One handler serves all five names, since note() tells the events apart by their type and
        // payload.
        for (const std::string name : {EnumEventType::LOADGROUP.name(), EnumEventType::SHOW_CITY.name(),
                                       EnumEventType::SHOW_BATTLEFAMILY.name(), EnumEventType::SHOW_AUTOFIGHT.name(),
                                       EnumEventType::UPDATE_AUTO_BATTLE_AWARD.name()}) {
            container.dispatcher().addEventListener(name, [this](const platform::Event& event) { note(event); });
        }
    }

    void note(const platform::Event& event) {
        // A group load is noted with its group and the event it will raise, as "LOADGROUP
        // citygroup > SHOW_CITY", because the bare type would not tell one load from another. The
        // return keeps it from being noted a second time below.
        if (const auto* load = event.dataAs<std::shared_ptr<vexar::LoadGroupVO>>();
            load && *load && event.type == EnumEventType::LOADGROUP.name()) {
            heard.push_back("LOADGROUP " + (*load)->groupName + " > " + (*load)->evtAfterLoading.type());
            return;
        }
        // The family window's event carries the rest of the way back as its payload. It is written
        // out here, while the event is being handled, and the bare type is still noted after it.
        if (const auto* family = event.as(EnumEventType::SHOW_BATTLEFAMILY); family && *family) {
            familyChain = describe(*family);
        }
        heard.push_back(event.type);
    }

    // The groups and events of a chain, link by link.
    static std::string describe(const std::shared_ptr<vexar::LoadGroupVO>& first) {
        // Follows the payloads: each link's deferred event may itself hold the next link. The walk
        // ends at an event of another kind or at an empty chain. A chapter link followed by a map
        // link gives "transcriptgroup > SHOW_BATTLECHAPTER; transcriptgroup > SHOW_TRANSCRIPT".
        std::string chain;
        auto link = first;
        while (link) {
            chain += link->groupName + " > " + link->evtAfterLoading.type();
            std::shared_ptr<vexar::LoadGroupVO> next;
            // The two events hold the next link differently: the family's payload is the link
            // itself, the chapter's is a parameter with the link in its chain field.
            if (const auto* family = link->evtAfterLoading.as(EnumEventType::SHOW_BATTLEFAMILY)) {
                next = *family;
            } else if (const auto* chapter = link->evtAfterLoading.as(EnumEventType::SHOW_BATTLECHAPTER)) {
                next = chapter->chain;
            }
            link = next;
            // The separator goes in only when another link follows, so the text never ends in ";
            // ".
            if (link) {
                chain += "; ";
            }
        }
        return chain;
    }

    // The stage window for the stage, as the stage map opens it.
    void openStage(std::uint32_t stageID) {
        // The function returns void because the ASSERT macros leave it with a plain return.
        const auto campaign = client->find<vexar::BattleModel>();
        // The stage is polled for, since the model may not yet hold the campaign when logIn()
        // returns; the lookup gives null until it does.
        ASSERT_TRUE(runUntil([&] { return campaign->getBattleInfoByID(stageID) != nullptr; }))
            << "the sandbox's campaign holds stage " << stageID;
        const auto stage = campaign->getBattleInfoByID(stageID);
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        // The stage travels inside the deferred event, which is raised once the group is loaded;
        // the window therefore opens with its pictures at hand.
        request->init("transcriptgroup", platform::DeferredEvent::of(EnumEventType::SHOW_TRANSCRIPTSEL, stage));
        client->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        ASSERT_TRUE(runUntil([this] { return shown("spr_transcript_sel_en") != nullptr; }));
        runFor(300);
    }

    // Looks for the expected names as a subsequence: other events may lie between them, but the
    // order must hold. With A, X, B heard, {A, B} passes and {B, A} fails.
    bool heardInOrder(const std::vector<std::string>& expected) const {
        auto from = heard.begin();
        for (const auto& name : expected) {
            from = std::find(from, heard.end(), name);
            if (from == heard.end()) {
                return false;
            }
            // Steps past the match, so a name expected twice must have been heard twice.
            ++from;
        }
        return true;
    }

    // Taps Confirm on the result window and waits for the campaign's chain to reach the family
    // window's event.
    void confirmAndReturn() {
        // Drops what the login and the opening of the stage left behind, so that only events after
        // the tap can satisfy the order below. familyChain is not cleared: the wait relies on no
        // family event having come before, which holds as openStage() goes straight to the stage
        // window.
        heard.clear();
        tap(shown("btnright"));
        ASSERT_TRUE(runUntil([this] { return !familyChain.empty(); })) << testing::PrintToString(heard);
        EXPECT_TRUE(heardInOrder({"LOADGROUP citygroup > SHOW_CITY", "SHOW_CITY",
                                  "LOADGROUP transcriptgroup > SHOW_BATTLEFAMILY", "SHOW_BATTLEFAMILY"}))
            << testing::PrintToString(heard);
        // The whole text is compared, so an extra, missing or reordered link fails.
        EXPECT_EQ(familyChain, "transcriptgroup > SHOW_BATTLECHAPTER; transcriptgroup > SHOW_TRANSCRIPT")
            << "the chapter window on the last stage's family, then the stage map";
    }

    std::vector<std::string> heard;
    std::string familyChain;
};

TEST_F(CampaignEndToEndTest, AFightFromTheStageWindowEndsInTheVictoryWindowAndLeadsBack) {
    logIn();
    openStage(101);
    const auto stage = screenshot("stage.png");
    ASSERT_TRUE(stage);
    // The area holds 920 x 600 = 552000 pixels; asking for 100000 leaves room for all that is
    // drawn over the backdrop. The last argument of countNear is how far a pixel's colour may be
    // off.
    EXPECT_GT(testsupport::countNear(*stage, 20, 20, 920, 600, STAGE_BACKGROUND, 12), 100000) << "the backdrop";
    EXPECT_GT(testsupport::countNear(*stage, 40, 86, 460, 60, CHAPTER_BANNER, 12), 8000) << "the chapter banner";
    EXPECT_GT(testsupport::countNear(*stage, 520, 154, 160, 50, STAR, 30), 3000) << "three stars";
    // The frames are thin, so 1500 of the area's 73160 pixels are enough.
    EXPECT_GT(testsupport::countNear(*stage, 20, 414, 590, 124, AWARD_FRAME, 30), 1500) << "the award frames";
    EXPECT_GT(testsupport::countNear(*stage, 139, 420, 100, 100, EQUIPMENT_ICON, 10), 3000) << "the equipment's icon";
    EXPECT_GT(testsupport::countNear(*stage, 632, 520, 140, 60, START_BUTTON, 20), 3000) << "the start button";
    EXPECT_GT(stage->colourCount(), 12u);

    tap(shown("btnstart"));
    ASSERT_TRUE(runUntil([this] { return shown("mc_win_en") != nullptr; }));
    confirmLevelUp();
    runFor(2500);
    const auto victory = screenshot("victory.png");
    ASSERT_TRUE(victory);
    EXPECT_GT(testsupport::countNear(*victory, 180, 120, 600, 380, RESULT_BORDER, 20), 6000) << "the result frame";
    EXPECT_GT(testsupport::countNear(*victory, 320, 40, 320, 64, WIN_BANNER, 20), 8000) << "the victory banner";
    EXPECT_GT(testsupport::countNear(*victory, 560, 170, 160, 50, STAR, 30), 3000) << "the award's three stars";
    EXPECT_NE(shown("itembtn1"), nullptr) << "the dropped item";

    confirmAndReturn();
    EXPECT_EQ(shown("mc_win_en"), nullptr) << "the victory window is gone";
}

TEST_F(CampaignEndToEndTest, ATenRoundSweepShowsTenRows) {
    logIn();
    openStage(101);
    tap(shown("btnwipeout10"));
    ASSERT_TRUE(runUntil([this] {
        // The awards are counted from the noted event types, one for each round; the picture and
        // the rows are looked at only after the tenth.
        return std::ranges::count(heard, EnumEventType::UPDATE_AUTO_BATTLE_AWARD.name()) == 10;
    })) << testing::PrintToString(heard);
    const auto results = vexar::cachedWindow<vexar::AutoFightResultWnd>();
    ASSERT_TRUE(results && results->stage());
    ASSERT_EQ(results->rows().size(), 10u);
    // The count starts at zero, so the tenth row holds 9.
    EXPECT_EQ(results->awards().back()->count, 9) << "rounds numbered from the first";
    // The log line shows that the sweep was asked of the sandbox's game server.
    EXPECT_TRUE(std::ranges::any_of(sandboxLog.lines(), [](const std::string& line) {
        return line.starts_with("game <- 4186");
    }));
    runFor(1500);
    const auto sweep = screenshot("sweep.png");
    ASSERT_TRUE(sweep);
    EXPECT_GT(testsupport::countNear(*sweep, 60, 110, 830, 220, ROW_BORDER, 20), 3000) << "the first row's frame";
    EXPECT_GT(testsupport::countNear(*sweep, 80, 120, 310, 50, ROUND_BANNER, 20), 6000) << "its round banner";
}

// A fixture of its own, so that the changed script reaches only the tests of this suite; the
// listening and the way back are inherited.
class CampaignDefeatEndToEndTest : public CampaignEndToEndTest {
protected:
    // The sandbox's scripts, with the stage's fight lost.
    void configureSandbox(vexar::sandbox::SandboxSettings& settings) override {
        useSampleScriptsWith(settings, "game/4112.txt", [](std::string& script) {
            // Only the first match is changed. The check comes before the replacement because
            // std::string::replace throws when given npos as its position.
            const auto won = script.find("nfightret: 0");
            ASSERT_NE(won, std::string::npos);
            // The 12 is the length of "nfightret: 0"; the new text is as long, so the rest of the
            // script keeps its place.
            script.replace(won, 12, "nfightret: 1");
        });
    }
};

TEST_F(CampaignDefeatEndToEndTest, ALostFightEndsInTheDefeatWindowAndLeadsBackThroughTheChapters) {
    logIn();
    openStage(101);
    tap(shown("btnstart"));
    ASSERT_TRUE(runUntil([this] { return shown("mc_lose_en") != nullptr; }));
    confirmLevelUp();
    runFor(1000);
    const auto defeat = screenshot("defeat.png");
    ASSERT_TRUE(defeat);
    // The same area as the victory banner's in the won fight, so the colour alone tells the two
    // results apart.
    EXPECT_GT(testsupport::countNear(*defeat, 320, 40, 320, 64, LOSE_BANNER, 20), 8000) << "the defeat banner";
    EXPECT_GT(testsupport::countNear(*defeat, 240, 160, 96, 96, SHORTCUT_RECRUIT, 20), 3000) << "the first shortcut";
    EXPECT_GT(testsupport::countNear(*defeat, 370, 300, 96, 96, SHORTCUT_EGG, 20), 3000) << "the egg shortcut";
    EXPECT_NE(shown("btnleft"), nullptr) << "Again";

    // The defeat window's btnright must lead along the same chain as the victory window's; btnleft
    // is only checked to be there.
    confirmAndReturn();
    EXPECT_EQ(shown("mc_lose_en"), nullptr) << "the defeat window is gone";
}

} // namespace
