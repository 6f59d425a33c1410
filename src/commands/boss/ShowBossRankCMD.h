// Opens the damage ranking on SHOW_BOSSRANK (the fight window's rank button, or a refused entry
// once the boss resources are loaded): a dialog from the window cache over the windows below; a
// ranking not known yet is asked for at once.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class BossWarModel;
class TQViewManager;

class ShowBossRankCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<BossWarModel> m_bossWarModel;
};

} // namespace vexar
