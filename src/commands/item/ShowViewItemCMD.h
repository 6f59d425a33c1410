// Opens the item preview on SHOW_VIEWITEM: the cached preview, modal over the dimmed windows
// below it, filled with the record, its caption and its action. Data without a record opens
// nothing.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/ViewItemParam.h"

#include <memory>

namespace vexar {

class TQViewManager;

class ShowViewItemCMD : public platform::TypedCommand<ViewItemParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const ViewItemParam& request) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
