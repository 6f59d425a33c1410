// The family window in the whole client: opened as the city opens it for a player of level 4
// and above, each family open or dimmed by the player's stages with its lock text and star
// count, and where its buttons lead.
#include "CampaignRoadClient.h"

#include "enums/EnumEventType.h"
#include "models/BattleModel.h"
#include "models/vo/BattleVO.h"
#include "protocol/battle.pb.h"
#include "platform/display/DisplayObject.h"
#include "uis/transcript/TranscriptChapterWnd.h"
#include "uis/transcript/TranscriptFamilyWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace campaignroad {
namespace {

using vexar::EnumEventType;

constexpr const char* LAYOUT = "spr_transcript_family_en";
// The sample table's stages of all kinds in chapters 1 to 7: six normal and one elite stage each,
// and a legend stage in chapters 1 and 2.
constexpr int HALDEN_STAGES = 51;

// Opens the family window and reads its four boxes. Box numbers count from 1 and family ids from
// 0, so box 2 stands for family 1.
class TranscriptFamilyWndTest : public CampaignRoadClient {
protected:
    void openFamilies() {
        open(platform::DeferredEvent::of(EnumEventType::SHOW_BATTLEFAMILY, std::shared_ptr<vexar::LoadGroupVO>()),
             "TranscriptFamilyWnd");
        window = vexar::cachedWindow<vexar::TranscriptFamilyWnd>();
        ASSERT_TRUE(window);
    }
    std::shared_ptr<platform::DisplayObject> item(const std::string& name, int k) {
        return part(window, std::string(LAYOUT) + "." + name + std::to_string(k));
    }
    // A family is open when its star panel and its button both show. The other signs are checked
    // on the way: the lock must show exactly when the family is closed, and the picture must be at
    // full alpha when open and at half when closed.
    bool isOpen(int k) {
        const bool open = item("sprXin", k)->visible() && item("btnselect", k)->visible();
        EXPECT_EQ(open, !item("sprLock", k)->visible()) << k;
        EXPECT_DOUBLE_EQ(item("imgFamily", k)->alpha(), open ? 1.0 : 0.5) << k;
        return open;
    }
    // The first text counts the stages at three stars and the second all stages of the family;
    // both are compared as shown.
    std::pair<std::string, std::string> stars(int k) {
        const std::string panel = std::string(LAYOUT) + ".sprXin" + std::to_string(k);
        return {textOf(window, panel + ".txtCurrXin"), textOf(window, panel + ".txtTotalXin")};
    }
    std::string lockText(int k) {
        return textOf(window, std::string(LAYOUT) + ".sprLock" + std::to_string(k) + ".txtInfo");
    }

