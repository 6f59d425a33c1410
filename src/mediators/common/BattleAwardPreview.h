// The preview a tapped stage award opens: the item, mech or equipment preview of its record,
// with an OK button; an empty record opens nothing.
#pragma once

#include "models/vo/BattleBaseVO.h"

namespace platform {
class EventDispatcher;
}

namespace vexar {

void previewBattleAward(platform::EventDispatcher& dispatcher, const BattleAward& award);

} // namespace vexar
