// The rules window's first tab: the war's rules ("spr_guild_rule" of the guild layout).
#pragma once

#include "uis/guildwar/GuildWarRulePage.h"

namespace vexar {

class TabGuildWarRule : public GuildWarRulePage {
public:
    TabGuildWarRule() : GuildWarRulePage("spr_guild_rule") {}
};

} // namespace vexar