    std::shared_ptr<vexar::TranscriptFamilyWnd> window;
};

TEST_F(TranscriptFamilyWndTest, ANewPlayerHasTheFirstFamilyOpenAndTheOthersNamingTheFamilyToPass) {
    stages({{101, 1, 0}});
    openFamilies();

    EXPECT_TRUE(isOpen(1));
    // The total is seven chapters of seven stages and two legend stages, 7 * 7 + 2 = 51, whatever
    // the player has reached.
    EXPECT_EQ(stars(1), std::make_pair(std::string("0"), std::to_string(HALDEN_STAGES)));
    const char* names[] = {"Halden Campaign", "Halden Depths", "Ostrel Front"};
    for (int k = 2; k <= 4; ++k) {
        EXPECT_FALSE(isOpen(k)) << k;
        // Each lock names the family just before its own, so box 2 asks for the first name and box
        // 4 for the third.
        EXPECT_EQ(lockText(k), std::string("Pass ") + names[k - 2] + " to unlock") << k;
    }
    EXPECT_TRUE(item("imgFamily", 1)->visible());
    EXPECT_FALSE(item("fake", 1)->visible()) << "the neutral pictures are the store review's";
}

TEST_F(TranscriptFamilyWndTest, PassingEveryNormalStageOfAFamilyOpensTheNextOnlyWhateverTheStars) {
    auto passed = normalStagesOfChapters(1, 7);
    // Stage 103 is an elite one. It adds a star count to the first family but is not needed to
    // open the second.
    passed.push_back({103, 2, 3});
    // One passed stage of the second family, at one star: too little to open the third family, and
    // nothing for the count of three-star stages.
    passed.push_back({801, 2, 1});
    stages(std::vector<Stage>(passed));
    openFamilies();

    EXPECT_TRUE(isOpen(1));
    EXPECT_TRUE(isOpen(2));
    EXPECT_FALSE(isOpen(3)) << "family 1's normal stages are not all passed";
    EXPECT_FALSE(isOpen(4));
    // Six normal stages in each of seven chapters give 42, and the elite stage 103 makes 43.
    EXPECT_EQ(stars(1), std::make_pair(std::string("43"), std::to_string(HALDEN_STAGES)))
        << "the stages at three stars among all the family's stages";
    EXPECT_EQ(stars(2).first, "0") << "one star is no three";
}

TEST_F(TranscriptFamilyWndTest, ChoosingAFamilyOpensTheChapterWindowOnIt) {
    stages(normalStagesOfChapters(1, 7));
    openFamilies();

    tap(*item("btnselect", 2));
    EXPECT_EQ(raised.front(), "LOADGROUP transcriptgroup > SHOW_BATTLECHAPTER");
    ASSERT_EQ(chapterRequests.size(), 1u);
    // The button in box 2 sends family id 1, and the request carries no chain, so the window stays
    // on the family chosen.
    EXPECT_EQ(chapterRequests[0].familyID, 1);
    EXPECT_FALSE(chapterRequests[0].chain);
    // The record above shows the request; the window itself appears only after the group has
    // loaded, so frames are run until it stands.
    ASSERT_TRUE(client.runUntil([] {
        const auto chapters = vexar::cachedWindow<vexar::TranscriptChapterWnd>();
        return chapters && chapters->stage();
    }));
    EXPECT_EQ(vexar::cachedWindow<vexar::TranscriptChapterWnd>()->familyID(), 1);
}

TEST_F(TranscriptFamilyWndTest, TheReturnButtonLeadsToTheCityLikeTheCloseButton) {
    stages({{101, 1, 0}});
    for (const char* button : {"btnreturn", "btnclose"}) {
        // Opening again empties the records, so the second button is not credited with what the
        // first one raised.
        openFamilies();
        tap(*part(window, button));
        EXPECT_EQ(raised, (std::vector<std::string>{"NEXT_GUIDE", "LOADGROUP citygroup > SHOW_CITY"})) << button;
    }
}

TEST_F(TranscriptFamilyWndTest, AChainedRequestIsRaisedOnceTheFamiliesStand) {
    stages({{101, 2, 3}, {102, 1, 0}});
    // The chained request is the payload of the family window's own event, and the window raises
    // it after filling its boxes.
    auto next = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
    next->init("transcriptgroup", platform::DeferredEvent::of(EnumEventType::SHOW_BATTLECHAPTER,
                                                              vexar::ShowBattleChapterParam{0, nullptr}));
    // This waits for the family window alone; the wait after it covers the chapter window that the
    // chain brings.
    open(platform::DeferredEvent::of(EnumEventType::SHOW_BATTLEFAMILY, next), "TranscriptFamilyWnd");
    ASSERT_TRUE(client.runUntil([] {
        const auto chapters = vexar::cachedWindow<vexar::TranscriptChapterWnd>();
        return chapters && chapters->stage() && chapters->visible();
    })) << "the chapter window opens over the families";
    EXPECT_TRUE(vexar::cachedWindow<vexar::TranscriptFamilyWnd>()->stage()) << "kept beneath";
}

TEST_F(TranscriptFamilyWndTest, AnOpenedStageRefillsTheFamiliesWhileTheWindowIsCached) {
    auto list = normalStagesOfChapters(1, 7);
    // The last normal stage of chapter 7 is left open, which by itself keeps the second family
    // closed.
    list.back().state = 1;
    list.back().stars = 0;
    stages(list);
    openFamilies();
    EXPECT_FALSE(isOpen(2));

    // The win is written straight into the player's record and raises nothing. The notice about
    // stage 801 is what makes the window fill again, and it then finds stage 708 passed.
    const auto won = battleModel->getBattleInfoByID(708);
    won->state = 2;
    won->comment = 3;
    protocol::Channel2U_ActiveBattle opened;
    opened.set_nculbattleid(801);
    opened.add_vactiveids(801);
    receive(4212, opened);
    EXPECT_TRUE(isOpen(2));
    // All 42 normal stages now stand at three stars, and stage 801 belongs to the next family.
    EXPECT_EQ(stars(1).first, "42");
}

// The store review's edition: the neutral pictures stand in for the families' own.
class TranscriptFamilyWndAuditTest : public TranscriptFamilyWndTest {
protected:
    // Set in the constructor because the test framework runs it before SetUp(), where the client
    // starts with this setting.
    TranscriptFamilyWndAuditTest() { client.audit = true; }
};

TEST_F(TranscriptFamilyWndAuditTest, TheNeutralPicturesShowInPlaceOfTheFamilies) {
    stages({{101, 1, 0}});
    openFamilies();
    for (int k = 1; k <= 4; ++k) {
        EXPECT_FALSE(item("imgFamily", k)->visible()) << k;
        EXPECT_TRUE(item("fake", k)->visible()) << k;
        // The neutral pictures follow the same dimming as the families' own: full for the open
        // first family, half for the three closed ones.
        EXPECT_DOUBLE_EQ(item("fake", k)->alpha(), k == 1 ? 1.0 : 0.5) << k;
    }
}

} // namespace
} // namespace campaignroad
