// Opens the closed daily-battle kind's window (SHOW_DAILYBATTLEINFO, data: the kind) as a dialog
// over the activity window, with four mechs fixed for the kind.
#pragma once

#include "platform/container/TypedCommand.h"

#include <array>
#include <cstdint>
#include <memory>

namespace vexar {

class DailyBattleModel;
class TQViewManager;
class VexarConfig;

class ShowDailyBattleInfoCMD : public platform::TypedCommand<std::int32_t> {
public:
    // The mechs each kind pictures.
    static constexpr std::array<std::uint32_t, 4> KIND_ONE_MECHS = {106, 107, 108, 109};
    static constexpr std::array<std::uint32_t, 4> KIND_TWO_MECHS = {74, 75, 76, 77};

    void inject(platform::Injector& injector) override;
    void execute(const std::int32_t& type) override;

private:
    std::shared_ptr<DailyBattleModel> m_dailyBattleModel;
    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
