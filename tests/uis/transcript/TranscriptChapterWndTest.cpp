// The chapter window in the whole client: the path of a family's chapter boxes with their titles,
// state badges, the guide arrow and the touches they take by the player's stages and level; the
// stage map each chapter leads to; paging between families; and what its opener shows.
#include "CampaignRoadClient.h"

#include "enums/EnumEventType.h"
#include "models/BattleModel.h"
#include "models/vo/BattleChapterVO.h"
#include "models/vo/BattleFamilyVO.h"
#include "models/vo/BattleVO.h"
#include "models/vo/PlayerVO.h"
#include "protocol/battle.pb.h"
#include "platform/container/Container.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "uis/transcript/ChapterGrid.h"
#include "uis/transcript/TranscriptChapterWnd.h"
#include "uis/transcript/TranscriptFamilyWnd.h"
#include "uis/transcript/TranscriptWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

namespace campaignroad {
namespace {

using vexar::EnumEventType;

constexpr const char* LAYOUT = "spr_transcript_chapter_en";

// Opens the chapter window and reads its path by box number. Boxes count from 1 within the family
// shown, while family ids and the model's lists count from 0, so box 3 of family 0 is
// vecChapter[2].
class TranscriptChapterWndTest : public CampaignRoadClient {
protected:
    void openChapters(vexar::ShowBattleChapterParam request = {}) {
        open(platform::DeferredEvent::of(EnumEventType::SHOW_BATTLECHAPTER, request), "TranscriptChapterWnd");
        // The window is taken from the cache after each opening, since the client makes it and the
        // test merely shares it.
        window = vexar::cachedWindow<vexar::TranscriptChapterWnd>();
        ASSERT_TRUE(window);
    }
    std::shared_ptr<platform::MovieClip> path() const { return window->grid()->path(); }
    std::shared_ptr<platform::DisplayObject> inPath(const std::string& name, int k) {
        return part(path(), name + std::to_string(k));
    }
    // The badge's symbol in the box, or "" for none.
    std::string badge(int k) {
        // The badge is found by the start of its name among the box's children, so the result
        // tells both whether there is one and which.
        const auto box = std::dynamic_pointer_cast<platform::Sprite>(inPath("box", k));
        for (const auto& child : box->children()) {
            if (child->name().starts_with("mc_state")) {
                return child->name();
            }
        }
        return "";
    }
    bool arrowIn(int k) {
        // There is one arrow clip for the whole client and a display object has one parent, so its
        // parent tells which box holds it.
        return arrow && arrow->parent() == inPath("box", k).get();
    }
    std::string title(int k) { return textOf(path(), "txtName" + std::to_string(k)); }
    bool touchable(int k) { return inPath("btnchapter", k)->touchable(); }

    // Chapters 1 and 2 passed with three stars on their normal stages, chapter 3 begun.
    void firstChaptersBegun() {
        auto list = normalStagesOfChapters(1, 2);
        // Stage 301 is open but not won, which makes chapter 3 the one to play next.
        list.push_back({301, 1, 0});
        stages(list);
    }

    std::shared_ptr<vexar::TranscriptChapterWnd> window;
    std::shared_ptr<platform::MovieClip> arrow;

