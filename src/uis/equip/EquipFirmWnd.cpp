/*
 * Shows one piece of a player's equipment list and keeps card, name, position and strengthen tab
 * in step with it. setPlayervo must come before setData, which reads the list from the stored
 * player. Opening, swiping and refreshing all go through setData, so the shown kind, index and
 * piece change together. The list is read afresh on these calls, and its size may differ from the
 * last time.
 */
#include "uis/equip/EquipFirmWnd.h"

#include "enums/EnumEquip.h"
#include "global/GlobalString.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/num/Number.h"
#include "uis/common/HorSwipePane.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/SwipeGesture.h"
#include "uis/common/TabClass.h"
#include "uis/equip/EquipShow.h"
#include "uis/equip/TabStrengtn.h"
#include "uis/hangar/TabAllMS.h"

#include <algorithm>

namespace vexar {
namespace {

constexpr double CARDS_X = 60;
constexpr double CARDS_Y = 140;
constexpr std::int32_t CARD_WIDTH = 300;
constexpr double SWIPE_WIDTH = 900;
constexpr double SWIPE_HEIGHT = 500;
constexpr double SWIPE_X = 30;
constexpr double SWIPE_Y = 90;

} // namespace

EquipFirmWnd::EquipFirmWnd() {
    addTab(GlobalString::BTNNAME_STRENGTHEN, TabClass::of<TabStrengtn>());
    _swf = createSwf(TabAllMS::GNAKU_LAYOUT);
    // The touch area is added first and so lies below the frame and cards. Those are set
    // untouchable so that swipes over them can reach it.
    const auto touch = s_commSwf().createImage("img_blank");
    touch->setPosition(SWIPE_X, SWIPE_Y);
    touch->setWidth(SWIPE_WIDTH);
    touch->setHeight(SWIPE_HEIGHT);
    addQuiackChild(touch);
    m_swipe = std::make_unique<SwipeGesture>(touch, [this](std::int32_t direction) { onSwipe(direction); });
    m_frame = _swf->createSprite(getResName("spr_equip_frame"));
    m_frame->setTouchable(false);
    addQuiackChild(m_frame);
    const SwfHelper& swf = SwfHelper::getInstance();
    m_txtName = swf.getTextFieldByName(m_frame, "txtEquipName");
    m_txtGold = swf.getTextFieldByName(m_frame, "txtGold", false);
    m_txtCount = swf.getTextFieldByName(m_frame, "txtcount", false);
    m_cards = std::make_shared<HorSwipePane>(platform::Point{CARDS_X, CARDS_Y}, CARD_WIDTH);
    m_cards->setTouchable(false);
    addQuiackChild(m_cards);
}

// Defined here, where SwipeGesture is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
EquipFirmWnd::~EquipFirmWnd() = default;

std::shared_ptr<TabStrengtn> EquipFirmWnd::strengthenTab() const {
    return _vecTabs.empty() ? nullptr : std::dynamic_pointer_cast<TabStrengtn>(_vecTabs.front());
}

void EquipFirmWnd::setPlayervo(const std::shared_ptr<PlayerVO>& player) {
    m_player = player;
    if (player && m_txtGold) {
        m_txtGold->setText(std::to_string(player->silver));
    }
}

std::size_t EquipFirmWnd::listSize() const {
    // The kind is -1 until a piece has been shown, so the size is 0 then, as it is without a
    // player.
    if (!m_player || m_listKind < 0 || static_cast<std::size_t>(m_listKind) >= EnumEquip::LIST_COUNT) {
        return 0;
    }
    return m_player->equipVec[static_cast<std::size_t>(m_listKind)].size();
}

void EquipFirmWnd::setData(std::int32_t listKind, std::int32_t index, std::int32_t mode) {
    if (!m_player || listKind < 0 || static_cast<std::size_t>(listKind) >= EnumEquip::LIST_COUNT) {
        return;
    }
    const auto& list = m_player->equipVec[static_cast<std::size_t>(listKind)];
    // This test must precede the clamp, whose upper bound would be -1 for an empty list.
    if (list.empty()) {
        return;
    }
    m_listKind = listKind;
    // In a list of four, index 9 becomes 3 and the counter reads "4/4"; a negative index becomes
    // 0.
    m_index = std::clamp(index, 0, static_cast<std::int32_t>(list.size()) - 1);
    m_piece = list[static_cast<std::size_t>(m_index)];
    auto card = std::make_shared<EquipShow>();
    card->setData(*m_piece);
    m_cards->appendItem(card, mode);
    if (m_txtName) {
        m_txtName->setText(m_piece->name);
    }
    if (const auto tab = strengthenTab()) {
        tab->setData(m_piece);
    }
    if (m_txtCount) {
        m_txtCount->setText(std::to_string(m_index + 1) + "/" + std::to_string(list.size()));
    }
}

void EquipFirmWnd::update(const std::shared_ptr<EquipVO>& piece) {
    // Compares pointers, not contents: an equal copy of the piece does not refresh the window.
    if (piece && piece == m_piece) {
        setData(m_listKind, m_index, HorSwipePane::APPEND_IMMEDIATE);
    }
}

void EquipFirmWnd::navicatTo(const std::string& tabId) {
    const auto shown = showTab(tabId);
    // The list may have shrunk since the piece was shown, so the stored index is checked against
    // its present size before the tab is filled.
    if (shown && m_piece && static_cast<std::size_t>(m_index) < listSize()) {
        if (const auto tab = std::dynamic_pointer_cast<TabStrengtn>(_vecTabs[*shown])) {
            tab->setData(m_piece);
        }
    }
}

void EquipFirmWnd::onSwipe(std::int32_t direction) {
    // No step means that the swipe changes nothing. Otherwise the step supplies both the new index
    // and the append mode for the pane.
    if (const auto step = SwipeGesture::step(direction, m_index, static_cast<std::int64_t>(listSize()))) {
        setData(m_listKind, step->index, step->mode);
    }
}

void EquipFirmWnd::dispose() {
    // The gesture's callback holds a plain pointer to this window, so it goes before the parts
    // that onSwipe would use.
    m_swipe.reset();
    if (m_cards) {
        m_cards->dispose();
        m_cards.reset();
    }
    WithReturnTabWnd::dispose();
}

} // namespace vexar
