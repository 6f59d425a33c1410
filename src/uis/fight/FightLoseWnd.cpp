/*
 * Fills the shared result dialog for a fight that was not won and turns its button names into
 * click kinds. The constructor wires the shortcuts and adds the arena's value lines once; each
 * setData then hides everything through restart and shows only the panel and buttons of the
 * fight's type.
 */
#include "uis/fight/FightLoseWnd.h"

#include "common/ClickVO.h"
#include "enums/EnumFightType.h"
#include "models/vo/FightResultVO.h"
#include "platform/log/Log.h"
#include "uis/common/SwfHelper.h"

#include <string>
#include <utility>

namespace vexar {

FightLoseWnd::FightLoseWnd() : FightResultDialog("mc_lose", "FightLoseWnd") {
    if (m_transcript) {
        const SwfHelper& helper = SwfHelper::getInstance();
        // The kind's name serves both to find the button here and to recognise its click in
        // clickHandler, so the two must stay the same string.
        for (const ClickKind<>* shortcut : SHORTCUTS) {
            helper.configBtnHandler(m_transcript, shortcut->name(), clickListener());
        }
    }
    if (m_arena) {
        m_exp = addLine(m_arena, "spr_exp", "exp", 40);
        m_silver = addLine(m_arena, "spr_silver", "silver", 80);
        m_honor = addLine(m_arena, "spr_honor", "honor", 120);
    }
}

void FightLoseWnd::setData(std::shared_ptr<FightResultVO> result) {
    m_result = std::move(result);
    // Comes before the null check, so a missing result leaves no panel or button of the previous
    // fight on show.
    restart();
    if (!m_result) {
        platform::logWarning("FightLoseWnd: filled without a fight result");
        return;
    }
    const FightResultVO& shown = *m_result;
    switch (shown.type) {
    case EnumFightType::TRANSCRIPT:
        show(m_transcript, true);
        show(m_btnLeft, true);
        show(m_btnRight, true);
        break;
    case EnumFightType::DAILYBATTLE:
        show(m_transcript, true);
        show(m_btnMiddle, true);
        break;
    case EnumFightType::ARENA:
    case EnumFightType::MINE:
        show(m_arena, true);
        show(m_btnMiddle, true);
        write(m_exp, "+" + std::to_string(shown.exp));
        write(m_silver, "+" + std::to_string(shown.silver));
        write(m_honor, "+" + std::to_string(shown.honour));
        break;
    case EnumFightType::BOSS:
        show(m_boss, true);
        show(m_btnMiddle, true);
        break;
    default:
        show(m_btnMiddle, true);
        break;
    }
}

void FightLoseWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    const std::string& target = click->targetName;
    if (target == "btnleft") {
        dispatchClick(click, CLICK_LEFT);
    } else if (target == "btnright" || target == "btnmiddle") {
        // The middle button stands in for the right one when a fight offers a single choice, so
        // both raise the same kind.
        dispatchClick(click, CLICK_RIGHT);
        return;
    }
    for (const ClickKind<>* shortcut : SHORTCUTS) {
        if (target == shortcut->name()) {
            dispatchClick(click, *shortcut);
        }
    }
}

} // namespace vexar
