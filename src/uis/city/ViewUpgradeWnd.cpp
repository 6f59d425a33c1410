/*
 * Fills a language-specific layout symbol from a player record and turns a tap on its one button
 * into a close signal. The constructor looks the text parts up once and keeps them; setData writes
 * through setText, which skips a part the layout lacks, and can be called again for a later rise.
 */
#include "uis/city/ViewUpgradeWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/TextField.h"
#include "uis/city/ExpShown.h"
#include "uis/common/CardParts.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

namespace vexar {
namespace {

constexpr std::int32_t BUTTON_X = 407;
constexpr std::int32_t BUTTON_Y = 492;

} // namespace

ViewUpgradeWnd::ViewUpgradeWnd() {
    const auto layout = s_commSwf().createSprite(getResName("spr_upgrade"));
    addQuiackChild(layout);
    const LayoutParts parts(layout, "ViewUpgradeWnd");
    m_txtTroopCount = parts.find<platform::TextField>("txtTroopCount");
    m_txtSchoolCount = parts.find<platform::TextField>("txtSchoolCount");
    m_txtLevel = parts.find<platform::TextField>("txtLevel");
    m_txtExp = parts.find<platform::TextField>("txtExp");
    m_txtMaxVexarLevel = parts.find<platform::TextField>("txtMaxVexarLevel");
    m_txtMaxStrongLevel = parts.find<platform::TextField>("txtMaxStrongLevel");
    const auto button =
        SwfHelper::getInstance().createBtn(s_commSwf(), "btn_middle", "btnmiddle", BUTTON_X, BUTTON_Y, clickListener(), this);
    SwfHelper::getInstance().setCaption(*button, GlobalString::BTNNAME_OK);
}

void ViewUpgradeWnd::setData(const PlayerVO& player, std::int32_t oldLevel) {
    // The old level must lie below a threshold and the new one at or above it: a rise from 9 to 10
    // gives "+1" here, a rise from 10 to 11 gives "+0".
    setText(m_txtTroopCount, crossed(TROOP_THRESHOLDS, oldLevel, player.level));
    setText(m_txtSchoolCount, crossed(SCHOOL_THRESHOLDS, oldLevel, player.level));
    setText(m_txtLevel, std::to_string(player.level));
    setText(m_txtExp, ExpShown::of(player).text());
    setText(m_txtMaxVexarLevel, std::to_string(player.level));
    // Level 12 shows 36.
    setText(m_txtMaxStrongLevel, std::to_string(STRONG_PER_LEVEL * player.level));
}

void ViewUpgradeWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    // The base knows neither a close nor a return button by this name, so it only plays the
    // "button" sound; the signal is raised below.
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnmiddle") {
        dispatchClick(click, CLICK_CLOSE);
    }
}

} // namespace vexar
