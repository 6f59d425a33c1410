/*
 * Connects the new-server activity window to the gift data and to the preview windows. An award
 * click sends the activity's id to the server, and the gift events then bring the lists from the
 * self model back into the view. An item click sorts the reward by its type in preview and
 * dispatches the event that fits. Nothing is kept here between events apart from the injected
 * model.
 */
#include "mediators/task/NewServerActMediator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/NewServerActVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/VexarBaseVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/GiftIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/ViewEquipParam.h"
#include "uis/common/ViewItemParam.h"
#include "uis/common/ViewMSParam.h"
#include "uis/common/ViewPilotParam.h"

namespace vexar {

NewServerActMediator::NewServerActMediator() {
    onClick(NewServerActWnd::CLICK_CLOSE, [this] {
        auto request = ObjectPool::borrow<LoadGroupVO>();
        request->init("citygroup",
                      platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(NewServerActWnd::CLICK_AWARD, [this](const std::shared_ptr<NewServerActVO>& activity) {
        if (activity) {
            // The id is cast so that the payload has exactly the type std::int32_t, whatever type
            // the activity stores it in.
            m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_GetGiftAward, static_cast<std::int32_t>(activity->id));
        }
    });
    onClick(NewServerActWnd::CLICK_ITEM, [this](const std::shared_ptr<NewServerActVO>& activity) {
        // Only the first award is previewed. The order of the tests matters: front() on an empty
        // vector is undefined, so emptiness is ruled out before the element is touched.
        if (activity && !activity->awardItem.empty() && activity->awardItem.front()) {
            preview(*activity->awardItem.front());
        }
    });
}

void NewServerActMediator::onInject(platform::Injector& injector) { injector.inject(m_selfModel); }

void NewServerActMediator::onWire(platform::Wiring& wiring) {
    // Both events lead to the same full refresh, so it does not matter which comes first or
    // whether both come.
    wiring.on(EnumEventType::UPDATE_ALL_GIFT, [this] { refreshGifts(); });
    wiring.on(EnumEventType::UPDATE_NEWSERVACT, [this] { refreshGifts(); });
}

void NewServerActMediator::refreshGifts() {
    if (view()) {
        // Awarded gifts and the gift list go in together, so the view works from both as they
        // stand at the same moment.
        view()->setArrGift(m_selfModel->arrAwardedGift, m_selfModel->arrGift);
    }
}

// Tries the reward as one type after another and stops at the first that yields an object. A
// reward that fits none of the five dispatches nothing, so the click has no effect.
void NewServerActMediator::preview(const GiftItemVO& reward) {
    const std::string& ok = GlobalString::BTNNAME_OK;
    if (const auto item = reward.itemAs<ItemBaseVO>()) {
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWITEM, ViewItemParam{item, ok});
    } else if (const auto pilot = reward.itemAs<PilotBaseVO>()) {
        // The reward holds only a base record, so a PilotVO is built from it for the preview;
        // mechs and equipment below are wrapped in the same way. The 0 for ms names no mech of the
        // player's.
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWPILOT,
                               ViewPilotParam{.ms = 0, .pilot = std::make_shared<PilotVO>(pilot.get()), .middle = ok});
    } else if (const auto mech = reward.itemAs<VexarBaseVO>()) {
        ViewMSParam request;
        request.idx = 0;
        // The mech preview takes an action for its middle button, where the other previews take
        // the caption itself.
        request.setMiddle(ViewMSParam::Action::Ok);
        request.target = std::make_shared<VexarVO>(mech.get());
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWMS, request);
    } else if (const auto equip = reward.itemAs<EquipBaseVO>()) {
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWEQUIP, ViewEquipParam{std::make_shared<EquipVO>(equip.get()), ok});
    } else if (const auto fragment = reward.itemAs<CrispVO>()) {
        // Fragments share the item window; they need their own branch because they are not found
        // as ItemBaseVO.
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWITEM, ViewItemParam{fragment, ok});
    }
}

} // namespace vexar
