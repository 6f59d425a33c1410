// What the three top-up reward panels' mediators share: the gift button shows the tier's rewards;
// the claim button claims a tier the server lists as reached, else shows the panel's refusal; the
// top-up totals, the gift lists and a granted claim refill the panel on show with the lists as
// they stand and the table's tiers of its kind afresh.
#pragma once

#include "configs/PayawardConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "mediators/WndMediator.h"
#include "models/SelfModel.h"
#include "models/vo/PayAwardVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/GiftIds.h"
#include "uis/activity/ActivityOne.h"
#include "uis/common/ViewGiftParam.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace vexar {

template <typename Panel> class TopupRewardMediator : public WndMediator<Panel> {
protected:
    explicit TopupRewardMediator(std::int32_t kind) : m_kind(kind) {
        this->onClick(ActivityOne::CLICK_TIER, [this](const ActivityOne::Press& press) {
            if (press.data) {
                pressed(*press.data, press.bshow);
            }
        });
    }

    // The alert for a tier not reached yet.
    virtual std::string refusal(const PayAwardVO& tier) const {
        static_cast<void>(tier);
        return GlobalString::LEVEL_GIFT_NOT;
    }

    void onInject(platform::Injector& injector) override {
        injector.inject(m_selfModel);
        injector.inject(m_payawardConfig);
    }

    void onWire(platform::Wiring& wiring) override {
        wiring.on(EnumEventType::UPDATE_VIP, [this] { refill(); });
        wiring.on(EnumEventType::UPDATE_ALL_GIFT, [this] { refill(); });
        wiring.on(EnumEventType::RETURN_GIFT, [this](const std::int32_t&) { refill(); });
    }

private:
    void pressed(const PayAwardVO& tier, bool look) {
        if (look) {
            this->m_dispatcher->dispatch(EnumEventType::SHOW_VIEWGIFT,
                                         ViewGiftParam::of(tier.giftGroup, TextKey::GIFT_SHOW));
            return;
        }
        const auto& reached = m_selfModel->arrGift;
        if (this->check(std::find(reached.begin(), reached.end(), tier.id) != reached.end(), refusal(tier))) {
            this->m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_GetGiftAward, tier.id);
        }
    }

    void refill() {
        if (!this->view()) {
            return;
        }
        this->view()->fillSlot(ActivityOne::Data{m_selfModel->playerVO, m_selfModel->arrGift,
                                                 m_selfModel->arrAwardedGift,
                                                 m_payawardConfig->getPayAwardByType(m_kind)});
    }

    std::int32_t m_kind;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PayawardConfig> m_payawardConfig;
};

} // namespace vexar
