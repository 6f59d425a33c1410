/*
 * Passes the entered code on as the request's payload; the OK handler closes nothing, so the
 * window stays until its close button forgets and releases it.
 */
#include "mediators/task/ExchangeCodeMediator.h"

#include "platform/events/EventDispatcher.h"
#include "services/ids/TaskIds.h"
#include "views/WindowOpener.h"

namespace vexar {

ExchangeCodeMediator::ExchangeCodeMediator() {
    onClick(ExchangeCodeWnd::CLICK_OK,
            [this](const std::string& code) { m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_CDKey, code); });
    onClick(ExchangeCodeWnd::CLICK_CLOSE, [this] {
        forgetWindow<ExchangeCodeWnd>();
        closeView({.release = true});
    });
}

} // namespace vexar
