/*
 * Sends the pilot list's clicks on to other windows or to requests, reading the player from the
 * shared SelfModel at the time of the click. Putting a pilot into a mech and taking one out both
 * start from the mech's current pair in PlayerVO, which decides whether a request is needed and,
 * for the removal, which id it carries. The handlers leave the player's data as it is; the list is
 * redrawn from the model when the update event arrives.
 */
#include "mediators/pilot/AllPilotWndMediator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/VexarComposeIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/ComposeVexarParam.h"
#include "uis/common/ShowAllMSParam.h"
#include "uis/common/ShowPilotStrengthenParam.h"

namespace vexar {

AllPilotWndMediator::AllPilotWndMediator() {
    onClick(AllPilotWnd::CLICK_CLOSE, [this] { backToCity(); });
    onClick(AllPilotWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
    onClick(AllPilotWnd::CLICK_VIEW,
            [this](const ViewPilotParam& request) { m_dispatcher->dispatch(EnumEventType::SHOW_VIEWPILOT, request); });
    onClick(AllPilotWnd::CLICK_WASH, [this](const PilotWashVO& wash) {
        // The guide event goes out before the next window is asked for, in the same order as in
        // pickMech().
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        m_dispatcher->dispatch(EnumEventType::SHOW_PILOTSTRENGTHEN,
                               ShowPilotStrengthenParam{ShowPilotStrengthenParam::WASH_PANE, wash.data});
    });
    onClick(AllPilotWnd::CLICK_CHANGE, [this](const PilotChangeVO& change) { changePilot(change); });
    onClick(AllPilotWnd::CLICK_MS, [this](std::int32_t pilotDbid) { pickMech(pilotDbid); });
    onClick(AllPilotWnd::CLICK_RECRUIT, [this] { openSchool(); });
    onClick(AllPilotWnd::CLICK_REMOVE_PILOT, [this](std::uint32_t mechDbid) { removePilot(mechDbid); });
}

void AllPilotWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void AllPilotWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_PILOT_LIST, [this] {
        if (view()) {
            view()->setData(m_selfModel->playerVO);
        }
    });
    wiring.on(EnumEventType::REMOVE_ALLPILOT, [this] {
        // The view is tested first because the mode is read from it. A list in any other mode
        // stays open.
        if (view() && view()->mode == ShowAllPilotParam::Mode::Change) {
            closeView({.keepHidden = true});
        }
    });
}

void AllPilotWndMediator::backToCity() {
    auto request = ObjectPool::borrow<LoadGroupVO>();
    request->init("citygroup", platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
}

void AllPilotWndMediator::changePilot(const PilotChangeVO& change) {
    // A mech without a pair goes straight on to the request, so an empty mech can take a pilot.
    const auto pair = m_selfModel->playerVO->getVexarWithPilotByVexarDBID(change.ms);
    // The mech already has this pilot, so the request would change nothing. The cast brings the
    // click's id to the unsigned type it is compared in.
    if (pair && pair->pilotDBID == static_cast<std::uint32_t>(change.pilot)) {
        return;
    }
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_ComposeVexar, ComposeVexarParam{change.ms, change.pilot});
}

void AllPilotWndMediator::pickMech(std::int32_t pilotDbid) {
    m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
    // The drive mode, the button's name and the pilot's id travel inside the deferred event. The
    // picker is moved into it below and must not be read after that.
    ShowAllMSParam picker;
    picker.btn = GlobalString::BTNNAME_DRIVE;
    picker.mode = ShowAllMSParam::Mode::Drive;
    picker.pilot = pilotDbid;
    auto request = ObjectPool::borrow<LoadGroupVO>();
    request->init("gnakugroup", platform::DeferredEvent::of(EnumEventType::SHOW_ALLMS, std::move(picker)));
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
}

void AllPilotWndMediator::openSchool() {
    // Level 9 is refused with the text that names level 10; level 10 passes. The text is built
    // before check() runs, so also when it is not needed.
    if (check(m_selfModel->playerVO->level >= SCHOOL_LEVEL,
              GlobalString::generateString(GlobalString::NEED_PLYAER_LEVEL, SCHOOL_LEVEL))) {
        m_dispatcher->dispatch(EnumEventType::SHOW_SCHOOL);
    }
}

void AllPilotWndMediator::removePilot(std::uint32_t mechDbid) {
    const PlayerVO& player = *m_selfModel->playerVO;
    // The click carries the mech's id but the split request takes the pair's own dbID, so the pair
    // has to be found first. A mech without one has no pilot to remove.
    const auto pair = player.getVexarWithPilotByVexarDBID(mechDbid);
    if (!pair) {
        return;
    }
    // A mech in the main troop keeps its pilot: the click is refused and no request goes out.
    if (check(!player.checkVexarInMainTroop(mechDbid), GlobalString::REMOVE_PILOT_INFO)) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_SplitVexar, pair->dbID);
    }
}

} // namespace vexar
