#include "commands/common/ShowViewGiftCMD.h"

#include "global/GlobalVar.h"
#include "models/vo/GiftGroupVO.h"
#include "platform/container/Injector.h"
#include "uis/common/ViewGiftParam.h"
#include "uis/common/ViewGiftWnd.h"
#include "views/TQViewManager.h"

namespace vexar {

void ShowViewGiftCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
}

void ShowViewGiftCMD::execute(const ViewGiftParam& param) {
    auto& cached = GlobalVar::g_Views[VIEW_NAME];
    auto window = std::dynamic_pointer_cast<ViewGiftWnd>(cached);
    if (!window) {
        window = std::make_shared<ViewGiftWnd>();
    }
    m_viewManager->addView(window, TQViewManager::UI_LAYER, true, false);
    cached = window;
    window->setData(param.gift ? *param.gift : GiftGroupVO{});
    window->setTitle(param.title, param.titleKey);
}

} // namespace vexar
