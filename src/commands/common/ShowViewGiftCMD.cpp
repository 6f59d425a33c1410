#include "commands/common/ShowViewGiftCMD.h"

#include "models/vo/GiftGroupVO.h"
#include "platform/container/Injector.h"
#include "platform/events/Event.h"
#include "platform/log/Log.h"
#include "uis/common/ViewGiftParam.h"
#include "uis/common/ViewGiftWnd.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowViewGiftCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
}

void ShowViewGiftCMD::execute(const platform::Event& event) {
    const auto* param = std::any_cast<ViewGiftParam>(&event.data);
    if (!param) {
        platform::logError("ShowViewGiftCMD: SHOW_VIEWGIFT came without its bundle and title");
        return;
    }
    const auto window = openWindow<ViewGiftWnd>(*m_viewManager, {.modal = true, .hideOthers = false});
    window->setData(param->gift ? *param->gift : GiftGroupVO{});
    window->setTitle(param->title, param->titleKey);
}

} // namespace vexar
