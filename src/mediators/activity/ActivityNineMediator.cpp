/*
 * Sends the red packet panel's claims and refills the panel whenever something it shows may have
 * changed. All three events end in the same refill, which rebuilds the panel's whole data from the
 * model and the reward table instead of patching single fields.
 */
#include "mediators/activity/ActivityNineMediator.h"

#include "configs/PayawardConfig.h"
#include "enums/EnumEventType.h"
#include "enums/EnumPayAwardType.h"
#include "models/SelfModel.h"
#include "models/vo/PayAwardVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/GiftIds.h"

namespace vexar {

ActivityNineMediator::ActivityNineMediator() {
    onClick(ActivityNine::CHONGZHI, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_TOPUP); });
    onClick(ActivityNine::GETAWARD, [this](const std::shared_ptr<PayAwardVO>& tier) {
        // The press can come without a tier, and then there is no id to claim.
        if (tier) {
            m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_GetGiftAward, tier->id);
        }
    });
}

void ActivityNineMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_payawardConfig);
}

void ActivityNineMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_VIP, [this] { refill(); });
    wiring.on(EnumEventType::UPDATE_ALL_GIFT, [this] { refill(); });
    // The returned gift's id is ignored, so a gift claimed on another panel causes a refill too;
    // that only redraws the current state.
    wiring.on(EnumEventType::RETURN_GIFT, [this](const std::int32_t&) { refill(); });
}

void ActivityNineMediator::refill() {
    // The events also arrive while the panel is not on show, when there is nothing to fill.
    if (view()) {
        view()->fillSlot(ActivityNine::Data{m_selfModel->playerVO, m_selfModel->arrGift, m_selfModel->arrAwardedGift,
                                            m_payawardConfig->getPayAwardByType(EnumPayAwardType::dailyRedPacket)});
    }
}

} // namespace vexar
