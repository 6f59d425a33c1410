// Shows the combat-power rise on SHOW_ZHANLIEFFECT (data: the main troop's power before the
// change): when the power now is higher, the cached effect goes on top of the system-information
// layer and rolls from the old power to the new one; otherwise nothing shows.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>

namespace vexar {

class SelfModel;
class TQViewManager;

class ShowZhanliEffectCMD : public platform::TypedCommand<std::int32_t> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::int32_t& oldPower) override;

private:
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
