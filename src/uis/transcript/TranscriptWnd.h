// The stage map: one chapter of one stage kind, with the chapter's title and story, a map clip
// on which each stage the player has is a button with its name and stars, three tabs for the
// kinds normal, elite and legend, the player's energy with a button to buy more, the hint on how
// the next kind unlocks, and a poster shown the first time a fresh chapter is entered. A stage
// button raises CLICK_BATTLE with its stage's record; a tab chosen by a touch raises CLICK_TAB.
// Cached as "TranscriptWnd"; the chapter clips are kept, one per stage count.
#pragma once

#include "configs/BattleConfig.h"
#include "models/BattleModel.h"
#include "uis/transcript/TranscriptFrameWnd.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace platform {
class MovieClip;
class TabBar;
class TextField;
} // namespace platform

namespace vexar {

class BattleVO;
class IconProxy;
class PlayerVO;

class TranscriptWnd : public TranscriptFrameWnd {
public:
    // The return frames' kind (WithReturnWnd::CLICK_RETURN).
    static constexpr ClickKind<> CLICK_RETURN{"CLICK_RETURN"};
    static constexpr ClickKind<> CLICK_ADD{"CLICK_ADD"};
    static constexpr ClickKind<std::shared_ptr<BattleVO>> CLICK_BATTLE{"CLICK_BATTLE"};
    static constexpr ClickKind<> CLICK_TAB{"CLICK_TAB"};
    // A chapter clip holds at most this many stage buttons.
    static constexpr int MAX_STAGE_BUTTONS = 20;
    // The chapters that have a poster.
    static constexpr std::array<std::int32_t, 5> POSTER_CHAPTERS = {2, 4, 5, 6, 7};

    TranscriptWnd();

    // The table's stage count of each chapter, per kind (index kind - 1).
    void setChapterBattleCount(const std::array<BattleConfig::ChapterCounts, 3>& counts);
    // The selected tab, 0 to 2 (kind - 1).
    std::int32_t getCurrTab() const;
    // Selects the tab without raising CLICK_TAB; an index outside 0 to 2 is logged and ignored.
    void setCurrTab(std::int32_t tab);
    // The tab of the last fill.
    std::int32_t oldTab() const { return m_oldTab; }
    // Redraws the shown chapter of the selected kind from the campaign model's lists.
    void setData(const PlayerVO& player, const std::map<std::int32_t, BattleModel::BattleList>& battles);
    // Plays the reveal of the shown chapter's newest stage.
    void showOpenBattle();
    // Shows the chapter's poster where the edition has one.
    void showPoster(std::int32_t chapterID);
    // The next fill shows the stage's chapter.
    void updateCurrChapter(const BattleVO& stage);
    void updateSelfInfo(const PlayerVO& player);
    // Disposes the kept chapter clips with the window.
    void dispose() override;

    // The chapter shown; 0 until the first fill.
    std::int32_t currChapterID = 0;

    // The chapter clip of the last fill, or null.
    const std::shared_ptr<platform::MovieClip>& chapterClip() const { return m_clip; }
    const std::shared_ptr<platform::TabBar>& tabBar() const { return m_tabBar; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void buildTabs();
    void onTabChange();
    std::shared_ptr<platform::MovieClip> chapterClipFor(std::int32_t stageCount);
    void fillStageMarkers();
    void clearPoster();

    std::array<BattleConfig::ChapterCounts, 3> m_counts{};
    std::int32_t m_oldTab = 0;
    bool m_selectingTab = false;
    // The shown chapter's stages of the selected kind, in list order; the last is the newest.
    std::vector<std::shared_ptr<BattleVO>> m_stages;
    std::map<std::int32_t, std::shared_ptr<platform::MovieClip>> m_clips;
    std::shared_ptr<platform::MovieClip> m_clip;
    std::shared_ptr<IconProxy> m_poster;
    std::shared_ptr<platform::TabBar> m_tabBar;
    std::shared_ptr<platform::TextField> m_chapter;
    std::shared_ptr<platform::TextField> m_info;
    std::shared_ptr<platform::TextField> m_energy;
    std::shared_ptr<platform::TextField> m_unlock;
};

} // namespace vexar
