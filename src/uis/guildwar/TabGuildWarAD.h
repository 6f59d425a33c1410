// The rules window's second tab: the war's rewards ("spr_guild_award" of the guild layout).
#pragma once

#include "uis/guildwar/GuildWarRulePage.h"

namespace vexar {

class TabGuildWarAD : public GuildWarRulePage {
public:
    TabGuildWarAD() : GuildWarRulePage("spr_guild_award") {}
};

} // namespace vexar
