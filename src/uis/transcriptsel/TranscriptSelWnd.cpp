/*
 * Shows one stage with its texts, rank, costs, remaining attempts and awards, and turns its
 * buttons into typed clicks. The constructor builds the display parts once; setData() then refills
 * them from a player and a stage, and update() repeats that with the records already held. The
 * buttons share one click listener, and clickHandler() tells them apart by the names given at
 * build time, so a name must change in both places. The stage held at the moment of the click
 * supplies the payload.
 */
#include "uis/transcriptsel/TranscriptSelWnd.h"

#include "common/ClickVO.h"
#include "enums/EnumBattleState.h"
#include "global/GameSession.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "global/WindowEnvironment.h"
#include "models/vo/BattleVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "uis/common/CardParts.h"
#include "uis/common/DesignSize.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/transcriptsel/AwardPicture.h"

#include <algorithm>
#include <string>

namespace vexar {
namespace {

constexpr double kCloseX = 890;
constexpr double kCloseY = 14;
constexpr double kTabX = 120;
constexpr double kTabY = 18;
constexpr double kTabWidth = 240;
constexpr double kPanelX = 612;
constexpr double kPanelY = 300;
constexpr double kPanelWidth = 320;
constexpr double kPanelHeight = 310;
constexpr std::int32_t kBuyX = 20;
constexpr std::int32_t kWipeoutX = 180;
constexpr std::int32_t kFirstButtonRowY = 150;
constexpr std::int32_t kSecondButtonRowY = 220;
constexpr double kAwardX = 24;
constexpr double kAwardY = 420;
constexpr double kAwardStep = 115;
// One more than kAwardStep, so neighbouring award buttons overlap by one unit.
constexpr std::int32_t kAwardButtonSize = 116;
// Just below the 116 high button, so the name is not covered by it.
constexpr double kAwardNameY = 120;

} // namespace

TranscriptSelWnd::TranscriptSelWnd() {
    // The layout must exist before the build methods run, because they create their sprites from
    // it.
    _swf = createSwf(TRANSCRIPT_LAYOUT);
    const auto main = _swf->createSprite(getResName("spr_transcript_sel"));
    addQuiackChild(main);
    const LayoutParts parts(main, "TranscriptSelWnd");
    const SwfHelper& helper = SwfHelper::getInstance();
    m_txtChapter = parts.find<platform::TextField>("txtchapter");
    m_txtBattle = parts.find<platform::TextField>("txtbattle");
    m_txtInfo = parts.find<platform::TextField>("txtinfo");
    m_txtLevel = parts.find<platform::TextField>("txtlevel");
    m_txtEnergy = parts.find<platform::TextField>("txtenergy");
    m_rank = parts.find<platform::MovieClip>("rank");
    if (m_rank) {
        // The clip is used as a set of still pictures; setData() chooses the frame.
        m_rank->stop();
    }
    if (m_txtInfo) {
        m_txtInfo->setAutoScale(false);
        m_txtInfo->setVAlign(platform::VAlign::Top);
    }
    const auto btnAdd = helper.configBtnHandler(main, "btnadd", clickListener());
    // In this mode the stage's story and the button for buying energy are hidden. They stay in
    // place, so setData() can fill the text as usual.
    if (GlobalConfig::g_bForAudit) {
        if (m_txtInfo) {
            m_txtInfo->setVisible(false);
        }
        if (btnAdd) {
            btnAdd->setVisible(false);
        }
    }
    // The shift applies only when the stage width equals the wide width exactly; any other width
    // uses the plain position.
    const bool wide = GameSession::windows().stageWidth == DesignSize::kWideStageWidth;
    const auto close = helper.createCloseBtn(s_commSwf(), 0, 0, clickListener(), this);
    close->setPosition(kCloseX + (wide ? DesignSize::kWideShift : 0), kCloseY);
    buildPanel();
    buildAwardSlots();
    buildTabs();
}

// Builds the action panel. Its children are placed relative to the panel, so moving the panel
// moves the buttons and texts with it.
void TranscriptSelWnd::buildPanel() {
    const SwfHelper& helper = SwfHelper::getInstance();
    const auto panel = std::make_shared<platform::Sprite>();
    panel->setName("panel");
    panel->setPosition(kPanelX, kPanelY);
    addQuiackChild(panel);
    const auto background = s_commSwf().createS9Image("s9_alert_bg");
    background->setSize(kPanelWidth, kPanelHeight);
    background->setTouchable(false);
    panel->addQuiackChild(background);
    const auto info = _swf->createSprite(getResName("spr_transcript_info"));
    panel->addQuiackChild(info);
    const LayoutParts parts(info, "TranscriptSelWnd");
    m_txtCount = parts.find<platform::TextField>("txtcount");
    m_txtCost = parts.find<platform::TextField>("txtcost");
    helper.configBtnHandler(info, "btnstart", clickListener());
    helper.createBlueBtn(s_commSwf(), GlobalString::BTNNAME_BUY, "btnbuy", kBuyX, kFirstButtonRowY, clickListener(),
                         panel.get());
    helper.createBlueBtn(s_commSwf(), GlobalString::BTNNAME_WIPEOUT, "btnwipeout", kWipeoutX, kFirstButtonRowY,
                         clickListener(), panel.get());
    // Created without a caption because the number of rounds depends on the stage; setData()
    // writes it. The pointer is kept for that and for hiding the button.
    m_btnWipeout10 = helper.createBlueBtn(s_commSwf(), "", "btnwipeout10", kWipeoutX, kSecondButtonRowY,
                                          clickListener(), panel.get());
}

// Each slot is a holder with an icon, a name and an invisible button on top. The button takes the
// touches, which is why the icon is made untouchable.
void TranscriptSelWnd::buildAwardSlots() {
    const SwfHelper& helper = SwfHelper::getInstance();
    for (std::size_t i = 0; i < AWARD_SLOTS; ++i) {
        const auto holder = _swf->createSprite("spr_transcript_award");
        holder->setName("award" + std::to_string(i + 1));
        holder->setPosition(kAwardX + kAwardStep * static_cast<double>(i), kAwardY);
        addQuiackChild(holder);
        AwardSlot& slot = m_awards[i];
        slot.holder = holder;
        slot.icon = std::make_shared<IconProxy>();
        slot.icon->setTouchable(false);
        holder->addQuiackChild(slot.icon);
        slot.name = helper.getTextFieldByName(holder, "txtname");
        if (slot.name) {
            slot.name->setY(kAwardNameY);
        }
        // The number at the end of the name is the slot index plus one, and clickHandler() turns
        // it back into the index. It reads a single digit, so this scheme reaches at most nine
        // slots.
        slot.button = helper.createUnvisibleBtn(s_commSwf(), kAwardButtonSize, kAwardButtonSize, 0, 0,
                                                "iconbtn" + std::to_string(i + 1), clickListener(), holder.get());
    }
}

// Makes a normal and a selected sprite for each kind at the same spot, at x 120, 360 and 600;
// fillTabs() shows one of the two. They are untouchable, so here the tabs only indicate the
// stage's kind and cannot switch it.
void TranscriptSelWnd::buildTabs() {
    const std::array<const std::string*, 3> captions{&GlobalString::BTNNAME_NORMAL, &GlobalString::BTNNAME_ELITE,
                                                     &GlobalString::BTNNAME_LEGEND};
    const SwfHelper& helper = SwfHelper::getInstance();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const std::int32_t x = static_cast<std::int32_t>(kTabX + kTabWidth * static_cast<double>(i));
        m_tabNormal[i] = helper.createSprite(s_commSwf(), "spr_tabbtn_normal", x, static_cast<std::int32_t>(kTabY), this);
        m_tabSelected[i] = helper.createSprite(s_commSwf(), "spr_tabbtn_disable", x, static_cast<std::int32_t>(kTabY), this);
        m_tabNormal[i]->setName("tab" + std::to_string(i + 1));
        m_tabSelected[i]->setName("tab" + std::to_string(i + 1) + "selected");
        for (const auto& tab : {m_tabNormal[i], m_tabSelected[i]}) {
            tab->setTouchable(false);
            setText(helper.getTextFieldByName(tab, "txtname"), *captions[i]);
        }
    }
}

