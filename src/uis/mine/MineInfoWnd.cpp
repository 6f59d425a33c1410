/*
 * Shows one mine and offers one button, which abandons the player's own mine or robs another. The
 * constructor puts together a dialog from the shared layout and a picture from the mine layout;
 * setData keeps the record and writes both. Whether the mine is the player's own is decided once
 * there, and the caption, the label and the later click all follow it. Time and amounts depend on
 * the server time in the record, so they stand still until setData is called again.
 */
#include "uis/mine/MineInfoWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalFunction.h"
#include "global/GlobalString.h"
#include "models/vo/MineVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/TextMarkup.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/mine/TabMainMine.h"

#include <algorithm>
#include <limits>
#include <string>

namespace vexar {
namespace {

// Where the mine picture stands in the dialog.
constexpr double X = 190;
constexpr double Y = 110;
// The picture is added to the window itself, after the dialog, so it is drawn over the dialog and
// placed from the window's corner.
constexpr double PICTURE_X = 40;
constexpr double PICTURE_Y = 88;

// Fits a 64-bit count into the 32 bits used for the time text: -5 becomes 0 and 3000000000 becomes
// 2147483647. A plain cast could turn a large count negative.
std::int32_t clampedSeconds(std::int64_t seconds) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<std::int32_t>::max()));
}

} // namespace

MineInfoWnd::MineInfoWnd() {
    setPosition(X, Y);
    // Must be created before mc_mine below, which is made from it.
    _swf = createSwf(TabMainMine::MINE_LAYOUT);
    const auto dialog = s_commSwf().createSprite(getResName("spr_mine_dlg"));
    addQuiackChild(dialog);
    const LayoutParts parts(dialog, "MineInfoWnd");
    m_txtTitle = parts.find<platform::TextField>("txttitle");
    m_txtTime = parts.find<platform::TextField>("txttime");
    m_txtRob = parts.find<platform::TextField>("txtrob");
    m_output = parts.find<platform::MovieClip>("output");
    m_txtOutput = parts.find<platform::TextField>("output.txtnum");
    m_rob = parts.find<platform::MovieClip>("rob");
    m_txtAmount = parts.find<platform::TextField>("rob.txtnum");
    m_btnRob = parts.find<platform::Button>("btnrob");
    if (m_btnRob) {
        m_btnRob->triggered.add(clickListener());
    }
    if (const auto close = parts.find<platform::Button>("btnclose")) {
        close->triggered.add(clickListener());
    }
    m_mcMine = _swf->createMovieClip("mc_mine");
    // The picture lies over the dialog and is only for show, so it takes no touches.
    m_mcMine->setTouchable(false);
    m_mcMine->gotoAndStop(0);
    m_mcMine->setPosition(PICTURE_X, PICTURE_Y);
    addQuiackChild(m_mcMine);
    const LayoutParts picture(m_mcMine, "MineInfoWnd");
    m_double = picture.find<platform::DisplayObject>("double");
    m_txtHolder = picture.find<platform::TextField>("txtname");
    if (m_txtHolder) {
        m_txtHolder->setAutoScale(true);
        m_txtHolder->setMarkup(true);
    }
}

void MineInfoWnd::setData(const MineInfoParam& record) {
    m_data = record;
    const auto& mine = record.mine;
    if (!mine) {
        return;
    }
    const double now = record.servertime;
    // Without a player the yields are worked out for level 0.
    const std::int32_t level = record.player ? record.player->level : 0;
    // Kept for clickHandler, so the click sent agrees with the caption set here, even if the mine
    // changes hands before the next refresh.
    m_abandons = mine->bSelf;
    if (m_btnRob) {
        SwfHelper::getInstance().setCaption(*m_btnRob, m_abandons ? GlobalString::BTNNAME_ABANDON : GlobalString::BTNNAME_ROB);
    }
    if (m_txtRob) {
        m_txtRob->setText(m_abandons ? GlobalString::CURR_OUTPUT : GlobalString::CAN_ROB);
    }
    if (m_txtTitle) {
        m_txtTitle->setText(mine->mineName());
    }
    // A negative picture index falls back to the first frame.
    m_mcMine->gotoAndStop(std::max(0, mine->picIndex()));
    if (m_double) {
        m_double->setVisible(mine->bDouble);
    }
    const bool held = mine->ownerDBID != 0;
    // Before the server's clock has come there is no held time to tell, nor anything gathered.
    const bool clocked = now > 0;
    if (m_txtHolder) {
        // The holder field reads markup, so the owner's name is escaped; otherwise a name with tag
        // characters would be taken as formatting.
        m_txtHolder->setText(held ? GlobalString::generateString(GlobalString::PLAYER_MINE, mine->level,
                                                                 platform::escapeMarkup(mine->ownerName))
                                  : GlobalString::NPC_MINE);
    }
    if (m_txtTime) {
        // A held time needs both a holder and a known server time; if either is missing, NO_TIME
        // is shown.
        m_txtTime->setText(held && clocked ? GlobalFunction::getTimeString(clampedSeconds(mine->heldSeconds(now)))
                                           : NO_TIME);
    }
    // Both clips show the same product: one beside the hourly yield, the other beside the amount
    // gathered so far.
    for (const auto& clip : {m_output, m_rob}) {
        if (clip) {
            clip->gotoAndStop(mine->productFrame());
        }
    }
    if (m_txtOutput) {
        m_txtOutput->setText(GlobalString::generateString(GlobalString::PER_HOUR, mine->hourlyYield(level)));
    }
    if (m_txtAmount) {
        // The hourly yield above depends only on the level, while this amount also needs the time,
        // so it reads 0 until the clock is known.
        m_txtAmount->setText(std::to_string(clocked ? mine->amount(now, level) : 0));
    }
}

void MineInfoWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    // The button keeps the layout name "btnrob" even when it is captioned to abandon. Before the
    // first setData there is no record, so the press sends nothing.
    if (click->targetName != "btnrob" || !m_data) {
        return;
    }
    dispatchClick(click, m_abandons ? CLICK_ABANDON : CLICK_ROB, *m_data);
}

} // namespace vexar
