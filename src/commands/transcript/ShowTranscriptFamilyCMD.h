// Opens the family window on SHOW_BATTLEFAMILY: the cached window, full screen over the hidden
// windows below it, filled with the campaign model's families; a chained request that comes as
// the data (the chapter window's, on the way back from a fight) is raised next.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class BattleModel;
class LoadGroupVO;
class TQViewManager;

class ShowTranscriptFamilyCMD : public platform::TypedCommand<std::shared_ptr<LoadGroupVO>> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::shared_ptr<LoadGroupVO>& chain) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<BattleModel> m_battleModel;
};

} // namespace vexar
