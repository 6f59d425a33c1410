/*
 * Connects the honour shop window to the alert, the previews and the city. A change click does not
 * send anything itself: it raises a confirmation that carries the purchase as a deferred event. A
 * view click goes through preview, which picks the showPreview overload for the kind of goods in
 * the entry's variant. Updates of the player and of the shop go to the view while one is held.
 */
#include "mediators/honorshop/ExchangeAwardWndMediator.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/HonorShopVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarBaseVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/HonorShopIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/ExchangeItemParam.h"
#include "uis/common/ViewEquipParam.h"
#include "uis/common/ViewItemParam.h"
#include "uis/common/ViewMSParam.h"
#include "uis/common/ViewPilotParam.h"
#include "uis/honorshop/GoodsFace.h"

#include <variant>

namespace vexar {

ExchangeAwardWndMediator::ExchangeAwardWndMediator() {
    onClick(ExchangeAwardWnd::CLICK_CLOSE, [this] {
        auto request = ObjectPool::borrow<LoadGroupVO>();
        // The city is asked for through a load request that carries SHOW_CITY, while the return
        // button only hides this window.
        request->init("citygroup",
                      platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(ExchangeAwardWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
    onClick(ExchangeAwardWnd::CLICK_CHANGE, [this](const std::shared_ptr<HonorShopVO>& entry) {
        // A click may come with a null entry; it is stopped here because confirmExchange and
        // preview take references.
        if (entry) {
            confirmExchange(*entry);
        }
    });
    onClick(ExchangeAwardWnd::CLICK_VIEW, [this](const std::shared_ptr<HonorShopVO>& entry) {
        if (entry) {
            preview(*entry);
        }
    });
}

void ExchangeAwardWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void ExchangeAwardWndMediator::onWire(platform::Wiring& wiring) {
    // The player in the payload is ignored, and the view gets playerVO from the model.
    wiring.on(EnumEventType::UPDATE_SELFINFO, [this](const std::shared_ptr<PlayerVO>&) {
        if (view()) {
            view()->setPlayervo(m_selfModel->playerVO);
        }
    });
    wiring.on(EnumEventType::UPDATE_HONORSHOP, [this] {
        if (view()) {
            view()->update();
        }
    });
}

void ExchangeAwardWndMediator::confirmExchange(const HonorShopVO& entry) {
    auto confirm = ObjectPool::borrow<MessageVO>();
    // The coloured name of the goods is put into the question, and the purchase is attached to the
    // alert as a deferred event, so nothing is bought by this method alone.
    confirm->init(
        GlobalString::generateString(GlobalString::EXCHAGE_AWARD, GoodsFace::of(entry.item).colouredName()),
        true,
        platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_BuyHonorShopItem,
                                    ExchangeItemParam{entry.id, 1}));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, confirm);
}

void ExchangeAwardWndMediator::preview(const HonorShopVO& entry) {
    // The lambda is compiled once for each type the variant can hold, and overload resolution
    // picks the matching showPreview. A new kind of goods therefore needs its own overload.
    std::visit([this](const auto& goods) { showPreview(goods); }, entry.item);
}

// The body is empty on purpose but the overload has to exist, since std::visit must compile for
// the monostate alternative too.
void ExchangeAwardWndMediator::showPreview(const std::monostate&) {}

// The shop entry holds only the base record, while the preview expects a VexarVO, so one is built
// from it just for this request. Null goods open nothing, as in the overloads below.
void ExchangeAwardWndMediator::showPreview(const std::shared_ptr<VexarBaseVO>& mech) {
    if (mech) {
        ViewMSParam request;
        request.setMiddle(ViewMSParam::Action::Ok);
        request.target = std::make_shared<VexarVO>(mech.get());
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWMS, request);
    }
}

// The pilot is likewise a temporary PilotVO made from the base record, not one taken from the
// player's roster.
void ExchangeAwardWndMediator::showPreview(const std::shared_ptr<PilotBaseVO>& pilot) {
    if (pilot) {
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWPILOT,
                               ViewPilotParam{.ms = 0,
                                              .pilot = std::make_shared<PilotVO>(pilot.get()),
                                              .middle = GlobalString::BTNNAME_OK});
    }
}

// The equipment preview also needs a full object, so an EquipVO is made from the base record.
void ExchangeAwardWndMediator::showPreview(const std::shared_ptr<EquipBaseVO>& equip) {
    if (equip) {
        m_dispatcher->dispatch(
            EnumEventType::SHOW_VIEWEQUIP,
            ViewEquipParam{std::make_shared<EquipVO>(equip.get()), GlobalString::BTNNAME_OK});
    }
}

// Items need no wrapping: the preview takes the base record itself.
void ExchangeAwardWndMediator::showPreview(const std::shared_ptr<ItemBaseVO>& item) {
    if (item) {
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWITEM, ViewItemParam{item, GlobalString::BTNNAME_OK});
    }
}

// Crisps share the item preview, as ViewItemParam can hold either kind of record.
void ExchangeAwardWndMediator::showPreview(const std::shared_ptr<CrispVO>& crisp) {
    if (crisp) {
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWITEM, ViewItemParam{crisp, GlobalString::BTNNAME_OK});
    }
}

} // namespace vexar
