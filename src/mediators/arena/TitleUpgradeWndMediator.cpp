/*
 * Tests the picked title against the player in SelfModel before raising the upgrade request, so a
 * refused pick is answered here and sends nothing. The constructor binds the clicks, and onInject
 * supplies the models that both upgrade and the UPDATE_TITLE redraw read.
 */
#include "mediators/arena/TitleUpgradeWndMediator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/ArenaModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TitleVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/ArenaIds.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

TitleUpgradeWndMediator::TitleUpgradeWndMediator() {
    onClick(TitleUpgradeWnd::CLICK_CLOSE, [this] {
        auto request = ObjectPool::borrow<LoadGroupVO>();
        request->init("citygroup",
                      platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(TitleUpgradeWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
    onClick(TitleUpgradeWnd::CLICK_UPGRADE, [this](const std::shared_ptr<TitleVO>& title) {
        if (title) {
            upgrade(*title);
        }
    });
}

void TitleUpgradeWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_arenaModel);
    injector.inject(m_selfModel);
}

void TitleUpgradeWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_TITLE, [this] {
        if (view()) {
            view()->setData(m_arenaModel->selfRank, m_selfModel->playerVO);
        }
    });
}

void TitleUpgradeWndMediator::upgrade(const TitleVO& title) {
    const auto& player = m_selfModel->playerVO;
    // The null test comes first, so a missing player is refused like one with too little honour.
    // Meeting the requirement exactly is enough: for a needHonor of 500, 500 passes and 499 gets
    // the alert.
    if (!check(player && player->honor >= title.needHonor, GlobalString::UPGRADE_TITLE_FAILED)) {
        return;
    }
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_UpTitle, title.id);
}

} // namespace vexar
