/*
 * Answers a robbery from its log entry. The entry's target id is turned into an index by MineModel
 * and the index into a mine; two events then pass the result on, the index to the map's tab and
 * the mine to the detail window.
 */
#include "mediators/mine/MineBattleInfoWndMedaitor.h"

#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/MineModel.h"
#include "models/SelfModel.h"
#include "models/vo/MineBaseVO.h"
#include "models/vo/MsgEventVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "uis/mine/MineInfoParam.h"

namespace vexar {

MineBattleInfoWndMedaitor::MineBattleInfoWndMedaitor() {
    onClick(MineBattleInfoWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(MineBattleInfoWnd::CLICK_BEATBACK, [this](const std::shared_ptr<MsgEventVO>& event) {
        if (event) {
            beatBack(*event);
        }
    });
}

void MineBattleInfoWndMedaitor::onInject(platform::Injector& injector) {
    injector.inject(m_mineModel);
    injector.inject(m_selfModel);
}

void MineBattleInfoWndMedaitor::beatBack(const MsgEventVO& event) {
    // An event without a mine is looked up under grade 0.
    const std::int32_t grade = event.mine ? event.mine->type1 : 0;
    const std::int32_t index = m_mineModel->getMineIndexByOwnerID(grade, event.targetdbid);
    const auto mine = m_mineModel->mineAt(grade, index);
    // This check comes before the hiding, so when no mine is found the log stays open.
    if (!check(mine != nullptr, GlobalString::NO_BEATBACK_TARGET)) {
        return;
    }
    closeView({.keepHidden = true});
    // The index is sent first, so the map is asked to turn its page before the detail window is
    // requested.
    m_dispatcher->dispatch(EnumEventType::MINE_BEATBACK, index);
    m_dispatcher->dispatch(EnumEventType::SHOW_MINEINFO,
                           MineInfoParam{.mine = mine, .type = grade, .player = m_selfModel->playerVO});
}

} // namespace vexar
