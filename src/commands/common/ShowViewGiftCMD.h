// Opens the gift viewer on SHOW_VIEWGIFT (a ViewGiftParam): the cached window (made when
// missing) goes on top of the user-interface layer as a modal window over the dimmed
// windows below, and is filled with the bundle and titled. A bundle that comes while the viewer
// shows refills and retitles the same window.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/common/ViewGiftParam.h"

#include <memory>

namespace vexar {

class TQViewManager;

class ShowViewGiftCMD : public platform::TypedCommand<ViewGiftParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const ViewGiftParam& param) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
