// Opens the SS choice on SHOW_EGGSELECT (data: whether the SS egg is free), a dialog over the
// egg window: the cached window, or a new one given its prices, with the free flag and the mark
// of a tenth SS egg due next.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class CostConfig;
class EggModel;
class TQViewManager;

class ShowEggSelectCMD : public platform::TypedCommand<bool> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const bool& free) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<CostConfig> m_costConfig;
    std::shared_ptr<EggModel> m_eggModel;
};

} // namespace vexar
