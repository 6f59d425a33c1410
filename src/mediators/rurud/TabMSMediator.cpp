/*
 * A pilot or skill tap brings either a mech with its pilot or a mech alone, and mechOf reduces
 * both to the mech. Handlers check what they were given, then dispatch one event that opens the
 * next window, or end quietly when the mech is missing. Equipment taps bring a half-filled request
 * instead, which onEquip completes after its level, slot and stock checks.
 */
#include "mediators/rurud/TabMSMediator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEquip.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/num/Number.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/ShowAllPilotParam.h"
#include "uis/common/ViewPilotParam.h"

#include <algorithm>
#include <array>

namespace vexar {
namespace {

// Indexed by slot number in onEquip, so the order has to follow the slots. The entries are
// pointers, so the text is read when the alert is built and not when this table is.
const std::array<const std::string*, TabMS::SLOT_COUNT> kKindNames = {
    &GlobalString::EQUIP_TYPE_WEAPON, &GlobalString::EQUIP_TYPE_NEARMECHA, &GlobalString::EQUIP_TYPE_FARMECHA,
    &GlobalString::EQUIP_TYPE_POWER, &GlobalString::EQUIP_TYPE_ENERGY};

std::shared_ptr<VexarVO> mechOf(const TabMS::TapTarget& target) {
    if (const auto* pair = std::get_if<std::shared_ptr<VexarWithPilotVO>>(&target)) {
        // A null pair has to give null here: going on to the std::get below would throw, since the
        // variant holds the other type.
        return *pair ? (*pair)->vexar : nullptr;
    }
    return std::get<std::shared_ptr<VexarVO>>(target);
}

} // namespace

TabMSMediator::TabMSMediator() {
    onClick(TabMS::CLICK_PILOT, [this](const TabMS::TapTarget& target) { onPilot(target); });
    onClick(TabMS::CLICK_EQUIP, [this](const ShowAllEquipParam& request) { onEquip(request); });
    onClick(TabMS::CLICK_SKILL, [this](const TabMS::TapTarget& target) { onSkill(target); });
}

void TabMSMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void TabMSMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_EQUIP, [this](const std::shared_ptr<EquipVO>&) {
        if (view()) {
            view()->update();
        }
    });
}

void TabMSMediator::onPilot(const TabMS::TapTarget& target) {
    // A null pair does not enter this branch; it goes on to mechOf, which gives null, and the
    // handler ends there.
    if (const auto* pair = std::get_if<std::shared_ptr<VexarWithPilotVO>>(&target); pair && *pair) {
        ViewPilotParam request;
        request.ms = static_cast<std::int32_t>((*pair)->vexarDBID);
        request.pilot = (*pair)->pilot;
        request.left = GlobalString::BTNNAME_CHANGE;
        request.leftAction = ViewPilotParam::Action::ChangeList;
        request.right = GlobalString::BTNNAME_002;
        request.rightAction = ViewPilotParam::Action::Study;
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWPILOT, request);
        return;
    }
    const auto mech = mechOf(target);
    // A mech of series 0 gets no roster, and the equipment and skill handlers turn it away in the
    // same manner.
    if (!mech || mech->series == 0) {
        return;
    }
    auto request = ObjectPool::borrow<LoadGroupVO>();
    request->init("pilotgroup", platform::DeferredEvent::of(EnumEventType::SHOW_ALLPILOT,
                                                            ShowAllPilotParam{ShowAllPilotParam::Mode::Change, mech->dbID}));
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
}

bool TabMSMediator::hasAnyEquip(const PlayerVO& player, const VexarVO& mech, std::size_t slot) {
    if (slot >= TabMS::SLOT_COUNT) {
        return false;
    }
    const auto& pieces = player.equipVec[slot];
    // Outside the weapon slot, one entry in the list is enough. A weapon also has to match: a mech
    // of attack type 1 whose player owns only weapons of type 2 gets false.
    if (slot != static_cast<std::size_t>(EnumEquip::WEAPON)) {
        return !pieces.empty();
    }
    return std::any_of(pieces.begin(), pieces.end(),
                       [&](const auto& piece) { return piece && piece->attackType == mech.attackType; });
}

// The request is taken by value, so the fields filled in below change this copy and not the one
// the view sent.
void TabMSMediator::onEquip(ShowAllEquipParam request) {
    const auto& mech = request.vexar;
    if (!mech || mech->series == 0) {
        return;
    }
    const PlayerVO& player = *m_selfModel->playerVO;
    if (!check(player.level >= EQUIP_LEVEL, GlobalString::generateString(GlobalString::NEED_PLYAER_LEVEL, EQUIP_LEVEL))) {
        return;
    }
    const std::int32_t slot = platform::num::toInt32(platform::num::toNumber(request.type));
    // The range is tested on the signed number before the cast. It has to come before the stock
    // check, whose alert text reads kKindNames at this place even when the check passes.
    if (slot < 0 || slot >= static_cast<std::int32_t>(TabMS::SLOT_COUNT)) {
        return;
    }
    const auto place = static_cast<std::size_t>(slot);
    if (!check(hasAnyEquip(player, *mech, place), GlobalString::generateString(GlobalString::NO_EQUIP, *kKindNames[place]))) {
        return;
    }
    // The button's label depends on the slot: a piece already in it gives the change label, an
    // empty one the equip label.
    request.btn = mech->vecEquip[place] ? GlobalString::BTNNAME_CHANGE : GlobalString::BTNNAME_EQUIP;
    request.all = false;
    request.action = ShowAllEquipParam::Action::Equip;
    m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
    m_dispatcher->dispatch(EnumEventType::SHOW_ALLEQUIP, request);
}

void TabMSMediator::onSkill(const TabMS::TapTarget& target) {
    const auto mech = mechOf(target);
    if (mech && mech->series != 0) {
        m_dispatcher->dispatch(EnumEventType::SHOW_SKILL, mech);
    }
}

} // namespace vexar
