/*
 * Turns the three card buttons into requests for other screens, each carrying the mech that was
 * clicked. In the other direction, the mech and pilot update events all end in refresh, which
 * rebuilds the tab's request from SelfModel. No copy of the list is kept here, so playerVO stays
 * the one source of what is shown.
 */
#include "mediators/hangar/TabAllMSMediator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/RurudParam.h"
#include "uis/common/ShowAllMSParam.h"
#include "uis/common/ShowAllPilotParam.h"
#include "uis/common/ViewMSParam.h"

namespace vexar {

TabAllMSMediator::TabAllMSMediator() {
    onClick(TabAllMS::CLICK_VIEW, [this](const std::shared_ptr<VexarVO>& mech) {
        ViewMSParam request;
        request.target = mech;
        // The preview gets two side buttons here, Sell and Set.
        request.setSides(ViewMSParam::Action::Sell, ViewMSParam::Action::Set);
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWMS, request);
    });
    onClick(TabAllMS::CLICK_STRENGTHEN, [this](const std::shared_ptr<VexarVO>& mech) {
        // The tutorial event goes out before the screen is asked for; the pilot button keeps the
        // same order.
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        m_dispatcher->dispatch(EnumEventType::SHOW_RURUD, RurudParam{mech, RurudParam::NOT_CHANGE_PANE});
    });
    onClick(TabAllMS::CLICK_PILOT, [this](const std::shared_ptr<VexarVO>& mech) {
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        auto request = ObjectPool::borrow<LoadGroupVO>();
        // The roster is requested in Change mode with the mech's dbID, read now at the click and
        // carried along in the deferred event until it is dispatched.
        request->init("pilotgroup",
                      platform::DeferredEvent::of(EnumEventType::SHOW_ALLPILOT,
                                                  ShowAllPilotParam{ShowAllPilotParam::Mode::Change, mech->dbID}));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
}

void TabAllMSMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void TabAllMSMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_PILOT_LIST, [this] { refresh(); });
    wiring.on(EnumEventType::UPDATE_VEXAR_LIST, [this] { refresh(); });
    // The mech in the payload is not used: a change to one mech redraws the tab as a whole, like
    // the list events.
    wiring.on(EnumEventType::UPDATE_VEXAR, [this](const std::shared_ptr<VexarVO>&) { refresh(); });
}

void TabAllMSMediator::refresh() {
    if (view()) {
        // NOT_CHANGE_PANE leaves the tab on its current page, so an update does not throw the
        // player back to another one.
        view()->setData(ShowAllMSParam{GlobalString::BTNNAME_SET, ShowAllMSParam::NOT_CHANGE_PANE,
                                       ShowAllMSParam::Mode::Hangar, m_selfModel->playerVO});
    }
}

} // namespace vexar