    void SetUp() override {
        CampaignRoadClient::SetUp();
        // The arrow comes from the container, which the base set-up has to start first.
        arrow = client.container()->find<platform::MovieClip>("mc_arrow");
    }
};

TEST_F(TranscriptChapterWndTest, ThePathReachesTheLastChapterBegunAndTheChapterAfterItIsReachable) {
    firstChaptersBegun();
    player->level = 12;
    openChapters();

    // With two chapters passed the path stands at frame 9; a third one passed takes it to 14, as
    // the update test below shows.
    EXPECT_EQ(path()->currentFrame(), 9) << "up to the second step";
    EXPECT_EQ(textOf(window, std::string(LAYOUT) + ".txtChapterName"), "Halden Campaign");
    EXPECT_FALSE(part(window, std::string(LAYOUT) + ".btnPrev")->visible()) << "the first family";
    EXPECT_FALSE(part(window, std::string(LAYOUT) + ".btnNext")->visible()) << "its normal stages are not all passed";
    EXPECT_EQ(badge(1), "mc_state2") << "three stars on the normal stages and the elite ones' level";
    EXPECT_EQ(badge(3), "mc_state1");
    EXPECT_TRUE(arrowIn(3)) << "the chapter to play next";
    EXPECT_TRUE(touchable(3));
    // Chapters beyond the one begun stay bare: no title, no badge and no touch, not even the lock
    // that a reachable chapter shows below its level.
    for (int k = 4; k <= 7; ++k) {
        EXPECT_EQ(title(k), "") << k;
        EXPECT_EQ(badge(k), "") << k;
        EXPECT_FALSE(touchable(k)) << k;
    }
}

TEST_F(TranscriptChapterWndTest, BelowItsLevelAReachableChapterNamesTheLevelThatOpensIt) {
    firstChaptersBegun();
    player->level = 4;
    openChapters();

    const std::int32_t needed = battleModel->getBattleFamily()[0]->vecChapter[2]->needLevel_1;
    // The test means something only if the sample table asks for more than level 4 here, so this
    // is checked before the lock is.
    ASSERT_GT(needed, 4);
    EXPECT_EQ(title(3), "Lv" + std::to_string(needed) + " Activate");
    EXPECT_EQ(badge(3), "mc_state_lock");
    EXPECT_FALSE(touchable(3));
    EXPECT_EQ(badge(1), "mc_state1") << "the elite stages need level " << battleModel->getBattleFamily()[0]->vecChapter[0]->needLevel_2;
    // Chapter 3 is locked by its level and does not ask for the arrow, which leaves it in box 2.
    EXPECT_TRUE(arrowIn(2)) << "the last box that asks for the arrow has it";
}

TEST_F(TranscriptChapterWndTest, TheArrowShowsFromLevelFourAndAboveLevelFiveLeavesTheGuidesPlace) {
    stages({{101, 1, 0}});
    player->level = 3;
    openChapters();
    EXPECT_EQ(badge(1), "mc_state1");
    EXPECT_FALSE(arrow->parent()) << "no arrow at level 3";

    // Family 2 is locked: none of its boxes asks for the arrow the guide left elsewhere.
    auto elsewhere = std::make_shared<platform::Sprite>();
    // The arrow is put back in the foreign sprite before each round, so both levels start alike.
    // At 5 it is still there after the opening; at 6 the window has taken it away, and no box of
    // the locked family takes it in.
    for (const std::int32_t level : {5, 6}) {
        elsewhere->addChild(arrow);
        player->level = level;
        openChapters({2, nullptr});
        EXPECT_EQ(arrow->parent() == elsewhere.get(), level == 5) << "taken off before the fill above level 5";
    }
}

TEST_F(TranscriptChapterWndTest, AChapterOpensTheStageMapOnTheKindItsBadgeShows) {
    struct Case {
        std::int32_t level;
        std::int32_t kind;
    };
    firstChaptersBegun();
    // At level 12 chapter 1 wears mc_state2 and leads to kind 2, the elite stages; at level 4 it
    // wears mc_state1 and leads to kind 1, the normal ones.
    for (const Case& with : {Case{12, 2}, Case{4, 1}}) {
        player->level = with.level;
        openChapters();
        tap(*inPath("btnchapter", 1));
        // One request is expected in each round, because opening the window again has emptied the
        // records.
        ASSERT_EQ(mapRequests.size(), 1u) << with.level;
        EXPECT_EQ(raised.front(), "LOADGROUP transcriptgroup > SHOW_TRANSCRIPT");
        EXPECT_EQ(mapRequests[0]->type, with.kind) << with.level;
        EXPECT_EQ(mapRequests[0]->chapterID, 1);
        ASSERT_TRUE(client.runUntil([] {
            const auto map = vexar::cachedWindow<vexar::TranscriptWnd>();
            return map && map->stage() && map->visible();
        }));
        // Kinds count from 1 and tabs from 0, so kind 2 stands on tab 1.
        EXPECT_EQ(vexar::cachedWindow<vexar::TranscriptWnd>()->getCurrTab(), with.kind - 1);
    }
}

TEST_F(TranscriptChapterWndTest, TheKindFollowsTheStarsAndTheNeededLevels) {
    vexar::BattleChapterVO chapter;
    chapter.needLevel_1 = 1;
    chapter.needLevel_2 = 5;
    chapter.needLevel_3 = 8;
    struct Case {
        std::int32_t state, sanxing, level, kind;
    };
    // The needed levels are inclusive. State 1 with sanxing 1 stays at kind 1 on level 4 and
    // reaches 2 on level 5; state 2 with sanxing 2 reaches 3 on level 8. A sanxing below the state
    // holds the kind back even at level 12, kind 3 is the highest, and state 0 still gives kind 1.
    for (const Case& with : {Case{1, 1, 4, 1}, Case{1, 1, 5, 2}, Case{1, 0, 12, 1}, Case{2, 2, 8, 3},
                             Case{2, 1, 12, 2}, Case{3, 3, 12, 3}, Case{0, 0, 1, 1}}) {
        chapter.state = with.state;
        chapter.sanxing = with.sanxing;
        EXPECT_EQ(vexar::ChapterGrid::kindOf(chapter, with.level), with.kind)
            << with.state << " " << with.sanxing << " " << with.level;
    }
}

TEST_F(TranscriptChapterWndTest, TheNextFamilyIsOfferedOnlyOnceTheShownOnesNormalStagesArePassed) {
    // Chapters 1 to 7 make up the first family, so passing their normal stages is what brings out
    // the button to the next.
    stages(normalStagesOfChapters(1, 7));
    openChapters();
    EXPECT_FALSE(part(window, std::string(LAYOUT) + ".btnPrev")->visible());
    const auto next = part(window, std::string(LAYOUT) + ".btnNext");
    ASSERT_TRUE(next->visible());
    tap(*next);
    // Paging changes the family within the same window, so the pointer taken at the opening stays
    // good.
    EXPECT_EQ(window->familyID(), 1);
    EXPECT_EQ(textOf(window, std::string(LAYOUT) + ".txtChapterName"), "Halden Depths");
    EXPECT_TRUE(part(window, std::string(LAYOUT) + ".btnPrev")->visible());
    EXPECT_FALSE(part(window, std::string(LAYOUT) + ".btnNext")->visible());
    // The player's level 12 is too low for this chapter, yet the lock badge shows that it counts
    // as reachable.
    EXPECT_EQ(badge(1), "mc_state_lock") << "family 1 is reachable now, at its first chapter's level";
    tap(*part(window, std::string(LAYOUT) + ".btnPrev"));
    EXPECT_EQ(window->familyID(), 0);
}

TEST_F(TranscriptChapterWndTest, TheFirstChapterOfALockedFamilyCannotBeEntered) {
    firstChaptersBegun();
    // Family 2 comes after a family that is not passed, so its first box stays blank where a
    // reachable one would name its level.
    openChapters({2, nullptr});
    EXPECT_EQ(window->familyID(), 2);
    EXPECT_EQ(title(1), "");
    EXPECT_EQ(badge(1), "");
    EXPECT_FALSE(touchable(1));
}

TEST_F(TranscriptChapterWndTest, AsALinkOfAChainItShowsTheFamilyOfTheStageLastPlayedAndPassesTheChainOn) {
    auto list = normalStagesOfChapters(1, 15);
    stages(list);
    // The request below names family 0, but stage 1501 belongs to chapter 15 in family 2, and with
    // a chain present the stage last played decides.
    battleModel->lastAttackBattleID = 1501;
    // The requests are nested from the inside out: the map's request travels in the chapter
    // window's parameter, which in turn travels in the outer group load.
    auto next = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
    next->init("transcriptgroup",
               platform::DeferredEvent::of(EnumEventType::SHOW_TRANSCRIPT, std::shared_ptr<vexar::GoChapterVO>()));
    auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
    request->init("transcriptgroup",
                  platform::DeferredEvent::of(EnumEventType::SHOW_BATTLECHAPTER, vexar::ShowBattleChapterParam{0, next}));
    // Dispatched here and not through open(), because the wait is for the map at the end of the
    // chain and not for the chapter window on the way.
    client.container()->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
    ASSERT_TRUE(client.runUntil([] {
        const auto map = vexar::cachedWindow<vexar::TranscriptWnd>();
        return map && map->stage() && map->visible();
    })) << "the chain goes on to the stage map";
    EXPECT_EQ(vexar::cachedWindow<vexar::TranscriptChapterWnd>()->familyID(), 2);
}

TEST_F(TranscriptChapterWndTest, ReturningHidesTheWindowOverTheFamiliesAndClosingLeadsToTheCity) {
    firstChaptersBegun();
    // The family window is opened first, so that there is something to come back to beneath the
    // chapters.
    open(platform::DeferredEvent::of(EnumEventType::SHOW_BATTLEFAMILY, std::shared_ptr<vexar::LoadGroupVO>()),
         "TranscriptFamilyWnd");
    openChapters();
    ASSERT_TRUE(arrow->parent());
    tap(*part(window, "btnreturn"));
    EXPECT_FALSE(window->visible());
    // Hiding keeps the window on the stage, so visible() and stage() answer different questions
    // here and both are checked.
    EXPECT_TRUE(window->stage()) << "kept for the next opening";
    EXPECT_FALSE(arrow->parent()) << "the arrow leaves with it";
    EXPECT_TRUE(vexar::cachedWindow<vexar::TranscriptFamilyWnd>()->visible());

    openChapters();
    tap(*part(window, "btnclose"));
    EXPECT_EQ(raised, (std::vector<std::string>{"NEXT_GUIDE", "LOADGROUP citygroup > SHOW_CITY"}));
}

TEST_F(TranscriptChapterWndTest, CampaignUpdatesRefillTheFamilyShownEvenWhileItIsHidden) {
    auto list = normalStagesOfChapters(1, 3);
    // The last normal stage of chapter 3 is set back to open and without stars, so the chapter is
    // one win short of being passed.
    list.back().state = 1;
    list.back().stars = 0;
    stages(list);
    openChapters({0, nullptr});
    EXPECT_EQ(path()->currentFrame(), 9);

    // A won stage, the chapter's last: the award rebuilds the families and tells the windows.
    const auto won = battleModel->getBattleInfoByID(static_cast<std::uint32_t>(list.back().id));
    won->state = 2;
    won->comment = 3;
    // Changing the record does not touch the families already built. They are rebuilt before the
    // event goes out, since the window refills from them when it hears it.
    battleModel->getBattleFamily(true);
    client.container()->dispatcher().dispatch(EnumEventType::UPDATE_BATTLE);
    EXPECT_EQ(path()->currentFrame(), 14) << "up to the third step";
    EXPECT_TRUE(arrowIn(4));

    // A stage opened while the window is hidden.
    tap(*part(window, "btnreturn"));
    // The server's notice that stage 401 is open arrives while the window is hidden; its handling
    // has to reach the window all the same.
    protocol::Channel2U_ActiveBattle opened;
    opened.set_nculbattleid(401);
    opened.add_vactiveids(401);
    receive(4212, opened);
    EXPECT_EQ(badge(4), "mc_state1");
    EXPECT_TRUE(arrowIn(4)) << "placed again by the refill";
}

TEST_F(TranscriptChapterWndTest, QuittingDisposesTheWindowButNotTheSharedArrowInIt) {
    firstChaptersBegun();
    openChapters();
    ASSERT_TRUE(arrowIn(3));
    client.container()->dispatcher().dispatch(EnumEventType::QUIT_GAME, false);
    runFrames();
    // The fixture still holds the window, so an empty cache means that quitting took it out and
    // not that its last owner let go.
    EXPECT_FALSE(vexar::cachedWindow<vexar::TranscriptChapterWnd>());
    EXPECT_FALSE(arrow->parent());
    // A clip that still has its frames was not disposed along with the box that held it.
    EXPECT_GT(arrow->totalFrames(), 1) << "the guide's clip is whole for the next login";
}

} // namespace
} // namespace campaignroad
