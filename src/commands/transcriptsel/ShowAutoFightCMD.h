// Opens the sweep result window on SHOW_AUTOFIGHT, modal over the dimmed stage window, and starts
// its list at the rounds the sweep's stage has counted so far.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class BattleModel;
class TQViewManager;

class ShowAutoFightCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<BattleModel> m_battleModel;
};

} // namespace vexar
