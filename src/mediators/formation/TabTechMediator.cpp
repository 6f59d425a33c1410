/*
 * Shows the next technology level and asks the server to raise it. The pane does not change the
 * level itself: upgrade() checks the player's means and sends, and the redraw follows with
 * UPDATE_TECH.
 */
#include "mediators/formation/TabTechMediator.h"

#include "configs/TechConfig.h"
#include "enums/EnumEventType.h"
#include "enums/EnumGuideStep.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TechVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/SocketService.h"
#include "services/ids/FormationIds.h"

namespace vexar {

TabTechMediator::TabTechMediator() {
    onClick(TabTech::CLICK_UPGRADE, [this] { upgrade(); });
}

void TabTechMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_techConf);
    injector.inject(m_socketServ);
}

void TabTechMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_TECH, [this] { redraw(); });
}

void TabTechMediator::onRegister() {
    redraw();
    // Opening the pane is what this tutorial step waits for, so it is completed here without a
    // tap. The guide then reports the level 10 step as the place to resume.
    if (m_selfModel->playerVO->freshtask == EnumGuideStep::CLICK_TECH) {
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
    }
}

void TabTechMediator::redraw() {
    if (view()) {
        const auto& player = m_selfModel->playerVO;
        view()->setData(m_techConf->nextTech(player->techVO), player);
    }
}

void TabTechMediator::upgrade() {
    const PlayerVO& player = *m_selfModel->playerVO;
    // Level 8 is refused and level 9 passes. This comes before the price, so the level is the
    // first reason given.
    if (!check(player.level >= TECH_LEVEL,
               GlobalString::generateString(GlobalString::NEED_PLYAER_LEVEL, TECH_LEVEL))) {
        return;
    }
    const auto next = m_techConf->nextTech(player.techVO);
    // Without a current technology or a next level there is no price to compare, and the request
    // goes out unpriced.
    if (player.techVO && next) {
        if (!check(next->silver <= player.silver, GlobalString::SILVER_NOT_ENOUGH) ||
            !check(next->star <= player.star, GlobalString::MATERIAL_NOT_ENOUGH)) {
            return;
        }
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_UpTroopTech);
}

} // namespace vexar
