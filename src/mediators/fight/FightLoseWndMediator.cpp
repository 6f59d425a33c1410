/*
 * Handles the buttons of the defeat window, where each way out follows the same order: read what
 * is needed, close the window, then dispatch the next destination. goBack() and shortcut() leave
 * through the city with a chain built by FightReturn, while retry() asks for the battle directly.
 * A shortcut refused for its level leaves the window open.
 */
#include "mediators/fight/FightLoseWndMediator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "enums/EnumFightType.h"
#include "global/GlobalString.h"
#include "mediators/fight/FightReturn.h"
#include "models/FightModel.h"
#include "models/SelfModel.h"
#include "models/vo/BattleVO.h"
#include "models/vo/FightResultVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/BattleIds.h"
#include "uis/common/RurudParam.h"
#include "uis/common/ShowAllEquipParam.h"
#include "uis/common/ShowPilotStrengthenParam.h"

namespace vexar {
namespace {

constexpr const char* PILOT_GROUP = "pilotgroup";
constexpr const char* GNAKU_GROUP = "gnakugroup";
constexpr const char* ABSORB_PANE = "3";
constexpr const char* ADVANCED_PANE = "1";

} // namespace

FightLoseWndMediator::FightLoseWndMediator() {
    onClick(FightLoseWnd::CLICK_RIGHT, [this] { goBack(); });
    onClick(FightLoseWnd::CLICK_LEFT, [this] { retry(); });
    // The event is only built here; it is raised after the gate has been passed and the group
    // named beside it has loaded.
    onClick(FightLoseWnd::CLICK_RECRUIT,
            [this] { shortcut(10, PILOT_GROUP, platform::DeferredEvent(EnumEventType::SHOW_SCHOOL)); });
    onClick(FightLoseWnd::CLICK_FORMATION, [this] {
        shortcut(0, "formationgroup", platform::DeferredEvent::of(EnumEventType::SHOW_FORMATION, "0"));
    });
    onClick(FightLoseWnd::CLICK_STRENGTHEN, [this] {
        shortcut(5, GNAKU_GROUP,
                 platform::DeferredEvent::of(EnumEventType::SHOW_ALLEQUIP,
                                             ShowAllEquipParam{"-1", true, GlobalString::BTNNAME_STRENGTHEN, nullptr}));
    });
    onClick(FightLoseWnd::CLICK_ABSORB, [this] {
        shortcut(0, GNAKU_GROUP, platform::DeferredEvent::of(EnumEventType::SHOW_RURUD, RurudParam{nullptr, ABSORB_PANE}));
    });
    onClick(FightLoseWnd::CLICK_TRAINING,
            [this] { shortcut(7, PILOT_GROUP, platform::DeferredEvent::of(EnumEventType::SHOW_EVOLUTION, 0)); });
    onClick(FightLoseWnd::CLICK_EGG,
            [this] { shortcut(0, "egggroup", platform::DeferredEvent::of(EnumEventType::SHOW_EGG, "0")); });
    onClick(FightLoseWnd::CLICK_WASH,
            [this] { shortcut(10, PILOT_GROUP, platform::DeferredEvent::of(EnumEventType::SHOW_PILOTSTRENGTHEN, ShowPilotStrengthenParam{})); });
    onClick(FightLoseWnd::CLICK_ADVANCE, [this] {
        shortcut(0, GNAKU_GROUP,
                 platform::DeferredEvent::of(EnumEventType::SHOW_RURUD, RurudParam{nullptr, ADVANCED_PANE}));
    });
}

void FightLoseWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_fightModel);
    injector.inject(m_selfModel);
}

void FightLoseWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_FIGHTRESULT, [this](const std::shared_ptr<FightResultVO>& result) {
        if (view()) {
            view()->setData(result);
        }
    });
}

void FightLoseWndMediator::close() {
    closeView({.release = true});
}

void FightLoseWndMediator::goBack() {
    // The result comes from the window, so it is taken before close(). Without a window or a
    // result the type falls back to 0.
    const auto result = view() ? view()->result() : nullptr;
    close();
    const std::int32_t type = result ? result->type : 0;
    if (type == EnumFightType::TRANSCRIPT) {
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        FightReturn::throughCity(*m_dispatcher, FightReturn::toStageMapThroughChapters());
        return;
    }
    // A lost boss fight gets its own chain, because toFeatureOf() would stop at the activity
    // window's boss entry instead of going on into the boss window. For a type that toFeatureOf()
    // does not know, the chain is null and the way ends in the city.
    FightReturn::throughCity(*m_dispatcher, type == EnumFightType::BOSS ? FightReturn::toBossFight()
                                                                        : FightReturn::toFeatureOf(type));
}

void FightLoseWndMediator::retry() {
    // Copying the shared pointer keeps the stage alive across close(), as its id is read
    // afterwards.
    const auto stage = m_fightModel->currBattle;
    if (!stage) {
        // No stage to fight again: closing alone would leave the player on the finished fight.
        goBack();
        return;
    }
    close();
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_EnterBattle, static_cast<std::int32_t>(stage->id));
}

void FightLoseWndMediator::shortcut(std::int32_t gate, const char* group, platform::DeferredEvent feature) {
    const auto& player = m_selfModel->playerVO;
    // A missing player counts as level 0, which still passes a gate of 0 but no higher one. With a
    // gate of 10, level 9 is refused and level 10 goes through.
    const std::int32_t level = player ? player->level : 0;
    if (!check(level >= gate, GlobalString::generateString(GlobalString::NEED_PLYAER_LEVEL, gate))) {
        return;
    }
    close();
    FightReturn::throughCity(*m_dispatcher, FightReturn::link(group, std::move(feature)));
}

} // namespace vexar
