/*
 * Shows two separate things: the player's own progress, drawn by VipBar from setData, and a
 * browsed level with its privileges, drawn by browse. The previous and next buttons change only
 * the browsed level, using the copy of the table that setData keeps. The total paid has to be set
 * before setData, because the bar is drawn there and nowhere else.
 */
#include "uis/vip/VipWnd.h"

#include "common/ClickVO.h"
#include "models/vo/VipVO.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>

namespace vexar {
namespace {

constexpr double FRAME_X = 30;
constexpr double FRAME_Y = 40;
constexpr int GOLD_X = 660;
constexpr int GOLD_Y = 92;
constexpr int CURRENT_BADGE_X = 90;
constexpr int NEXT_BADGE_X = 560;
constexpr int BADGE_Y = 86;
constexpr int BROWSED_BADGE_X = 420;
constexpr int BROWSED_BADGE_Y = 190;
constexpr int CLOSE_X = 896;
constexpr int CLOSE_Y = 26;
constexpr int CHARGE_X = 820;
constexpr int CHARGE_Y = 80;

// Each piece of the privileges cut at "/" on a line of its own.
std::string privilegeLines(const std::string& tips) {
    std::string lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t cut = tips.find('/', start);
        // When no "/" is left, cut is npos and the count takes the rest of the text. "a/b" gives
        // two lines, "a/" gives "a" and an empty line, and an empty text gives one empty line.
        lines += tips.substr(start, cut == std::string::npos ? cut : cut - start);
        lines += '\n';
        if (cut == std::string::npos) {
            return lines;
        }
        start = cut + 1;
    }
}

} // namespace

VipWnd::VipWnd() {
    _swf = createSwf(LAYOUT);
    const auto frame = _swf->createSprite(getResName("spr_vip"));
    frame->setPosition(FRAME_X, FRAME_Y);
    addQuiackChild(frame);
    const auto& helper = SwfHelper::getInstance();
    m_bar.txtMoney = helper.getTextFieldByName(frame, "txtmoney");
    m_txtInfo = helper.getTextFieldByName(frame, "txtinfo", false);
    m_bar.prog = platform::child(frame, "prog", "VipWnd");
    if (m_bar.prog) {
        m_bar.progWidth = m_bar.prog->width();
    }
    m_btnPrev = addButton(frame, "btnprev");
    m_btnNext = addButton(frame, "btnnext");
    m_bar.gold = helper.createMoney(s_commSwf(), 0, true, GOLD_X, GOLD_Y, this);
    m_bar.current = helper.createMovieclip(s_commSwf(), "mc_vip", CURRENT_BADGE_X, BADGE_Y, this);
    m_bar.next = helper.createMovieclip(s_commSwf(), "mc_vip", NEXT_BADGE_X, BADGE_Y, this);
    m_browsedBadge = helper.createMovieclip(s_commSwf(), "mc_vip", BROWSED_BADGE_X, BROWSED_BADGE_Y, this);
    helper.createCloseBtn(s_commSwf(), CLOSE_X, CLOSE_Y, clickListener(), this);
    helper.createBtn(s_commSwf(), getResName("btn_charge"), "btncharge", CHARGE_X, CHARGE_Y, clickListener(), this);
}

std::shared_ptr<platform::Button> VipWnd::addButton(const std::shared_ptr<platform::DisplayObject>& frame,
                                                    const char* name) {
    return SwfHelper::getInstance().configBtnHandler(frame, name, clickListener());
}

// Only stores the amount; the bar changes at the next setData().
void VipWnd::setTotalPay(std::int32_t totalPay) { m_totalPay = totalPay; }

void VipWnd::setData(const VipConfig::Dict& table, std::int32_t level) {
    m_table = table;
    if (!table.empty()) {
        // The table is ordered by level, so its last key is the highest. An empty table leaves
        // m_highest as it was, 0 at first.
        m_highest = std::max(m_highest, table.rbegin()->first);
    }
    const std::int32_t shown = std::min(level, m_highest);
    // With a highest level of 15, level 3 is measured against row 4 and level 15 against its own
    // row.
    const std::int32_t nextLevel = std::min(m_highest, shown + 1);
    const auto next = table.find(nextLevel);
    if (next == table.end() || !next->second) {
        platform::logWarning("VipWnd: the VIP table has no level " + std::to_string(nextLevel));
    }
    const std::int32_t threshold = next != table.end() && next->second ? next->second->pay : 0;
    m_bar.show(m_totalPay, threshold, shown, nextLevel);
    // Level 0 has its badge in the bar, but browsing starts at 1.
    browse(std::max(1, shown));
}

// Limits the level only from above; the callers keep it at 1 or more. With no table loaded
// m_highest is 0, so m_browsed becomes 0, the text is emptied and both buttons are disabled.
void VipWnd::browse(std::int32_t level) {
    m_browsed = std::min(level, m_highest);
    VipBar::showLevel(m_browsedBadge.get(), m_browsed);
    if (m_txtInfo) {
        const auto row = m_table.find(m_browsed);
        m_txtInfo->setText(row != m_table.end() && row->second ? privilegeLines(row->second->tips) : "");
    }
    if (m_btnPrev) {
        m_btnPrev->setEnabled(m_browsed > 1);
    }
    if (m_btnNext) {
        m_btnNext->setEnabled(m_browsed < m_highest);
    }
}

void VipWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnprev") {
        browse(std::max(m_browsed - 1, 1));
    } else if (click->targetName == "btnnext") {
        browse(std::min(m_browsed + 1, m_highest));
    } else if (click->targetName == "btncharge") {
        dispatchClick(click, CLICK_CHARGE);
    }
}

} // namespace vexar
