// Opens the mine robbery log on SHOW_MINEBATTLEINFO, a dialog over the dimmed windows below it,
// showing the mine model's current event log.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class MineModel;
class TQViewManager;

class ShowMineBattleInfoCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<MineModel> m_mineModel;
};

} // namespace vexar
