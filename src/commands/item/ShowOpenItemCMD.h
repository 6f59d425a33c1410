// Opens the box-opening dialog on SHOW_OPENITEM: the cached dialog, modal over the windows below it
// (which stay visible), filled with the box and the most to open.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/OpenItemParam.h"

#include <memory>

namespace vexar {

class TQViewManager;

class ShowOpenItemCMD : public platform::TypedCommand<OpenItemParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const OpenItemParam& request) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
