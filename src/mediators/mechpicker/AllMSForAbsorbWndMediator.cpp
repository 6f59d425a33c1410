/*
 * Turns clicks on the mech picker's cards into events and changes of the player's state. The
 * constructor ties each button to a lambda, and the request's target is a variant read according
 * to the button: a pair's database id for a troop, a pair for training, a mech for absorbing.
 * Troop placement and training have their own methods, which check against the state in
 * m_selfModel, so that model must be injected before a click arrives. Events raised elsewhere come
 * in through onWire and either close the picker or fill it again.
 */
#include "mediators/mechpicker/AllMSForAbsorbWndMediator.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "enums/EnumGuideStep.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TrainingVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "services/ids/FormationIds.h"
#include "services/ids/VexarComposeIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/ComposeVexarParam.h"
#include "uis/common/TroopVexarParam.h"

#include <algorithm>

namespace vexar {

AllMSForAbsorbWndMediator::AllMSForAbsorbWndMediator() {
    onClick(AllMSForAbsorbWnd::CLICK_CLOSE, [this] {
        // While the player's guide progress lies before the formation step, leaving the picker
        // also moves the guide on; from that step onwards closing leaves the guide alone.
        if (m_selfModel->playerVO->freshtask < EnumGuideStep::CLICK_FORMATION) {
            m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        }
        auto request = ObjectPool::borrow<LoadGroupVO>();
        // SHOW_CITY is not raised here: it travels inside the load request as a deferred event,
        // with a null LoadGroupVO as its payload.
        request->init("citygroup",
                      platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(AllMSForAbsorbWnd::CLICK_RETURN, [this] { close(); });
    onClick(AllMSForAbsorbWnd::CLICK_VIEW,
            [this](const ViewMSParam& preview) { m_dispatcher->dispatch(EnumEventType::SHOW_VIEWMS, preview); });
    onClick(AllMSForAbsorbWnd::CLICK_CHANGE, [this](const ShowAllMSParam& request) { placeInTroop(request); });
    onClick(AllMSForAbsorbWnd::CLICK_TRAINING, [this](const ShowAllMSParam& request) { assignTraining(request); });
    onClick(AllMSForAbsorbWnd::CLICK_DRIVE, [this](const ShowAllMSParam& request) {
        close();
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_ComposeVexar, ComposeVexarParam{request.ms, request.pilot});
    });
    onClick(AllMSForAbsorbWnd::ABSORB_CHANGE, [this](const ShowAllMSParam& request) {
        close();
        // If the target holds another alternative, get_if gives null: the picker has closed and no
        // material is announced.
        if (const auto* material = std::get_if<std::shared_ptr<VexarVO>>(&request.target)) {
            m_dispatcher->dispatch(EnumEventType::ABSORB_UPDATE, *material);
        }
    });
    // The picker stays open under the pilot roster. The REMOVE_ALLPILOT handler in onWire decides
    // later whether it closes.
    onClick(AllMSForAbsorbWnd::CLICK_PILOT, [this](const ShowAllPilotParam& request) {
        auto load = ObjectPool::borrow<LoadGroupVO>();
        load->init("pilotgroup", platform::DeferredEvent::of(EnumEventType::SHOW_ALLPILOT, request));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, load);
    });
}

void AllMSForAbsorbWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void AllMSForAbsorbWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::ABSORB_UPDATE, [this](const std::shared_ptr<VexarVO>&) { close(); });
    wiring.on(EnumEventType::UPDATE_FORMATION, [this] { close(); });
    wiring.on(EnumEventType::UPDATE_TRAINING, [this] { close(); });
    wiring.on(EnumEventType::REMOVE_ALLPILOT, [this] {
        // In on-battle mode the picker survives the end of the pilot roster, so a troop position
        // can still be chosen from it.
        if (view() && view()->data().mode != ShowAllMSParam::Mode::OnBattle) {
            close();
        }
    });
    wiring.on(EnumEventType::UPDATE_PILOT_LIST, [this] {
        if (view()) {
            // Setting the same data again makes the cards redraw with the changed pilots.
            view()->setData(view()->data());
        }
    });
}

