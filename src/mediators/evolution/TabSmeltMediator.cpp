/*
 * Leads a smelt from the tap to the request by way of the EQUIP_SMELT event, which starts the
 * animation whether or not a confirmation came first. The sources live in the self model, which
 * send reads when the animation ends. The server time from the ping model drives both the count of
 * uses and the countdown.
 */
#include "mediators/evolution/TabSmeltMediator.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "models/vo/EquipVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/chamber.pb.h"
#include "services/SocketService.h"
#include "services/ids/ChamberIds.h"
#include "tqfw/util/ObjectPool.h"

#include <algorithm>

namespace vexar {
namespace {

// The lowest quality that asks for confirmation; higher ones ask as well.
constexpr std::int32_t kGradeS = 4;

} // namespace

TabSmeltMediator::TabSmeltMediator() {
    onClick(TabSmelt::CLICK_SMELT, [this](const TabSmelt::Sources& sources) { confirm(sources); });
    // The sources that come with this signal are ignored, since send reads the model's current
    // ones.
    onClick(TabSmelt::SMELT_ANIM_FINISH, [this](const TabSmelt::Sources&) { send(); });
}

void TabSmeltMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_pingModel);
    injector.inject(m_socketServ);
}

void TabSmeltMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::EQUIP_SMELT, [this] {
        if (view()) {
            view()->startSmelt();
        }
    });
    // The event's own value is left aside; tick reads the time from the ping model, as the other
    // handlers here do.
    wiring.on(EnumEventType::UPDATE_SERVER_TIME, [this](const double&) { tick(); });
    // A source equipped or sold elsewhere has left the sources.
    wiring.on(EnumEventType::UPDATE_EQUIP_LIST, [this] {
        if (view()) {
            view()->updateSrcIcons();
        }
    });
    wiring.on(EnumEventType::UPDATE_SMELT, [this] {
        if (view()) {
            view()->updateSrcIcons();
            view()->updateTime(m_pingModel->serverTime());
        }
    });
}

// Brings the count of uses up to date at once, without waiting for the first time event.
void TabSmeltMediator::onRegister() {
    m_selfModel->updateSmeltCount(m_pingModel->serverTime());
}

void TabSmeltMediator::tick() {
    if (!view()) {
        return;
    }
    const double now = m_pingModel->serverTime();
    // The count is updated before the redraw, and both use the same reading of the time, so the
    // pane shows uses and countdown of one moment.
    m_selfModel->updateSmeltCount(now);
    view()->updateTime(now);
}

void TabSmeltMediator::confirm(const TabSmelt::Sources& sources) {
    // Empty places among the sources are passed over. Qualities 2, 3 and 4 ask because of the 4,
    // while 2, 3 and 3 go straight on.
    const bool graded = std::any_of(sources.begin(), sources.end(),
                                    [](const std::shared_ptr<EquipVO>& piece) { return piece && piece->quality >= kGradeS; });
    if (!graded) {
        m_dispatcher->dispatch(EnumEventType::EQUIP_SMELT);
        return;
    }
    auto message = ObjectPool::borrow<MessageVO>();
    // The confirmation carries the same event as the direct path above, so both meet in the
    // handler that starts the animation.
    message->init(GlobalString::EQUIP_SMELT, true, platform::DeferredEvent(EnumEventType::EQUIP_SMELT));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
}

void TabSmeltMediator::send() {
    if (!view()) {
        return;
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    protocol::U2Channel_ComposeComponent request;
    for (const auto& piece : m_selfModel->vecSmeltSrc) {
        // An empty place adds no id, so the request lists just the pieces present, in their order.
        if (piece) {
            request.add_vmeterialdbids(static_cast<std::int32_t>(piece->dbID));
        }
    }
    m_socketServ->send(EnumProto::U2CHANEL_NMID_ComposeComponent, request);
}

} // namespace vexar
