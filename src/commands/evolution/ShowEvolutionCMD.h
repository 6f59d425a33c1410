// Opens the evolution chamber on SHOW_EVOLUTION (a pane number; -1 keeps the pane last shown):
// the cached window full screen over the hidden windows below it, given its panes on its first
// showing. The smelting uses regained by now are counted, then a fresh chamber data record for
// the pane is applied to the window.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>

namespace vexar {

class PackModel;
class PingModel;
class SelfModel;
class TQViewManager;
class VexarExpConfig;
class VipConfig;

class ShowEvolutionCMD : public platform::TypedCommand<std::int32_t> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::int32_t& pane) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PackModel> m_packModel;
    std::shared_ptr<PingModel> m_pingModel;
    std::shared_ptr<VipConfig> m_vipConf;
    std::shared_ptr<VexarExpConfig> m_vexarExpConf;
};

} // namespace vexar
