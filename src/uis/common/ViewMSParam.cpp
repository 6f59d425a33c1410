/*
 * Keeps each button's caption in step with its action and finds the mech to show. setMiddle and
 * setSides write both fields of a pair together, taking the text from captionOf; code that sets an
 * action field directly leaves the old caption in place.
 */
#include "uis/common/ViewMSParam.h"

#include "global/GlobalString.h"
#include "models/vo/VexarWithPilotVO.h"

namespace vexar {

std::string ViewMSParam::captionOf(Action action) {
    switch (action) {
    case Action::None:
        return {};
    case Action::View:
        return GlobalString::BTNNAME_VIEW;
    case Action::Sell:
        return GlobalString::BTNNAME_SELL;
    case Action::Set:
        return GlobalString::BTNNAME_SET;
    case Action::SellSilver:
        return GlobalString::BTNNAME_SELLSILVER;
    case Action::OnBattle:
        return GlobalString::BTNNAME_ONBATTLE;
    case Action::Change:
        return GlobalString::BTNNAME_CHANGE;
    case Action::Absorb:
        return GlobalString::BTNNAME_ABSORB;
    case Action::Training:
        return GlobalString::BTNNAME_TRAINING;
    case Action::Drive:
        return GlobalString::BTNNAME_DRIVE;
    case Action::Get:
        return GlobalString::BTNNAME_GET;
    case Action::GuildExchange:
        return GlobalString::BTNNAME_GUILDEXCHANGE;
    case Action::Ok:
        return GlobalString::BTNNAME_OK;
    }
    // Reached only by a value outside the listed actions, which gets no caption, like None.
    return {};
}

void ViewMSParam::setMiddle(Action action) {
    middle = action;
    btnmiddle = captionOf(action);
}

void ViewMSParam::setSides(Action leftAction, Action rightAction) {
    left = leftAction;
    right = rightAction;
    btnleft = captionOf(leftAction);
    btnright = captionOf(rightAction);
}

// Null when there is neither target nor pair, or when the pair has no mech, so callers must test
// the result.
std::shared_ptr<VexarVO> ViewMSParam::shownMech() const {
    if (target) {
        return target;
    }
    return pair ? pair->vexar : nullptr;
}

} // namespace vexar
