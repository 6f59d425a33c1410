// Opens the level-up window on SHOW_VIEWUPGRADE (data: the level before the rise), modal over the
// windows below it, after reporting the role to the platform kit; the first level-up (to level 2)
// shows no window.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>

namespace vexar {

class PlatformModel;
class SelfModel;
class TQViewManager;

class ShowViewUpgradeCMD : public platform::TypedCommand<std::int32_t> {
public:
    static constexpr std::int32_t FIRST_RISE_LEVEL = 2;

    void inject(platform::Injector& injector) override;
    void execute(const std::int32_t& oldLevel) override;

private:
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PlatformModel> m_platformModel;
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
