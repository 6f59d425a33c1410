// Opens the sale dialog on SHOW_SELLITEM: the cached dialog, modal over the windows below it
// (which stay visible), filled with the bag record and its count as the most to sell.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/SellItemParam.h"

#include <memory>

namespace vexar {

class TQViewManager;

class ShowSellItemCMD : public platform::TypedCommand<SellItemParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const SellItemParam& request) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