void AllMSForAbsorbWndMediator::close() {
    closeView({.keepHidden = true});
}

void AllMSForAbsorbWndMediator::placeInTroop(const ShowAllMSParam& request) {
    const auto* chosen = std::get_if<std::uint32_t>(&request.target);
    // A target of 0 stands for no pair. It passes the next check only with bDown set, which
    // empties a position; without bDown it is answered with NEED_PILOT.
    const std::uint32_t target = chosen ? *chosen : 0;
    if (!check(target != 0 || request.bDown, GlobalString::NEED_PILOT)) {
        return;
    }
    close();
    const bool helpTroop = request.troopid == VexarWithPilotVO::HELP_TROOP;
    // The main troop may not lose its last mech: with one filled position a bDown request stops
    // here, with two it goes on. The help troop has no such minimum. The picker is already closed
    // by now, so a refusal does not bring it back.
    if (!helpTroop && request.bDown && !check(mainTroopCount() != 1, GlobalString::SET_TROOP_INFO)) {
        return;
    }
    const PlayerVO& player = *m_selfModel->playerVO;
    // With no target, or an id the player has no pair for, pair is null and the troop checks below
    // pass without a lookup.
    const auto pair = target != 0 ? player.getVexarWithPilotByDBID(target) : nullptr;
    const std::uint32_t mech = pair ? pair->vexarDBID : 0;
    if (helpTroop) {
        if (check(!(pair && player.checkVexarInMainTroop(mech)), GlobalString::VEXAR_IN_TROOP1)) {
            // A mech may stand in one of the two troops only, hence the check against the main
            // troop. Help positions are sent counting from 1 and main positions from 0, so slot 0
            // goes out as 1 here but as 0 in the main troop's request below.
            m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_SetHelpTroopVexar, HelpTroopVexarParam{request.slot + 1, target});
        }
        return;
    }
    if (check(!(pair && player.checkVexarInHelpTroop(mech)), GlobalString::VEXAR_IN_TROOP2)) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_TroopVexar, TroopVexarParam{request.slot, target});
    }
}

void AllMSForAbsorbWndMediator::assignTraining(const ShowAllMSParam& request) {
    close();
    const auto* chosen = std::get_if<std::shared_ptr<VexarWithPilotVO>>(&request.target);
    auto& slots = m_selfModel->vecTraining;
    // The slot must be proved before it is used as an index: not negative, below the size and not
    // a null entry. With three slots, 0 to 2 can pass and 3 is logged and dropped.
    if (!chosen || request.slot < 0 || static_cast<std::size_t>(request.slot) >= slots.size() || !slots[static_cast<std::size_t>(request.slot)]) {
        platform::logWarning("AllMSForAbsorbWnd: no training slot " + std::to_string(request.slot) + "; nothing assigned");
        return;
    }
    // A pair trains in one slot at a time, so it leaves its old slot before it enters the new one.
    // Moving a pair from slot 0 to slot 2 resets slot 0 and then fills slot 2. Pairs are compared
    // by pointer, not by id.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i != static_cast<std::size_t>(request.slot) && slots[i] && slots[i]->vexarWithPilot == *chosen) {
            slots[i]->vexarWithPilot.reset();
            break;
        }
    }
    slots[static_cast<std::size_t>(request.slot)]->vexarWithPilot = *chosen;
    m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
    // Sent after both slots are changed, so listeners see the finished assignment.
    m_dispatcher->dispatch(EnumEventType::UPDATE_TRAINING);
}

std::size_t AllMSForAbsorbWndMediator::mainTroopCount() const {
    const auto& troop = m_selfModel->playerVO->troopVec1;
    // An empty position is a null entry, so the vector's size would count too many: a mech, a null
    // and a mech give 2.
    return static_cast<std::size_t>(std::count_if(troop.begin(), troop.end(), [](const auto& slot) { return slot != nullptr; }));
}

} // namespace vexar
