// Opens the buy dialog on SHOW_BUYITEM: the cached dialog, modal over the windows below it (which
// stay visible), filled with the market row.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace vexar {

class ShopVO;
class TQViewManager;

class ShowBuyItemCMD : public platform::TypedCommand<std::shared_ptr<ShopVO>> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::shared_ptr<ShopVO>& row) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
