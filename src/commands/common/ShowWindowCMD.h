// The opener of a window that needs nothing but opening: on its event (without data) the cached
// window, made when absent, is shown with the options. Such an opener is its declaration alone:
//
//     class ShowBindWndCMD : public ShowWindowCMD<BindWnd, OpenWindowOptions{.modal = true, .hideOthers = false}> {};
//
// Openers that fill their window from the event's data call openWindow themselves.
#pragma once

#include "platform/container/Injector.h"
#include "platform/container/TypedCommand.h"
#include "views/WindowOpener.h"

#include <memory>

namespace vexar {

template <typename Window, OpenWindowOptions options>
class ShowWindowCMD : public platform::TypedCommand<platform::NoData> {
public:
    void inject(platform::Injector& injector) override { injector.inject(m_viewManager); }
    void execute() override { openWindow<Window>(*m_viewManager, options); }

private:
    std::shared_ptr<TQViewManager> m_viewManager;
};

} // namespace vexar
