/*
 * Shows the stages of one chapter for the stage kind chosen on the tab bar. setData picks the list
 * of the current tab, narrows it to currChapterID and puts up a clip chosen by the chapter's stage
 * count; stage buttons then lead back to m_stages by their number. The stage counts must be set
 * before setData, or no clip is shown. showOpenBattle replays the opening of the last stage on the
 * clip that setData left in place, and a poster can cover it all until touched.
 */
#include "uis/transcript/TranscriptWnd.h"

#include "common/ClickVO.h"
#include "enums/EnumBattleState.h"
#include "global/ContentLocation.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "models/vo/BattleVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "platform/log/Log.h"
#include "platform/ui/TabBar.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>
#include <string>

namespace vexar {
namespace {

constexpr double TAB_X = 60;
constexpr double TAB_Y = 66;
// The poster covers the 1136-wide stage from 88 px left of the origin.
constexpr double POSTER_SCALE = 1136.0 / 1024.0;
constexpr double POSTER_X = -88;
constexpr std::string_view STAGE_BUTTON = "btnbattle";

bool hasPosters() {
    const std::string& language = GlobalConfig::g_language;
    return !GlobalConfig::g_bForAudit && language != "en" && language != "de" && language != "es";
}

// showPoster asks hasPosters first, so "res/poster_en/" serves languages other than en, de and es
// that are neither cn_s nor cn_t.
std::string posterFolder() {
    const std::string& language = GlobalConfig::g_language;
    if (language == "cn_s") {
        return "res/poster/";
    }
    return language == "cn_t" ? "res/poster_t/" : "res/poster_en/";
}

// The stage number of a stage button's name ("btnbattle3" is 3); 0 for another name.
std::size_t stageButtonNumber(std::string_view name) {
    if (!name.starts_with(STAGE_BUTTON)) {
        return 0;
    }
    const std::string_view digits = name.substr(STAGE_BUTTON.size());
    // One or two digits and nothing else are accepted, so std::stoi cannot throw or overflow.
    // "btnbattle12" gives 12, while "btnbattle", "btnbattle100" and "btnbattle1a" give 0, which
    // clickHandler takes as no stage.
    if (digits.empty() || digits.size() > 2 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return 0;
    }
    return static_cast<std::size_t>(std::stoi(std::string(digits)));
}

} // namespace

TranscriptWnd::TranscriptWnd() : TranscriptFrameWnd("spr_transcript") {
    const SwfHelper& helper = SwfHelper::getInstance();
    const auto& layout = layoutSprite();
    m_chapter = helper.getTextFieldByName(layout, "txtchapter");
    m_info = helper.getTextFieldByName(layout, "txtinfo", false);
    m_energy = helper.getTextFieldByName(layout, "txtenergy");
    m_unlock = helper.getTextFieldByName(layout, "txtunlock");
    if (m_info) {
        m_info->setVisible(!GlobalConfig::g_bForAudit);
    }
    if (const auto add = helper.configBtnHandler(layout, "btnadd", clickListener())) {
        add->setVisible(!GlobalConfig::g_bForAudit);
    }
    // The layout contains these two buttons, but this window gives them no handler, so they are
    // hidden.
    for (const char* unused : {"btnprev", "btnnext"}) {
        if (const auto button = helper.getChildByName(layout, unused)) {
            button->setVisible(false);
        }
    }
    buildTabs();
    m_poster = std::make_shared<IconProxy>();
    m_poster->setScale(POSTER_SCALE);
    m_poster->setX(POSTER_X);
    // The end of a touch on the poster clears it, which uncovers the stage map again.
    m_poster->addEventListener(platform::TouchEvent::TOUCH, [this](const platform::Event& event) {
        const auto* touches = platform::TouchEvent::from(event);
        if (touches && touches->getTouch(*m_poster, platform::TouchPhase::Ended)) {
            clearPoster();
        }
    });
    // Added last, the poster lies over the tab bar. setData also uses its place in the child list
    // to insert the chapter clip.
    addQuiackChild(m_poster);
}

void TranscriptWnd::buildTabs() {
    m_tabBar = std::make_shared<platform::TabBar>();
    m_tabBar->setPosition(TAB_X, TAB_Y);
    for (const std::string* caption : {&GlobalString::BTNNAME_NORMAL, &GlobalString::BTNNAME_ELITE,
                                       &GlobalString::BTNNAME_LEGEND}) {
        const auto icon = [caption](const char* symbol) {
            auto sprite = s_commSwf().createSprite(symbol);
            if (const auto name = SwfHelper::getInstance().getTextFieldByName(sprite, "txtname")) {
                name->setText(*caption);
            }
            return sprite;
        };
        m_tabBar->addTab({icon("spr_tabbtn_normal"), icon("spr_tabbtn_disable")});
    }
    // The first tab is selected before the listener is added, so building the bar does not call
    // onTabChange.
    m_tabBar->setSelectedIndex(0);
    m_tabBar->change.add([this](platform::TabBar&) { onTabChange(); });
    addQuiackChild(m_tabBar);
}

// Only a touch raises CLICK_TAB: the opener's and the mediator's own choices do not.
void TranscriptWnd::onTabChange() {
    // setCurrTab holds this flag up while it selects a tab.
    if (m_selectingTab) {
        return;
    }
    const auto keepAlive = protect();
    auto& pool = ObjectPool::getPool<ClickVO>();
    // The click is borrowed for the length of the dispatch and then goes back to the pool, so a
    // listener must not keep it.
    const std::shared_ptr<ClickVO> click = pool.borrowObject();
    click->setTarget(m_tabBar);
    dispatchClick(click, CLICK_TAB);
    pool.returnObject(click);
}

// One map per tab, from chapter id to the number of stages in the chapter. setData reads it to
// choose the clip, and nothing is redrawn here.
void TranscriptWnd::setChapterBattleCount(const std::array<BattleConfig::ChapterCounts, 3>& counts) {
    m_counts = counts;
}

std::int32_t TranscriptWnd::getCurrTab() const {
    // A bar with no selection, index -1, counts as the first tab, so the result can index
    // m_counts.
    return std::max(0, m_tabBar->selectedIndex());
}

void TranscriptWnd::setCurrTab(std::int32_t tab) {
    if (tab < 0 || tab >= m_tabBar->numTabs()) {
        platform::logWarning("TranscriptWnd: no tab " + std::to_string(tab));
        return;
    }
    m_selectingTab = true;
    m_tabBar->setSelectedIndex(tab);
    m_selectingTab = false;
}

// Every kept clip leaves the screen first, so when the method returns early for a chapter without
// stages, no stage map of an earlier chapter remains and m_clip is null.
void TranscriptWnd::setData(const PlayerVO& player, const std::map<std::int32_t, BattleModel::BattleList>& battles) {
    for (const auto& [count, clip] : m_clips) {
        clip->removeFromParent();
    }
    m_clip.reset();
    const std::int32_t tab = getCurrTab();
    // The map is keyed by stage kind, which is one more than the tab: tab 0 reads kind 1, tab 2
    // reads kind 3.
    const auto list = battles.find(tab + 1);
    m_stages.clear();
    if (list != battles.end()) {
        // 0 means no chapter has been chosen yet, and the chapter of the list's last stage is
        // taken. Any other id is kept, also across a change of tab.
        if (currChapterID == 0 && !list->second.empty()) {
            currChapterID = list->second.back()->chapterID;
        }
        // The order of the list is kept, because a stage's position here is its button number less
        // one and the last entry is treated as the newest stage.
        std::copy_if(list->second.begin(), list->second.end(), std::back_inserter(m_stages),
                     [this](const auto& stage) { return stage && stage->chapterID == currChapterID; });
    }
    // The energy is updated before the early return below, so it is right even when the chapter
    // has nothing to show.
    updateSelfInfo(player);
    const BattleVO* newest = m_stages.empty() ? nullptr : m_stages.back().get();
    if (m_chapter) {
        m_chapter->setText(newest ? newest->chapterName : "");
    }
    if (m_info) {
        m_info->setText(newest ? newest->chapterinfo : "");
    }
    m_oldTab = tab;
    if (m_unlock) {
        m_unlock->setText(tab == 0 ? GlobalString::TRANSCRIPT_UNLOCK1 : tab == 1 ? GlobalString::TRANSCRIPT_UNLOCK2 : "");
    }
    const auto& counts = m_counts[static_cast<std::size_t>(tab)];
    const auto count = counts.find(currChapterID);
    if (!newest || count == counts.end()) {
        platform::logInfo("TranscriptWnd: chapter " + std::to_string(currChapterID) + " has no stage of kind " +
                          std::to_string(tab + 1) + " to show");
        return;
    }
    m_clip = chapterClipFor(count->second);
    // The frame label follows the number of stages in the list, not the chapter's full count: 3 of
    // 10 stages stop the ten-stage clip at "battle3".
    m_clip->gotoAndStop("battle" + std::to_string(m_stages.size()));
    fillStageMarkers();
    // Taking the poster's index puts the clip directly under the poster and above what was added
    // earlier, such as the tab bar.
    addQuiackChildAt(m_clip, getChildIndex(m_poster.get()));
}

// Clips are made once per stage count and reused, so two chapters with 10 stages share one clip.
// Its frame and markers therefore have to be set again for each chapter, as setData does.
std::shared_ptr<platform::MovieClip> TranscriptWnd::chapterClipFor(std::int32_t stageCount) {
    auto& kept = m_clips[stageCount];
    if (kept) {
        return kept;
    }
    kept = SwfHelper::getInstance().createMovieclip(*_swf, "mc_charpter" + std::to_string(stageCount));
    kept->setTouchable(true);
    // The listener captures a plain pointer: a shared one would let the clip own itself through
    // its own listener and never be freed.
    platform::MovieClip* clip = kept.get();
    kept->addEventListener("stop", [clip](const platform::Event&) { clip->stop(); });
    // A chapter's clip holds one button per stage of the chapter.
    for (int i = 1; i <= std::min(stageCount, MAX_STAGE_BUTTONS); ++i) {
        SwfHelper::getInstance().configBtnHandler(kept, std::string(STAGE_BUTTON) + std::to_string(i), clickListener());
    }
    return kept;
}

// Needs m_clip to be set, and goes by m_stages for names, stars and visible buttons.
void TranscriptWnd::fillStageMarkers() {
    const SwfHelper& helper = SwfHelper::getInstance();
    for (std::size_t i = 1; i <= MAX_STAGE_BUTTONS; ++i) {
        const std::string k = std::to_string(i);
        const auto button = helper.getChildByName(m_clip, std::string(STAGE_BUTTON) + k);
        if (!button) {
            // Buttons are numbered without gaps, so the first missing one ends the clip's row.
            break;
        }
        // With 3 stages in a ten-stage clip, buttons 1 to 3 are visible and 4 to 10 are hidden.
        // Hiding matters because a shared clip may have shown more of them before.
        button->setVisible(i <= m_stages.size());
        if (i > m_stages.size()) {
            continue;
        }
        const BattleVO& stage = *m_stages[i - 1];
        const auto marker = platform::child<platform::MovieClip>(m_clip, "battle" + k, "TranscriptWnd");
        if (!marker) {
            continue;
        }
        marker->gotoAndStop("end");
        if (const auto name = helper.getTextFieldByName(marker, "battlename.txtname")) {
            name->setText(stage.name);
        }
        if (const auto rank = platform::child<platform::MovieClip>(marker, "rank", "TranscriptWnd")) {
            // An active stage shows no stars whatever its comment holds; other states show the
            // comment as the number of stars.
            const std::int32_t stars = stage.state == EnumBattleState::battlestate_active ? 0 : stage.comment;
            // The star count is used as a frame index, so it is held within the clip: with 4
            // frames a comment of 5 goes to frame 3, and a negative one to 0.
            rank->gotoAndStop(std::clamp(stars, 0, rank->totalFrames() - 1));
        }
    }
}

void TranscriptWnd::showOpenBattle() {
    // Without a clip or stages from setData there is nothing to open.
    if (!m_clip || m_stages.empty()) {
        return;
    }
    const std::string k = std::to_string(m_stages.size());
    // This must come before the playback below, since it stops each marker at "end" and would cut
    // short the animation of the newest one.
    fillStageMarkers();
    // A clip without an opening label for this stage goes straight to the still frame that setData
    // would choose.
    if (!m_clip->frameOfLabel("openbattle" + k)) {
        m_clip->gotoAndStop("battle" + k);
        return;
    }
    m_clip->gotoAndPlay("openbattle" + k);
    if (const auto marker = platform::child<platform::MovieClip>(m_clip, "battle" + k, "TranscriptWnd")) {
        // The newest stage's own marker plays from its start together with the clip, while the
        // earlier ones stay at "end".
        marker->gotoAndPlay(0);
    }
}

void TranscriptWnd::showPoster(std::int32_t chapterID) {
    // Where posters are off or the chapter has none, whatever the poster holds is left as it is.
    if (!hasPosters() || std::find(POSTER_CHAPTERS.begin(), POSTER_CHAPTERS.end(), chapterID) == POSTER_CHAPTERS.end()) {
        return;
    }
    const std::string id = std::to_string(chapterID);
    // Under cn_s, a listed chapter 3 would load "res/poster/poster_3.png" with the name "poster3".
    m_poster->setUrl(contentLocation(posterFolder() + "poster_" + id + ".png"), "poster" + id);
}

void TranscriptWnd::clearPoster() {
    m_poster->clear();
}

void TranscriptWnd::updateCurrChapter(const BattleVO& stage) {
    // Takes effect at the next setData, which keeps to this chapter as long as the id is not 0.
    currChapterID = stage.chapterID;
}

void TranscriptWnd::updateSelfInfo(const PlayerVO& player) {
    if (m_energy) {
        // Current and maximum are joined as in "30/60".
        m_energy->setText(std::to_string(player.currHP) + "/" + std::to_string(player.maxHP));
    }
}

void TranscriptWnd::dispose() {
    // At most one kept clip is on the screen and the others are held by the map alone, so they are
    // gone through here before the base class disposes of the window.
    for (auto& [count, clip] : m_clips) {
        clip->removeFromParent(true);
    }
    m_clips.clear();
    m_clip.reset();
    TranscriptFrameWnd::dispose();
}

void TranscriptWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    const std::string& name = click->targetName;
    if (name == "btnreturn") {
        dispatchClick(click, CLICK_RETURN);
    } else if (name == "btnadd") {
        dispatchClick(click, CLICK_ADD);
    } else if (const std::size_t number = stageButtonNumber(name); number >= 1 && number <= m_stages.size()) {
        // Button numbers start at 1, so "btnbattle3" sends m_stages[2]. A number beyond the stages
        // of the last setData raises nothing.
        dispatchClick(click, CLICK_BATTLE, m_stages[number - 1]);
    }
}

} // namespace vexar
