/*
 * Opens the announcement board and fills it once per window object: a board found in the cache
 * keeps the title and pages it was given.
 */
#include "commands/board/Show35YearCMD.h"

#include "configs/AnnounceConfig.h"
#include "platform/container/Injector.h"
#include "uis/board/Activity35yearWnd.h"
#include "views/WindowOpener.h"

namespace vexar {

void Show35YearCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_announceConfig);
}

void Show35YearCMD::execute() {
    if (m_announceConfig->vec.empty()) {
        return;
    }
    // Looked up before openWindow, since afterwards a new board would be found in the cache and
    // stay unfilled.
    const bool made = cachedWindow<Activity35yearWnd>() == nullptr;
    openWindow<Activity35yearWnd>(*m_viewManager, {.modal = true}, [&](Activity35yearWnd& board) {
        if (made) {
            board.setData(m_announceConfig->title, m_announceConfig->vec);
        }
    });
}

} // namespace vexar
