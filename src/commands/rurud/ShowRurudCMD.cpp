/*
 * Finds the mech's present position in the player's list, then opens the window, builds it if new,
 * selects the tab and fills it. The position is worked out at each opening, since the request
 * names a mech and not an index.
 */
#include "commands/rurud/ShowRurudCMD.h"

#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"
#include "uis/common/SwipePane.h"
#include "uis/rurud/RurudWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <algorithm>

namespace vexar {

void ShowRurudCMD::inject(platform::Injector& injector) {
    injector.inject(m_viewManager);
    injector.inject(m_selfModel);
}

// A mech the player no longer owns shows the first mech of the list.
void ShowRurudCMD::execute(const RurudParam& request) {
    const auto& player = m_selfModel->playerVO;
    const auto& mechs = player->vexarVec;
    // Leaving before openWindow means no window appears; past this point index 0 is a valid
    // position.
    if (mechs.empty()) {
        platform::logWarning("ShowRurudCMD: the player owns no mech to show");
        return;
    }
    const auto found = std::find(mechs.begin(), mechs.end(), request.vexar);
    // The third mech of the list gives index 2.
    const auto index = found == mechs.end() ? 0 : static_cast<std::int32_t>(found - mechs.begin());
    const bool isNew = !cachedWindow<RurudWnd>();
    const auto window = openWindow<RurudWnd>(*m_viewManager, {.modal = true});
    if (isNew) {
        window->buildUI();
    }
    window->navicatTo(request.tab);
    window->setData(player, index, SwipePane::APPEND_IMMEDIATE);
}

} // namespace vexar
