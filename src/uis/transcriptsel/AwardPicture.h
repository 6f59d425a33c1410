// The name and icon of a reward as the campaign windows show it: the picture's location, its
// loader name (the icon cache key) and whether it carries the fragment badge. The stage window
// shows a stage's configured awards, the sweep result window the rewards a round dropped.
#pragma once

#include "models/vo/AutoBattleAwardVO.h"
#include "models/vo/BattleBaseVO.h"

#include <string>

namespace vexar {

class IconProxy;

struct AwardPicture {
    std::string name;
    std::string url;
    // Empty when there is no picture to show.
    std::string loaderName;
    bool crisp = false;

    static AwardPicture of(const BattleAward& award);
    static AwardPicture of(const AutoBattleAwardVO::Reward& reward);
    // Loads the picture into the icon, or empties the icon when there is none.
    void showIn(IconProxy& icon) const;
};

} // namespace vexar
