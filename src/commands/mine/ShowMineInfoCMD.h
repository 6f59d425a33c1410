// Opens the mine detail window on SHOW_MINEINFO, a dialog over the dimmed windows below it,
// filled with the record at the server's time.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/mine/MineInfoParam.h"

#include <memory>

namespace vexar {

class PingModel;
class TQViewManager;

class ShowMineInfoCMD : public platform::TypedCommand<MineInfoParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const MineInfoParam& record) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<PingModel> m_pingModel;
};

} // namespace vexar
