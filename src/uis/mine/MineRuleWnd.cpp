/*
 * Puts the rules page on show and hooks its two buttons to the window's shared click listener. A
 * press on "btnok" is raised as CLICK_CLOSE; other presses go no further than the base handler.
 */
#include "uis/mine/MineRuleWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

namespace vexar {

namespace {

constexpr double X = 160;
constexpr double Y = 90;

} // namespace

MineRuleWnd::MineRuleWnd() {
    setPosition(X, Y);
    const auto page = s_commSwf().createSprite(getResName("spr_mine_rule"));
    addQuiackChild(page);
    const LayoutParts parts(page, "MineRuleWnd");
    // Either button may be absent from the layout; the window is then built without it.
    if (const auto ok = parts.find<platform::Button>("btnok")) {
        SwfHelper::getInstance().setCaption(*ok, GlobalString::BTNNAME_OK);
        ok->triggered.add(clickListener());
    }
    if (const auto close = parts.find<platform::Button>("btnclose")) {
        close->triggered.add(clickListener());
    }
}

void MineRuleWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnok") {
        dispatchClick(click, CLICK_CLOSE);
    }
}

} // namespace vexar
