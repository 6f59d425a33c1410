/*
 * Fills the egg tab from the injected models and turns its taps into opening requests. The same
 * models are read when the tab registers and on each server time event, so the timers start filled
 * and then follow the clock. Eggs other than SS go through a confirmation alert that carries the
 * request with it, while an SS tap leads to the select window and comes back through openSS, which
 * dispatches the request itself. Both routes share the mech limit test and the gate.
 */
#include "mediators/egg/TabEggMediator.h"

#include "common/MessageVO.h"
#include "configs/CostConfig.h"
#include "configs/VexarConfig.h"
#include "enums/EnumEventType.h"
#include "enums/EnumQuality.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/EggModel.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarBaseVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/EggIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/egg/OpenEggParam.h"

namespace vexar {

// Only the OPEN_EGG handler is wrapped by the gate here; openSS asks takesTaps() itself, after the
// limit test.
TabEggMediator::TabEggMediator() : m_gate("TabEggMediator", {EnumProto::U2CHANEL_NMID_OpenUserEgg.name()}) {
    onClick(TabEgg::OPEN_EGG, m_gate.guarded([this](const TabEgg::OpenEgg& egg) { open(egg); }));
    onClick(TabEgg::OPEN_SS, [this](const std::int32_t& count) { openSS(count); });
}

void TabEggMediator::onInject(platform::Injector& injector) {
    injector.inject(m_eggModel);
    injector.inject(m_costConfig);
    injector.inject(m_selfModel);
    injector.inject(m_pingModel);
    injector.inject(m_vexarConfig);
    m_gate.listen(injector);
}

void TabEggMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_SERVER_TIME, [this](const double& serverTime) {
        if (view()) {
            view()->setData(*m_eggModel, serverTime);
        }
    });
    wiring.on(EnumEventType::PLAY_EGGANIM, [this](const std::int32_t& count) {
        if (view()) {
            view()->playEggAnim(count);
        }
    });
}

// The first fill takes the time from the ping model, so the timers need not wait for the next
// UPDATE_SERVER_TIME.
void TabEggMediator::onRegister() {
    view()->setCost(*m_costConfig);
    view()->setData(*m_eggModel, m_pingModel->serverTime());
    view()->setTipsState(tipOn());
}

// In the Western editions the tip marks a tenth SS egg due; in the others a mech of quality SS
// in the player's mech book.
bool TabEggMediator::tipOn() const {
    const std::string& language = GlobalConfig::g_language;
    if (language == "en" || language == "de" || language == "es") {
        const EggModel::EggInfo* ss = m_eggModel->info(EnumQuality::QUALITY_SS);
        // A missing entry gives no tip; a count of 9 gives none either, 10 does.
        return ss && ss->ncount >= 10;
    }
    for (const std::int32_t id : m_selfModel->arrOwnedMS) {
        // Ids of 0 or below are dropped before the cast, which would turn -1 into 4294967295. An
        // id the config does not know is passed over.
        const auto mech = id > 0 ? m_vexarConfig->getVexar(static_cast<std::uint32_t>(id)) : nullptr;
        if (mech && mech->quality == static_cast<std::uint32_t>(EnumQuality::QUALITY_SS)) {
            return true;
        }
    }
    return false;
}

bool TabEggMediator::belowMechLimit() {
    // The limit itself is already refused: with a limit of 50, 49 mechs pass and 50 do not.
    return check(m_selfModel->playerVO->vexarVec.size() < static_cast<std::size_t>(GlobalVar::g_limit_vexar),
                 GlobalString::VEXAR_LIMIT_1);
}

void TabEggMediator::open(const TabEgg::OpenEgg& egg) {
    if (!belowMechLimit()) {
        return;
    }
    // The SS branch sends no request. It moves the tutorial on and hands over only whether the egg
    // is free.
    if (egg.quality == EnumQuality::QUALITY_SS) {
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        m_dispatcher->dispatch(EnumEventType::SHOW_EGGSELECT, egg.free);
        return;
    }
    // Nothing is requested yet: the alert holds the request as a deferred event, with the count
    // fixed at 1.
    auto message = ObjectPool::borrow<MessageVO>();
    message->init(GlobalString::EGG_VEXAR, true,
                  platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_OpenUserEgg, OpenEggParam{egg.quality, 1}));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
}

void TabEggMediator::openSS(std::int32_t count) {
    if (!belowMechLimit() || !m_gate.takesTaps()) {
        return;
    }
    // A count of 1 asks for one egg; every other value asks for OpenEggParam::TEN.
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_OpenUserEgg,
                           OpenEggParam{EnumQuality::QUALITY_SS, count == 1 ? 1 : OpenEggParam::TEN});
}

} // namespace vexar
