// What SHOW_VIEWMS carries to the mech preview: the mech (or the pair whose mech it shows), the
// preview's buttons, each a caption with the action it stands for, and what the actions pass on:
// the slot, the troop, and the mech and pilot to seat. The preview chooses an action by its code,
// never by its caption.
#pragma once

#include "models/vo/VexarVO.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vexar {

class PlayerVO;
class VexarWithPilotVO;

struct ViewMSParam {
    // What a button of the preview does.
    enum class Action { None, View, Sell, Set, SellSilver, OnBattle, Change, Absorb, Training, Drive, Get, GuildExchange, Ok };

    // The caption of the action in the language of the run; empty for None.
    static std::string captionOf(Action action);

    // The one middle button, captioned for its action.
    void setMiddle(Action action);
    // The left and the right button, captioned for their actions.
    void setSides(Action leftAction, Action rightAction);
    // The mech shown: target, else the pair's mech.
    std::shared_ptr<VexarVO> shownMech() const;

    std::int32_t idx = 0;
    std::string btnmiddle;
    std::shared_ptr<VexarVO> target;
    std::string btnleft = {};
    std::string btnright = {};
    Action middle = Action::None;
    Action left = Action::None;
    Action right = Action::None;
    // A mech with its pilot (troop positions, training slots); its mech is shown without target.
    std::shared_ptr<VexarWithPilotVO> pair = nullptr;
    std::int32_t troopid = 0;
    std::shared_ptr<PlayerVO> player = nullptr;
    // The mech and the pilot to seat (the picker's drive mode).
    std::uint32_t ms = 0;
    std::int32_t pilot = 0;
};

} // namespace vexar
