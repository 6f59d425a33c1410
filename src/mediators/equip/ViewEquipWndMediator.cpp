/*
 * Acts on the equipment popup's buttons, using the request each click hands over, so no piece is
 * stored here. Selling and exchanging raise an alert that carries the server request as a deferred
 * event, and reinforcing sends the firm's opening along with a group load. The strengthening table
 * is needed only to work out the sell price shown in the alert.
 */
#include "mediators/equip/ViewEquipWndMediator.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "configs/StrongConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/vo/EquipVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/num/Number.h"
#include "services/ids/EquipIds.h"
#include "services/ids/HonorShopIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/EquipFirmParam.h"
#include "uis/common/ExchangeItemParam.h"
#include "uis/equip/EquipTexts.h"

#include <algorithm>

namespace vexar {

ViewEquipWndMediator::ViewEquipWndMediator() {
    onClick(ViewEquipWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(ViewEquipWnd::CLICK_LEFT, [this](const ViewEquipParam& request) {
        closeView({.keepHidden = true});
        sell(*request.data);
    });
    onClick(ViewEquipWnd::CLICK_RIGHT, [this](const ViewEquipParam& request) {
        closeView({.keepHidden = true});
        reinforce(request.data);
    });
    onClick(ViewEquipWnd::CLICK_MIDDLE, [this](const ViewEquipParam& request) {
        closeView({.keepHidden = true});
        middle(request);
    });
}

void ViewEquipWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_strongConf);
}

// With sellSilver 50 and step prices 100, 200 and 300, a piece at level 3 sums 600 and gives 60 +
// 50 = 110. If the table's last level is 3, only the first two steps count: 300 gives 30 + 50 =
// 80.
std::int32_t ViewEquipWndMediator::sellPrice(const EquipVO& piece, const StrongConfig& prices) {
    // Steps from the table's last row on cost nothing, so a level from the server as high as it
    // likes adds no more than the table holds.
    const std::int32_t lastPriced = std::min(piece.level, prices.lastLevel() - 1);
    // The sum is kept as a double, because many int32 prices added together could exceed the int32
    // range. A piece at level 0 or below skips the loop and gives sellSilver alone.
    double steps = 0;
    for (std::int32_t level = 1; level <= lastPriced; ++level) {
        steps += platform::num::toInt32(prices.getCostSilver(level, piece.type, piece.quality));
    }
    // The division by ten comes once, after the sum, so fractions are dropped once and not per
    // step: steps of 15 and 15 give 3, not 2.
    return platform::num::toInt32(steps / 10) + piece.sellSilver;
}

void ViewEquipWndMediator::sell(const EquipVO& piece) {
    // An expired reference to a mech means that no mech wears the piece.
    if (!check(piece.vexar.expired(), GlobalString::NO_SELL_EQUIP)) {
        return;
    }
    // The price is only text in the question; the request carries nothing but the piece's dbID.
    auto confirm = ObjectPool::borrow<MessageVO>();
    confirm->init(GlobalString::generateString(GlobalString::EQUIP_SELL, EquipTexts::colouredName(piece),
                                               sellPrice(piece, *m_strongConf)),
                  true, platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_SellComponent, piece.dbID));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, confirm);
}

void ViewEquipWndMediator::reinforce(const std::shared_ptr<EquipVO>& piece) {
    m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
    auto load = ObjectPool::borrow<LoadGroupVO>();
    // The load request holds the shared piece, so it stays alive until the firm is opened with it.
    load->init("gnakugroup", platform::DeferredEvent::of(EnumEventType::SHOW_EQUIPFIRM, EquipFirmParam{0, piece}));
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, load);
}

void ViewEquipWndMediator::middle(const ViewEquipParam& request) {
    // For any other middle button the work is already done, as the click handler has hidden the
    // popup.
    if (request.middle != ViewEquipParam::Middle::Exchange) {
        return;
    }
    auto confirm = ObjectPool::borrow<MessageVO>();
    // The exchange names the piece by its id, not by a dbID as selling does, and the amount is
    // fixed at 1.
    confirm->init(GlobalString::generateString(GlobalString::EXCHAGE_AWARD, EquipTexts::colouredName(*request.data)), true,
                  platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_ExChangeItem, ExchangeItemParam{request.data->id, 1}));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, confirm);
}

} // namespace vexar
