/*
 * Turns clicks on recruit slots into requests, and puts a question first where a refresh would
 * lose a high-ranked offer. The refresh of one slot and that of all slots each decide on their own
 * whether to ask, then meet in requestRefresh(), which sends or asks depending on the grade text
 * it gets. The paid request gate is set up in two steps, the request names in the constructor and
 * the injector in onInject(), and wraps the handlers that can lead to those requests.
 */
#include "mediators/pilot/PilotSchoolWndMediator.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "configs/ItemConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/RecruitVO.h"
#include "models/vo/TalentVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/PilotIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/FinishRefrashParam.h"
#include "uis/common/ViewItemParam.h"

namespace vexar {
namespace {

// An S (4) or SS (5) pilot on offer, not yet recruited: refreshing it away is asked first.
bool isPreciousOffer(const RecruitVO& slot) {
    // The pilot is tested before its rank is read, so a slot without one counts as not precious.
    // Rank 3 gives false, ranks 4 and 5 give true unless the slot is already recruited.
    return slot.state != RecruitVO::STATE_RECRUITED && slot.pilot && slot.pilot->pilotRank >= 4;
}

} // namespace

// The gate is told the names of the two requests it watches. The three clicks that can lead to
// them are registered through guarded(), while recruiting and the talent preview are not; a new
// button that sends either request needs the same wrapping.
PilotSchoolWndMediator::PilotSchoolWndMediator()
    : m_paidRequests("PilotSchoolWndMediator", {EnumProto::U2CHANEL_NMID_RefrashRecruit.name(), EnumProto::U2CHANEL_NMID_FinishRefrash.name()}) {
    onClick(PilotSchoolWnd::CLICK_CLOSE, [this] {
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        auto request = ObjectPool::borrow<LoadGroupVO>();
        request->init("citygroup",
                      platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(PilotSchoolWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
    onClick(PilotSchoolWnd::CLICK_REFRESH,
            m_paidRequests.guarded([this](const std::shared_ptr<RecruitVO>& slot) { refresh(*slot); }));
    onClick(PilotSchoolWnd::CLICK_RECRUIT, [this](const std::shared_ptr<RecruitVO>& slot) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_RecruitPilot, slot->id);
    });
    onClick(PilotSchoolWnd::CLICK_FINISH, m_paidRequests.guarded([this](const std::shared_ptr<RecruitVO>& slot) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_FinishRefrash, FinishRefrashParam{slot->id, 1});
    }));
    onClick(PilotSchoolWnd::CLICK_TALENT, [this](const std::shared_ptr<RecruitVO>& slot) { showTalent(*slot); });
    onClick(PilotSchoolWnd::CLICK_REFRESHALL, m_paidRequests.guarded([this] { refreshAll(); }));
}

void PilotSchoolWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_itemConf);
    // The gate needs the injector, which the constructor does not have, so it starts listening
    // here.
    m_paidRequests.listen(injector);
}

void PilotSchoolWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_RECRUIT, [this] {
        if (view()) {
            view()->setData(m_selfModel->vecRecruit);
        }
    });
    wiring.on(EnumEventType::UPDATE_SERVER_TIME, [this](double serverTime) {
        // Time updates can arrive while no window is there to count down.
        if (view()) {
            view()->updateServerTime(serverTime);
        }
    });
}

void PilotSchoolWndMediator::refresh(const RecruitVO& slot) {
    if (isPreciousOffer(slot)) {
        // isPreciousOffer() has already established that the slot has a pilot, so the rank can be
        // read here. It also leaves only ranks from 4 up, so everything that is not 4 is named SS.
        requestRefresh(slot.id, slot.pilot->pilotRank == 4 ? "S" : "SS");
    } else {
        requestRefresh(slot.id, {});
    }
}

void PilotSchoolWndMediator::refreshAll() {
    // One precious offer is enough to ask, so the loop stops at the first. With ranks 2, 5 and 4
    // on offer it stops at the second slot and one question covers them all, naming S/SS whichever
    // grade was found. Null slots are passed over.
    for (const auto& slot : m_selfModel->vecRecruit) {
        if (slot && isPreciousOffer(*slot)) {
            requestRefresh(ALL_SLOTS, "S/SS");
            return;
        }
    }
    requestRefresh(ALL_SLOTS, {});
}

void PilotSchoolWndMediator::requestRefresh(std::int32_t index, const std::string& grade) {
    // An empty grade means that nothing precious would be lost, so the request is sent without a
    // question.
    if (grade.empty()) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_RefrashRecruit, index);
        return;
    }
    auto confirmation = ObjectPool::borrow<MessageVO>();
    // The message carries the same request with the same index that the direct path sends, be it a
    // slot's id or ALL_SLOTS. Nothing is refreshed by showing the question.
    confirmation->init(GlobalString::generateString(GlobalString::PILOT_SCHOOL_REFRESH, grade), true,
                       platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_RefrashRecruit, index));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, confirmation);
}

void PilotSchoolWndMediator::showTalent(const RecruitVO& slot) {
    // The order of the tests matters: front() may not be called on an empty vector, and its
    // element can itself be null.
    if (!slot.pilot || slot.pilot->vecTalent.empty() || !slot.pilot->vecTalent.front()) {
        return;
    }
    // The talent's id is looked up as an item id; a talent without an item opens no preview. The
    // second field, which the bag fills with a button name, stays empty.
    if (auto item = m_itemConf->getItemByID(slot.pilot->vecTalent.front()->id)) {
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWITEM, ViewItemParam{std::move(item), {}});
    }
}

} // namespace vexar
