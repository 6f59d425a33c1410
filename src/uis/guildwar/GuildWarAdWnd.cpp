/*
 * Fills the tab frame with two fixed pages in its constructor; the order of the addTab calls puts
 * the rules first.
 */
#include "uis/guildwar/GuildWarAdWnd.h"

#include "global/GlobalString.h"
#include "uis/common/TabClass.h"
#include "uis/guildwar/TabGuildWarAD.h"
#include "uis/guildwar/TabGuildWarRule.h"

namespace vexar {

GuildWarAdWnd::GuildWarAdWnd() {
    addTab(GlobalString::BTNNAME_RULE, TabClass::of<TabGuildWarRule>());
    addTab(GlobalString::BTNNAME_AWARD, TabClass::of<TabGuildWarAD>());
}

} // namespace vexar
