// The guild war's rules window: a return frame with two fixed pages, the rules and the rewards.
// Cached as "GuildWarAdWnd"; ShowGuildWarRuleCMD opens it, GuildWarAdWndMediator closes it.
#pragma once

#include "uis/common/WithReturnTabWnd.h"

namespace vexar {

class GuildWarAdWnd : public WithReturnTabWnd {
public:
    GuildWarAdWnd();
};

} // namespace vexar