void TranscriptSelWnd::setData(std::shared_ptr<PlayerVO> player, std::shared_ptr<BattleVO> stage) {
    // The records are replaced even when one is null. In that case the display keeps its earlier
    // contents, and without a stage clickHandler() raises none of this window's own clicks.
    m_player = std::move(player);
    m_stage = std::move(stage);
    if (!m_player || !m_stage) {
        platform::logWarning("TranscriptSelWnd: filled without a player or a stage");
        return;
    }
    const BattleVO& battle = *m_stage;
    // Stage types count from 1 and tabs from 0, so type 2 selects the middle tab. A type outside 1
    // to 3 leaves all three tabs unselected.
    fillTabs(battle.type - 1);
    setText(m_txtChapter, battle.chapterName);
    setText(m_txtInfo, battle.chapterinfo);
    setText(m_txtBattle, battle.name);
    setText(m_txtLevel, GlobalString::generateString(GlobalString::BATTLE_LEVEL, battle.level));
    setText(m_txtEnergy, std::to_string(m_player->currHP) + "/" + std::to_string(m_player->maxHP));
    setText(m_txtCost, std::to_string(battle.energyCost));
    // Shows what is left, not what was used: 3 fights out of 5 read "2/5".
    setText(m_txtCount, std::to_string(battle.times - battle.fightCount) + "/" + std::to_string(battle.times));
    SwfHelper::getInstance().setCaption(
        *m_btnWipeout10, GlobalString::generateString(GlobalString::BTNNAME_WIPEOUT10, wipeoutRounds(battle)));
    // With no attempts left the round count would be zero or less, so the button is hidden.
    m_btnWipeout10->setVisible(battle.times - battle.fightCount > 0);
    if (m_rank) {
        // An active stage shows frame 0, and any other state uses its comment as the frame. The
        // value is clamped to the clip's frames, so a comment of 5 in a clip of 4 frames shows
        // frame 3. The inner max keeps the upper bound at 0 for a clip without frames, since
        // std::clamp requires the upper bound not to be below the lower.
        const std::int32_t frame = battle.state == EnumBattleState::battlestate_active ? 0 : battle.comment;
        m_rank->gotoAndStop(std::clamp(frame, 0, std::max(0, m_rank->totalFrames() - 1)));
    }
    fillAwards();
}

