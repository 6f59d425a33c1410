/*
 * The constructor ties the view's clicks to handlers, and onRegister fills the view from the
 * injected player and configs, so injection has to come first. A wash click goes through vipAllows
 * before it reaches send, while keep and replace go to send directly. Money and player updates
 * both end in showPlayer, which hands the view the whole player record again.
 */
#include "mediators/pilotstrong/TabWashMediator.h"

#include "common/MessageVO.h"
#include "configs/CostConfig.h"
#include "configs/VipConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/PilotStrongIds.h"
#include "tqfw/util/ObjectPool.h"

#include <array>

namespace vexar {

TabWashMediator::TabWashMediator() {
    onClick(TabWash::CLICK_WASH, [this](const WashOperVO& operation) {
        if (vipAllows(operation)) {
            send(operation);
        }
    });
    onClick(TabWash::CLICK_KEEP, [this](const WashOperVO& operation) { send(operation); });
    onClick(TabWash::CLICK_REPLACE, [this](const WashOperVO& operation) { send(operation); });
    onClick(TabWash::CLICK_HELP, [this](const std::int32_t& attribute) {
        const std::array<const std::string*, 3> texts = {
            &GlobalString::HELP_INFO_FIGHT, &GlobalString::HELP_INFO_SHOOT, &GlobalString::HELP_INFO_AGILE};
        // The attribute is the index into the three texts: 0 to 2 open a message, while -1 or 3
        // ends the handler before the array is read.
        if (attribute < 0 || static_cast<std::size_t>(attribute) >= texts.size()) {
            return;
        }
        auto message = ObjectPool::borrow<MessageVO>();
        message->init(*texts[static_cast<std::size_t>(attribute)], false, {}, {}, {}, {}, true);
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
    });
}

void TabWashMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_costConfig);
    injector.inject(m_vipConfig);
}

void TabWashMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_MONEY, [this] { showPlayer(); });
    wiring.on(EnumEventType::UPDATE_SELFINFO, [this](const std::shared_ptr<PlayerVO>&) { showPlayer(); });
}

void TabWashMediator::onRegister() {
    showPlayer();
    view()->setCost(*m_costConfig);
    view()->setVipLimit(m_selfModel->playerVO->vipLevel, m_vipConfig->middleWashLevel(),
                        m_vipConfig->highWashLevel());
}

void TabWashMediator::showPlayer() {
    // An update without a view is dropped; onRegister calls this again, so a view shown later
    // still starts from the current record.
    if (view()) {
        view()->setPlayervo(m_selfModel->playerVO);
    }
}

bool TabWashMediator::vipAllows(const WashOperVO& operation) const {
    const std::int32_t vip = m_selfModel->playerVO->vipLevel;
    // The level itself is enough: with a middle level of 2, VIP 1 is refused and VIP 2 passes. Any
    // mode other than middle and high makes both halves false and is let through.
    const bool refused =
        (operation.mode == WashOperVO::MODE_MIDDLE && vip < m_vipConfig->middleWashLevel()) ||
        (operation.mode == WashOperVO::MODE_HIGH && vip < m_vipConfig->highWashLevel());
    if (refused) {
        auto message = ObjectPool::borrow<MessageVO>();
        message->init(GlobalString::VIP_LOWER);
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
    }
    return !refused;
}

void TabWashMediator::send(const WashOperVO& operation) {
    m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_WashPilotAttr, operation);
}

} // namespace vexar
