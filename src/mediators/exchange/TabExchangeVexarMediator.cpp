/*
 * Turns a click on an exchange card into an alert or a window about the offered thing. The click
 * runs exchange(), which drops an offer without an item, has ownsCost() compare the bag with the
 * price and only then lets preview() pick the window by the type the offer's variant holds. The
 * bag is read but not changed here. Each branch ends in one dispatched event, and its payload
 * carries whatever the next step needs.
 */
#include "mediators/exchange/TabExchangeVexarMediator.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/PackModel.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/ExchangeVexarVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/ItemGroupVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/VexarBaseVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/display/TextMarkup.h"
#include "services/ids/HonorShopIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/ExchangeItemParam.h"
#include "uis/common/ViewEquipParam.h"
#include "uis/common/ViewItemParam.h"
#include "uis/common/ViewMSParam.h"
#include "uis/common/ViewPilotParam.h"

namespace vexar {

TabExchangeVexarMediator::TabExchangeVexarMediator() {
    onClick(TabExchangeVexar::CLICK_EXCHANGE, [this](const std::shared_ptr<ExchangeVexarVO>& offer) {
        if (offer) {
            exchange(*offer);
        }
    });
}

void TabExchangeVexarMediator::onInject(platform::Injector& injector) {
    // ownsCost() dereferences this model without a null test, so it has to be injected before the
    // first click is handled.
    injector.inject(m_packModel);
}

void TabExchangeVexarMediator::exchange(const ExchangeVexarVO& offer) {
    // An offer without an item ends here silently, before the price is looked at, so it raises no
    // alert.
    if (!offer.hasItem()) {
        return;
    }
    if (!ownsCost(offer)) {
        auto alert = ObjectPool::borrow<MessageVO>();
        alert->init(GlobalString::MATERIAL_NOT_ENOUGH);
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
        return;
    }
    preview(offer);
}

// NOTE: a cost item the item table does not know is never held, so its offer cannot be taken.
bool TabExchangeVexarMediator::ownsCost(const ExchangeVexarVO& offer) const {
    if (!offer.costItem) {
        return false;
    }
    const auto held = m_packModel->getItemByID(offer.costItem->id);
    // A bag without the item gives a null entry, hence the null test first. The price itself is
    // enough: at a costNum of 50, a count of 50 passes and 49 fails.
    return held && held->count >= offer.costNum;
}

void TabExchangeVexarMediator::preview(const ExchangeVexarVO& offer) {
    const std::string caption = GlobalString::BTNNAME_GUILDEXCHANGE;
    // get_if yields null unless the variant holds exactly that type, so one branch at most
    // matches. The result points into the offer and is valid only as long as the offer is.
    if (const auto* item = std::get_if<std::shared_ptr<ItemBaseVO>>(&offer.item)) {
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWITEM, ViewItemParam{*item, caption, ViewItemParam::Action::Exchange});
    } else if (const auto* pilot = std::get_if<std::shared_ptr<PilotBaseVO>>(&offer.item)) {
        ViewPilotParam request;
        // The offer holds base data only, while the window takes a pilot object, so one is built
        // from the base for the preview; the mech and equip branches do likewise.
        request.pilot = std::make_shared<PilotVO>(pilot->get());
        request.middle = caption;
        request.middleAction = ViewPilotParam::Action::Exchange;
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWPILOT, request);
    } else if (const auto* mech = std::get_if<std::shared_ptr<VexarBaseVO>>(&offer.item)) {
        ViewMSParam request;
        request.target = std::make_shared<VexarVO>(mech->get());
        request.setMiddle(ViewMSParam::Action::GuildExchange);
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWMS, request);
    } else if (const auto* equip = std::get_if<std::shared_ptr<EquipBaseVO>>(&offer.item)) {
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWEQUIP,
                               ViewEquipParam{std::make_shared<EquipVO>(equip->get()), caption,
                                              ViewEquipParam::Middle::Exchange});
    } else if (const auto* crisp = std::get_if<std::shared_ptr<CrispVO>>(&offer.item)) {
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWITEM, ViewItemParam{*crisp, caption, ViewItemParam::Action::Exchange});
    } else {
        auto confirm = ObjectPool::borrow<MessageVO>();
        // The name is escaped because the message is read as markup, where special characters in a
        // name would otherwise act as tags. The exchange request is not dispatched here: it
        // travels inside the message as a deferred event.
        confirm->init(GlobalString::generateString(GlobalString::EXCHAGE_AWARD, platform::escapeMarkup(offer.itemName())),
                      true,
                      platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_ExChangeItem, ExchangeItemParam{offer.itemId(), 1}));
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, confirm);
    }
}

} // namespace vexar
