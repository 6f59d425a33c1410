/*
 * Turns one training slot into what a card shows. The constructor finds or adds the display parts
 * once; fill() then makes everything visible again and picks one of three states, and the show
 * functions only take away what that state does not need. The action stored along the way tells
 * the mode bar's handler whether a silver price is on show. Between fillings updateTime()
 * refreshes a running training alone, and detach() cuts the button handlers before the card is
 * reused.
 */
#include "uis/evolution/TrainingItem.h"

#include "global/GlobalConfig.h"
#include "global/GlobalFunction.h"
#include "global/GlobalString.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TrainingModeVO.h"
#include "models/vo/TrainingVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/num/Number.h"
#include "platform/ui/TabBar.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <array>
#include <cmath>
#include <initializer_list>

namespace vexar {
namespace {

constexpr double kBaseRate = 8;
constexpr double kMinutesPerHour = 60;
constexpr double kSecondsPerGold = 180;
constexpr double kModeBarX = 20;
constexpr double kModeBarY = 150;
constexpr double kModeGap = 4;
// The order is the mode index: tab j is built from name j and stands for the slot's modeAt(j). A
// list shorter than MODE_COUNT would still compile and leave null pointers for the constructor to
// turn into strings.
constexpr std::array<const char*, TrainingItem::MODE_COUNT> kModeNames{"low", "middle", "high", "top"};

// Layout parts are optional: one that was not found is a null pointer and is passed over here and
// in write().
void show(const std::shared_ptr<platform::DisplayObject>& object, bool visible) {
    if (object) {
        object->setVisible(visible);
    }
}

void write(const std::shared_ptr<platform::TextField>& field, const std::string& text) {
    if (field) {
        field->setText(text);
    }
}

std::string levelText(std::int32_t level) {
    return (GlobalConfig::g_language == "es" ? "Nvl: " : "Lv: ") + std::to_string(level);
}

} // namespace

// Dividing by 2.0 keeps the half of an odd level. Level 5, 8 hours and rate 0.5 give (8 + 2.5) x 8
// x 60 x 1.5 = 7560, where a whole-number division would give 7200.
std::int32_t TrainingItem::silverPrice(std::int32_t level, std::int32_t hours, double rate) {
    return platform::num::toInt32((kBaseRate + level / 2.0) * hours * kMinutesPerHour * (1 + rate));
}

// Rounding up makes a begun block count in full: 180 seconds cost 1, 181 cost 2, and zero or a
// negative rest costs 0.
std::int32_t TrainingItem::earlyEndPrice(double secondsLeft) {
    return secondsLeft > 0 ? platform::num::toInt32(std::ceil(secondsLeft / kSecondsPerGold)) : 0;
}

TrainingItem::TrainingItem(MySwf& layout, platform::Sprite& grid, std::int32_t place) {
    m_item = platform::child<platform::Sprite>(grid, "item" + std::to_string(place), "TrainingItem");
    // Without the named part the card makes its own empty sprite, so m_item is never null in the
    // other methods.
    if (!m_item) {
        m_item = std::make_shared<platform::Sprite>();
        grid.addQuiackChild(m_item);
    }
    m_item->setTouchable(true);
    m_bg = platform::child<platform::DisplayObject>(m_item, "bg", "TrainingItem");
    m_bg2 = platform::child<platform::DisplayObject>(m_item, "bg2", "TrainingItem");
    m_ms = platform::child<platform::Sprite>(m_item, "ms", "TrainingItem");
    m_lock = platform::child<platform::DisplayObject>(m_item, "lock", "TrainingItem");
    m_txtLock = platform::child<platform::TextField>(m_item, "txtlock", "TrainingItem");
    m_txtMs = platform::child<platform::TextField>(m_item, "txtms", "TrainingItem");
    m_txtTime = platform::child<platform::TextField>(m_item, "txttime", "TrainingItem");
    for (std::int32_t j = 0; j < MODE_COUNT; ++j) {
        m_txtInfo[j] =
            platform::child<platform::TextField>(m_item, "txtinfo" + std::to_string(j + 1), "TrainingItem");
    }
    for (std::int32_t j = 0; j < MODE_COUNT - 1; ++j) {
        m_vip[j] =
            platform::child<platform::MovieClip>(m_item, "vip" + std::to_string(j + 2), "TrainingItem");
    }
    m_gold = platform::child<platform::Sprite>(m_item, "spr_gold", "TrainingItem");
    m_silver = platform::child<platform::Sprite>(m_item, "spr_silver", "TrainingItem");
    // Only the direct children present at this moment are switched off. The function button is one
    // of them and is switched on again below; the mech button and the mode bar are added after the
    // loop and so are not touched by it.
    for (const auto& child : m_item->children()) {
        child->setTouchable(false);
    }
    if (m_ms) {
        m_icon = std::make_shared<IconProxy>();
        m_ms->addQuiackChild(m_icon);
    }
    const SwfHelper& swf = SwfHelper::getInstance();
    m_btnFunc = swf.configBtnHandler(m_item, "btnfunc", {});
    if (m_btnFunc) {
        m_btnFunc->setTouchable(true);
    }
    // The bounds are taken in the card's own coordinates because the invisible button becomes a
    // child of the card, not of the mech picture. Without a picture the button gets an empty
    // rectangle but still exists, so m_btnMs is used without a check elsewhere.
    const auto bounds = m_ms ? m_ms->getBounds(m_item.get()) : platform::Rect{};
    m_btnMs = swf.createUnvisibleBtn(BaseWnd::s_commSwf(), static_cast<std::int32_t>(bounds.width),
                                     static_cast<std::int32_t>(bounds.height), static_cast<std::int32_t>(bounds.x),
                                     static_cast<std::int32_t>(bounds.y), "btnms", {}, m_item.get());
    m_modeBar = std::make_shared<platform::TabBar>();
    for (const char* mode : kModeNames) {
        m_modeBar->addTab({layout.createSprite(BaseWnd::getResName(std::string("spr_normal_train_") + mode)),
                           layout.createSprite(BaseWnd::getResName(std::string("spr_sel_train_") + mode))});
    }
    m_modeBar->setGap(kModeGap);
    m_modeBar->setVertical(true);
    m_modeBar->setPosition(kModeBarX, kModeBarY);
    m_modeBar->change.add([this](platform::TabBar&) { onModeChange(); });
    m_item->addQuiackChild(m_modeBar);
}

// The slot and player are kept for updateTime() and onModeChange(), which run later without
// arguments for them. With no player nothing on the card is redrawn.
void TrainingItem::fill(const std::shared_ptr<TrainingVO>& slot, const std::shared_ptr<PlayerVO>& player,
                        const VipGates& gates, double now, const BaseWnd::ButtonHandler& handler) {
    m_slot = slot;
    m_player = player;
    if (!player) {
        return;
    }
    // The state functions mostly hide parts, so a card last shown as locked must first get all its
    // children back, or its texts and mode bar would stay hidden when it is open.
    for (const auto& child : m_item->children()) {
        child->setVisible(true);
    }
    if (m_btnFunc) {
        // Cards are filled again and again; without the removal every refill would add one more
        // handler and a single tap would be reported several times.
        m_btnFunc->triggered.removeAll();
        m_btnFunc->triggered.add(handler);
    }
    m_btnMs->triggered.removeAll();
    m_btnMs->triggered.add(handler);
    for (std::int32_t j = 0; j < MODE_COUNT; ++j) {
        const auto mode = slot ? slot->modeAt(j) : nullptr;
        write(m_txtInfo[j], mode ? GlobalString::generateString(GlobalString::TRAINING_EFF, mode->time, mode->addExpRate) : "");
    }
    // The VIP level itself is the frame number, so a gate of 3 stops its badge at frame 3.
    const std::array<std::int32_t, MODE_COUNT - 1> badges{gates.middle, gates.high, gates.top};
    for (std::size_t j = 0; j < badges.size(); ++j) {
        if (m_vip[j]) {
            m_vip[j]->gotoAndStop(badges[j]);
        }
    }
    if (!slot || !slot->isUsable()) {
        showLocked(*player);
        return;
    }
    showOpen(*player, gates);
    if (slot->isTraining()) {
        showTraining(now);
    } else {
        showIdle(*player);
    }
}

// The lock and its text stay visible from the reset in fill(). A player of level 25 facing a
// required level of 30 is offered the gold price, and from level 30 on the silver price. A null
// slot counts as required level 0 with a price of 0.
void TrainingItem::showLocked(const PlayerVO& player) {
    for (const auto& object : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{
             m_bg, m_bg2, m_ms, m_txtMs, m_txtTime, m_modeBar, m_btnMs}) {
        show(object, false);
    }
    for (const auto& field : m_txtInfo) {
        show(field, false);
    }
    for (const auto& badge : m_vip) {
        show(badge, false);
    }
    const std::int32_t reqLevel = m_slot ? m_slot->reqLevel : 0;
    write(m_txtLock, GlobalString::generateString(GlobalString::TRAINING_OPENTIPS, reqLevel));
    if (player.level < reqLevel) {
        setAction(Action::GoldUnlock, GlobalString::BTNNAME_GOLDUNLOCK);
        showPrice(true, m_slot ? m_slot->gold : 0);
    } else {
        setAction(Action::Unlock, GlobalString::BTNNAME_UNLOCK);
        showPrice(false, m_slot ? m_slot->silver : 0);
    }
}

void TrainingItem::showOpen(const PlayerVO& player, const VipGates& gates) {
    show(m_lock, false);
    show(m_txtLock, false);
    m_modeBar->setSelectedIndex(0);
    for (const auto& badge : m_vip) {
        show(badge, false);
    }
    // The modes from this one on are closed to the player's VIP level.
    std::int32_t firstClosed = MODE_COUNT;
    // The tests run from the lowest gate up and rely on ascending gates. With gates 1, 3 and 5 a
    // player of VIP level 3 fails only the last test, so firstClosed is 3 and just the fourth mode
    // is marked closed.
    if (player.vipLevel < gates.middle) {
        firstClosed = 1;
    } else if (player.vipLevel < gates.high) {
        firstClosed = 2;
    } else if (player.vipLevel < gates.top) {
        firstClosed = 3;
    }
    // The first mode has no badge, so mode j uses badge j - 1; firstClosed is at least 1, which
    // keeps that index from going negative.
    for (std::int32_t j = firstClosed; j < MODE_COUNT; ++j) {
        show(m_txtInfo[j], false);
        show(m_vip[j - 1], true);
    }
}

void TrainingItem::showIdle(const PlayerVO& player) {
    // showTraining() locks the bar, so a card whose training has ended needs it released here.
    m_modeBar->setTouchable(true);
    write(m_txtMs, GlobalString::SELECT_MS);
    write(m_txtTime, "00:00:00");
    setAction(Action::Start, GlobalString::BTNNAME_STARTTRAINING);
    // showOpen() has just put the selection back to the first tab, so this is the first mode's
    // price; onModeChange() follows later choices.
    const auto mode = m_slot->modeAt(selectedMode());
    showPrice(false, mode ? silverPrice(player.level, mode->time, mode->exAddRate) : 0);
    // The prompt and the zero time written above stand only while no mech is chosen; with one they
    // are overwritten by its level and experience.
    const auto& pair = m_slot->vexarWithPilot;
    if (!pair || !pair->vexar) {
        m_icon->clear();
        return;
    }
    showMech();
    write(m_txtTime, levelText(pair->vexar->level));
    write(m_txtMs, "Exp: " + std::to_string(pair->vexar->exp) + "/" + std::to_string(pair->vexar->maxExp));
}

void TrainingItem::showTraining(double now) {
    const auto& pair = m_slot->vexarWithPilot;
    write(m_txtMs, GlobalString::generateString(GlobalString::MS_TRAINING, pair->vexar ? pair->vexar->name : ""));
    write(m_txtTime, GlobalFunction::getTimeString(platform::num::toInt32(m_slot->endTime - now)));
    // The bar shows the mode the training was started with and is then locked, as that mode can't
    // change while it runs.
    m_modeBar->setSelectedIndex(pair->trainingMode);
    m_modeBar->setTouchable(false);
    setAction(Action::SkipCD, GlobalString::BTNNAME_SKIPCD);
    const auto mode = m_slot->modeAt(pair->trainingMode);
    // This is the mode's own gold figure; the next updateTime() replaces it with the price worked
    // out from the time left.
    showPrice(true, mode ? mode->gold : 0);
    showMech();
}

void TrainingItem::updateTime(double now) {
    if (!m_slot || !m_slot->isTraining()) {
        return;
    }
    // Both times are in seconds: with 600 left the price is 600 / 180 rounded up, which is 4 gold.
    const double left = m_slot->endTime - now;
    write(m_txtTime, GlobalFunction::getTimeString(platform::num::toInt32(left)));
    showPrice(true, earlyEndPrice(left));
}

void TrainingItem::showPrice(bool gold, std::int32_t amount) {
    show(m_gold, gold);
    show(m_silver, !gold);
    // Both figures name their number field "txtnum", so the search has to start from the one being
    // shown.
    if (const auto figure = SwfHelper::getInstance().getChildByName(gold ? m_gold : m_silver, "txtnum")) {
        if (const auto field = std::dynamic_pointer_cast<platform::TextField>(figure)) {
            field->setText(std::to_string(amount));
        }
    }
}

void TrainingItem::setAction(Action action, const std::string& caption) {
    // The action is stored even when the layout has no function button, since onModeChange()
    // depends on it.
    m_action = action;
    if (m_btnFunc) {
        SwfHelper::getInstance().setCaption(*m_btnFunc, caption);
    }
}

void TrainingItem::showMech() {
    const auto& mech = m_slot->vexarWithPilot->vexar;
    if (mech) {
        m_icon->setVexarSmallIcon(*mech);
    }
}

std::int32_t TrainingItem::selectedMode() const {
    // A bar with nothing selected may report a negative index; it counts as the first mode.
    return std::max(0, m_modeBar->selectedIndex());
}

void TrainingItem::onModeChange() {
    // Only an idle card shows a price that depends on the chosen tab. Without this test a tab
    // change could put a silver price over the gold one of a running training.
    if (m_action != Action::Start || !m_slot || !m_player) {
        return;
    }
    const auto mode = m_slot->modeAt(selectedMode());
    showPrice(false, mode ? silverPrice(m_player->level, mode->time, mode->exAddRate) : 0);
}

void TrainingItem::detach() {
    if (m_btnFunc) {
        m_btnFunc->triggered.removeAll();
    }
    m_btnMs->triggered.removeAll();
}

} // namespace vexar
