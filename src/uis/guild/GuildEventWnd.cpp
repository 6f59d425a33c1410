#include "uis/guild/GuildEventWnd.h"

#include "global/GlobalString.h"
#include "platform/ui/ListCollection.h"
#include "uis/common/TabClass.h"
#include "uis/guild/TabGuildEvent.h"

#include <memory>
#include <string>

namespace vexar {

GuildEventWnd::GuildEventWnd() {
    addTab(GlobalString::BTNNAME_GUILDEVENT, TabClass::of<TabGuildEvent>());
}

void GuildEventWnd::setData(const std::any& data) {
    const auto* log = std::any_cast<std::shared_ptr<platform::ListCollection>>(&data);
    if (log == nullptr || !*log) {
        return;
    }
    WithReturnTabWnd::setData(data);
    if (getCurrTab() >= 0) {
        navicatTo(std::to_string(getCurrTab()));
    }
}

} // namespace vexar
