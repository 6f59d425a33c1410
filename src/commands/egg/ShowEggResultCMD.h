// Opens the result of an egg opening on SHOW_EGGRESULT, a dialog over the egg window: the wait
// window goes, the cached window (or a new one) counts the SS countdown from the SS record and
// shows the hatched mechs from the first.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/egg/EggResultParam.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class EggModel;
class TQViewManager;

class ShowEggResultCMD : public platform::TypedCommand<EggResultParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const EggResultParam& result) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<EggModel> m_eggModel;
};

} // namespace vexar
