/*
 * Hides the level-up window and then, only when the player's current level is listed in
 * CITY_LEVELS, raises the events that lead back to the city.
 */
#include "mediators/city/ViewUpgradeWndMeidator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "login/RoleEntry.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"

#include <algorithm>

namespace vexar {

ViewUpgradeWndMeidator::ViewUpgradeWndMeidator() {
    onClick(ViewUpgradeWnd::CLICK_CLOSE, [this] { close(); });
}

void ViewUpgradeWndMeidator::onInject(platform::Injector& injector) { injector.inject(m_selfModel); }

void ViewUpgradeWndMeidator::close() {
    closeView({.keepHidden = true});
    // The level is read at the moment of closing: at 4 the search reaches the end and only the
    // window goes, at 5 the steps below follow.
    if (std::ranges::find(CITY_LEVELS, m_selfModel->playerVO->level) == CITY_LEVELS.end()) {
        return;
    }
    m_dispatcher->dispatch(EnumEventType::REMOVE_FIGHT_RESULT);
    m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
    RoleEntry::loadCity(*m_dispatcher);
}

} // namespace vexar
