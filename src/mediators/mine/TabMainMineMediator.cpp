/*
 * Runs the mine map's tab: buttons become events, and a mine is addressed by its index in the list
 * of TabMainMine::GRADE. MineModel finds the mines, SelfModel tells who the player is and
 * CostConfig supplies the purchase price. My Mine and MINE_BEATBACK both end in showPageOf, which
 * turns an index into a page.
 */
#include "mediators/mine/TabMainMineMediator.h"

#include "common/LoadGroupVO.h"
#include "configs/CostConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/MineModel.h"
#include "models/SelfModel.h"
#include "models/vo/CostVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "services/ids/MineIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/formation/FormationWnd.h"
#include "uis/mine/MineInfoParam.h"

#include <string>

namespace vexar {

TabMainMineMediator::TabMainMineMediator()
    : m_paidRequests("TabMainMineMediator", {EnumProto::U2CHANEL_NMID_BuyAttackMine.name()}) {
    // The guard wraps the handler and blocks further taps while a purchase is unanswered. It knows
    // the purchase by the request name given to the gate above, so the two must name the same
    // request.
    onClick(TabMainMine::CLICK_BUY, m_paidRequests.guarded([this] {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_BuyAttackMine, TabMainMine::GRADE);
    }));
    onClick(TabMainMine::CLICK_INFO, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_MINEBATTLEINFO); });
    onClick(TabMainMine::CLICK_FORMATION, [this] {
        auto request = ObjectPool::borrow<LoadGroupVO>();
        request->init("formationgroup", platform::DeferredEvent::of(EnumEventType::SHOW_FORMATION,
                                                                    std::string(FormationWnd::EMBATTLE_PANE)));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(TabMainMine::CLICK_SELFMINE, [this] { jumpToOwnMine(); });
    onClick(TabMainMine::CLICK_RULE, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_MINERULE); });
    onClick(TabMainMine::CLICK_MINE, [this](std::int32_t index) { openMine(index); });
}

void TabMainMineMediator::onInject(platform::Injector& injector) {
    injector.inject(m_mineModel);
    injector.inject(m_selfModel);
    injector.inject(m_costConfig);
    // The gate needs the injector to hear the answers that open it again.
    m_paidRequests.listen(injector);
}

void TabMainMineMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_MINEINFO, [this] {
        if (view()) {
            view()->redraw();
        }
    });
    wiring.on(EnumEventType::MINE_BEATBACK, [this](std::int32_t index) { showPageOf(index); });
}

void TabMainMineMediator::onRegister() {
    // The price is read once, when the view is registered. A missing cost row shows as 0.
    const auto cost = m_costConfig->getCostByID(PRICE_ROW);
    view()->setCost(cost ? cost->count : 0);
}

void TabMainMineMediator::showPageOf(std::int32_t index) {
    // A negative index means no mine was found; the page then stays as it is.
    if (!view() || index < 0) {
        return;
    }
    // Integer division gives a page counted from 0: with 8 cards to a page, for example, index 17
    // would lie on page 2.
    view()->currPage(index / TabMainMine::CARDS_PER_PAGE);
    view()->redraw();
}

void TabMainMineMediator::jumpToOwnMine() {
    const std::uint32_t self = m_selfModel->playerVO ? m_selfModel->playerVO->dbID : 0;
    // Without a player, or with an id of 0, the list is not searched and the index is -1, which
    // leads to the same message as holding no mine.
    const std::int32_t index = self == 0 ? -1 : m_mineModel->getMyMineIndex(TabMainMine::GRADE, self);
    if (check(index >= 0, GlobalString::NO_HOLD_MINE)) {
        showPageOf(index);
    }
}

void TabMainMineMediator::openMine(std::int32_t index) {
    // The index counts through the whole list, not within the page. One that no longer matches a
    // mine is logged and opens nothing.
    const auto mine = m_mineModel->mineAt(TabMainMine::GRADE, index);
    if (!mine) {
        platform::logWarning("TabMainMineMediator: no mine at " + std::to_string(index) + " of the list");
        return;
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_MINEINFO,
                           MineInfoParam{.mine = mine, .type = TabMainMine::GRADE, .player = m_selfModel->playerVO});
}

} // namespace vexar
