// Opens the equipment detail popup on SHOW_VIEWEQUIP: the cached popup, modal over the dimmed
// windows below it, filled from the request (its buttons included).
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/ViewEquipParam.h"

#include <memory>

namespace vexar {

class TQViewManager;

class ShowViewEquipCMD : public platform::TypedCommand<ViewEquipParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const ViewEquipParam& request) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