void TranscriptSelWnd::update() {
    // Redraws after the held records were changed in place. setData() takes its pointers by value,
    // so passing the members themselves is harmless.
    setData(m_player, m_stage);
}

// Limits a multiple sweep to the attempts left. With times 5 and fightCount 3 the result is 2,
// provided MAX_WIPEOUT is at least 2. The caption and the click both use this function, so the
// number shown is the number requested while the stage is unchanged.
std::int32_t TranscriptSelWnd::wipeoutRounds(const BattleVO& stage) {
    return std::min({MAX_WIPEOUT, stage.times, stage.times - stage.fightCount});
}

void TranscriptSelWnd::fillTabs(std::int32_t selected) {
    for (std::size_t i = 0; i < m_tabNormal.size(); ++i) {
        const bool chosen = static_cast<std::int32_t>(i) == selected;
        m_tabNormal[i]->setVisible(!chosen);
        m_tabSelected[i]->setVisible(chosen);
    }
}

void TranscriptSelWnd::fillAwards() {
    const auto& awards = m_stage->awardVec;
    // The award list may be null and then counts as empty. Awards beyond AWARD_SLOTS are not
    // shown.
    const std::size_t count = awards ? awards->size() : 0;
    for (std::size_t i = 0; i < AWARD_SLOTS; ++i) {
        AwardSlot& slot = m_awards[i];
        const bool shown = i < count;
        slot.holder->setVisible(shown);
        slot.icon->setVisible(shown);
        slot.button->setVisible(shown);
        if (slot.name) {
            slot.name->setVisible(shown);
        }
        if (shown) {
            showAward(slot, (*awards)[i]);
        } else {
            // An unused slot drops its picture, so the previous stage's icon cannot reappear when
            // the slot is shown again.
            slot.icon->clear();
        }
    }
}

void TranscriptSelWnd::showAward(AwardSlot& slot, const BattleAward& award) {
    const AwardPicture picture = AwardPicture::of(award);
    setText(slot.name, picture.name);
    picture.showIn(*slot.icon);
}

void TranscriptSelWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    // The base handles every click first, including those this window does not recognise and those
    // made while no stage is set.
    BaseWnd::clickHandler(click);
    if (!m_stage) {
        return;
    }
    const std::string& target = click->targetName;
    if (target == "btnstart") {
        dispatchClick(click, CLICK_START, static_cast<std::int32_t>(m_stage->id));
    } else if (target == "btnwipeout") {
        // The single sweep uses the same click kind as the multiple one, with a round count of 1.
        dispatchClick(click, CLICK_WIPEOUT, AutoFightBattleVO{static_cast<std::int32_t>(m_stage->id), 1});
    } else if (target == "btnwipeout10") {
        dispatchClick(click, CLICK_WIPEOUT,
                      AutoFightBattleVO{static_cast<std::int32_t>(m_stage->id), wipeoutRounds(*m_stage)});
    } else if (target == "btnbuy") {
        dispatchClick(click, CLICK_BUY, m_stage);
    } else if (target == "btnadd") {
        dispatchClick(click, CLICK_BUY_ENERGY);
    } else if (target.starts_with("iconbtn") && target.size() == 8) {
        const auto index = static_cast<std::size_t>(target.back() - '1');
        const auto& awards = m_stage->awardVec;
        // The list is read again at click time, so the index is checked against its present size
        // as well as the slot count.
        if (awards && index < awards->size() && index < AWARD_SLOTS) {
            dispatchClick(click, CLICK_AWARD, (*awards)[index]);
        }
    }
}

} // namespace vexar
