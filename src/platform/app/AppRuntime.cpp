/*
 * Turns an unhandled back key into an exit. The exit flag is set before listeners run, so a nested
 * exit() returns at once and terminate() is called once.
 */
#include "platform/app/AppRuntime.h"

namespace platform {

bool AppRuntime::pressBackKey() {
    BackKeyEvent event;
    m_backKey.dispatch(event);
    if (!event.isDefaultPrevented()) {
        exit(0);
    }
    return event.isDefaultPrevented();
}

void AppRuntime::exit(std::int32_t code) {
    if (m_exitRequested) {
        return;
    }
    m_exitRequested = true;
    m_exiting.dispatch();
    terminate(code);
}

} // namespace platform
