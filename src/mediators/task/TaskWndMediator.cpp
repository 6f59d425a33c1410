/*
 * Turns the task window's clicks into server requests, tutorial steps and jumps to other features,
 * and keeps its task list current. The constructor only registers handlers; they use the models
 * and the dispatcher when a click arrives, after onInject has filled the models. A shortcut click
 * runs through help, which picks a target by the task's type, and mostly on through loadGroup,
 * which names a resource group and the event to follow it. In the other direction, UPDATE_TASK and
 * SHOW_VIEWUPGRADE both end in refresh, which reads the models anew.
 */
#include "mediators/task/TaskWndMediator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEquip.h"
#include "enums/EnumEventType.h"
#include "enums/EnumGuideStep.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/TaskModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TaskVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "services/ids/MineIds.h"
#include "services/ids/TaskIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/activity/ActivitySlot.h"
#include "uis/activity/ShowActivityParam.h"
#include "uis/common/EquipFirmParam.h"
#include "uis/common/ShowPilotStrengthenParam.h"
#include "uis/transcript/GoChapterVO.h"
#include "views/WindowOpener.h"

#include <string>

namespace vexar {
namespace {

using platform::DeferredEvent;

// The one alert of the strengthening shortcut: the Chinese editions' own words, which the other
// editions' text tables give in their language.
constexpr const char* CHINESE_NO_EQUIP_TO_STRENGTHEN = "你还没有可以强化的装备";

// Returns a reference, so the Chinese text must be a static: a local string would be gone by the
// time the caller reads it. The language is looked up on each call, and only "en", "de" and "es"
// take the text table; any other value, an empty one included, gets the Chinese words.
const std::string& noEquipToStrengthen() {
    static const std::string chinese = CHINESE_NO_EQUIP_TO_STRENGTHEN;
    const std::string& language = GlobalConfig::g_language;
    const bool western = language == "en" || language == "de" || language == "es";
    return western ? GlobalString::NO_EQUIP_TO_STRENGTHEN : chinese;
}

} // namespace

TaskWndMediator::TaskWndMediator() {
    // The task may arrive as a null pointer, here and in the HELP handler, and such a click is
    // dropped.
    onClick(TaskWnd::GET_AWARD, [this](const std::shared_ptr<TaskVO>& task) {
        if (task) {
            m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_GetTaskAward, task->id);
        }
    });
    onClick(TaskWnd::HELP, [this](const std::shared_ptr<TaskVO>& task) {
        if (task) {
            help(*task);
        }
    });
    onClick(TaskWnd::TAB_CHANGED, [this](std::int32_t tab) {
        // The tutorial moves on only when both hold: the tab is number 1 and the player's
        // freshtask stands exactly at CLICK_DAILYTASK. Without this test every visit to the tab
        // would push the tutorial forward.
        if (tab == 1 && m_selfModel->playerVO && m_selfModel->playerVO->freshtask == EnumGuideStep::CLICK_DAILYTASK) {
            m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        }
    });
    onClick(TaskWnd::CLICK_CLOSE, [this] {
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        // SHOW_CITY carries a null pointer of the type LoadGroupVO; the type is spelled out
        // because the event's payload is typed even when there is nothing to pass.
        loadGroup("citygroup", DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
    });
    onClick(TaskWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
}

void TaskWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_taskModel);
    injector.inject(m_selfModel);
}

void TaskWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_TASK, [this](const std::shared_ptr<TaskVO>& task) { refresh(task); });
    // The new level is ignored, since refresh takes the whole player record from SelfModel. With
    // null for the task, only the player and the list are set again and no single task is updated.
    wiring.on(EnumEventType::SHOW_VIEWUPGRADE, [this](std::int32_t) { refresh(nullptr); });
}

// The window leaves the display for good: its tabs go, and so does the cached window, so that
// the next opening builds a whole one.
void TaskWndMediator::onRemove() {
    view()->removeAllTabs();
    forgetWindow<TaskWnd>();
}

// The events can arrive while no window is attached, hence the first test. The player and the full
// list are always set before the single changed task is passed to update, so that update works on
// a window already holding the current list.
void TaskWndMediator::refresh(const std::shared_ptr<TaskVO>& task) {
    if (!view()) {
        return;
    }
    view()->setPlayervo(m_selfModel->playerVO);
    view()->setTasks(m_taskModel->getCurrentTask());
    if (task) {
        view()->update(task);
    }
}

// Each type leads to one target and returns there. Types that share a target share a branch, so a
// new type needs a case of its own or it falls to the default, which only logs.
void TaskWndMediator::help(const TaskVO& task) {
    switch (task.type) {
    case 2:
    case 101:
    case 102:
    case 104:
    case 105:
    case 106:
        // The null GoChapterVO names no chapter. The chapter window's mediator sends the same
        // event with a filled record, so the payload type must stay the same in both places.
        loadGroup("transcriptgroup", DeferredEvent::of(EnumEventType::SHOW_TRANSCRIPT, std::shared_ptr<GoChapterVO>()));
        return;
    case 3: {
        const auto& player = m_selfModel->playerVO;
        // A missing player record counts as having no equipment, and the test for it must come
        // first because equipVec is read through the same pointer.
        const bool hasEquip = player && !player->equipVec[EnumEquip::ALL].empty();
        if (check(hasEquip, noEquipToStrengthen())) {
            loadGroup("gnakugroup", DeferredEvent::of(EnumEventType::SHOW_EQUIPFIRM, EquipFirmParam{}));
        }
        return;
    }
    case 4:
        loadGroup("pilotgroup", DeferredEvent::of(EnumEventType::SHOW_PILOTSTRENGTHEN,
                                                  ShowPilotStrengthenParam{ShowPilotStrengthenParam::TALENT_PANE, nullptr}));
        return;
    case 5:
        loadGroup("vipgroup", DeferredEvent::of(EnumEventType::SHOW_ACTIVITY, ShowActivityParam{nullptr, ActivitySlot::TOWER}));
        return;
    case 6:
        // The bound is inclusive: level 20 passes and 19 gets the refusal, with the 20 put into
        // its text. Unlike most branches, this one loads no group and sends a request to the
        // server instead.
        if (check(level() >= MINE_LEVEL, GlobalString::generateString(GlobalString::NEED_PLYAER_LEVEL, MINE_LEVEL))) {
            m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_Mine_Req, MINE_QUALITY);
        }
        return;
    case 7:
        // Level 12 passes and 11 is refused; with no player record level() gives 0, so this check
        // and the one for the mines both refuse.
        if (check(level() >= ARENA_LEVEL, GlobalString::ARENA_NOT_ACTIVE)) {
            loadGroup("arenagroup", DeferredEvent(EnumEventType::SHOW_ARENA));
        }
        return;
    case 8:
    case 121:
        loadGroup("vipgroup", DeferredEvent::of(EnumEventType::SHOW_ACTIVITY, ShowActivityParam{nullptr, ActivitySlot::BOSS}));
        return;
    case 11:
        loadGroup("vipgroup", DeferredEvent(EnumEventType::SHOW_TOPUP));
        return;
    case 13:
        m_dispatcher->dispatch(EnumEventType::SHOW_STUDIO);
        return;
    case 103:
        loadGroup("pilotgroup", DeferredEvent::of(EnumEventType::SHOW_EQUIPFIRM, EquipFirmParam{}));
        return;
    case 107:
    case 114:
    case 115:
    case 116:
    case 120:
        loadGroup("egggroup", DeferredEvent::of(EnumEventType::SHOW_EGG, std::string("-1")));
        return;
    case 108:
        loadGroup("gnakugroup", DeferredEvent(EnumEventType::SHOW_MARKET));
        return;
    case 109:
    case 110:
    case 117:
    case 118:
    case 119:
        loadGroup("pilotgroup", DeferredEvent(EnumEventType::SHOW_SCHOOL));
        return;
    case 111:
    case 112:
        loadGroup("formationgroup", DeferredEvent::of(EnumEventType::SHOW_FORMATION, std::string("-1")));
        return;
    case 113:
        loadGroup("arenagroup", DeferredEvent(EnumEventType::SHOW_ARENA));
        return;
    default:
        // Logging in, the guild's tasks, the timed energy and the storyline lead nowhere.
        platform::logInfo("TaskWndMediator: task type " + std::to_string(task.type) + " has no shortcut");
        return;
    }
}

// Nothing is opened here directly: the follow-up event travels inside the LOADGROUP request. The
// request is borrowed from a pool, so init must set both the group and the event before it is
// dispatched. The follow-up is taken by value and moved on, so callers can pass a temporary.
void TaskWndMediator::loadGroup(const std::string& group, DeferredEvent followUp) {
    auto request = ObjectPool::borrow<LoadGroupVO>();
    request->init(group, std::move(followUp));
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
}

// Gives 0 when there is no player record, which lies below both level limits.
std::int32_t TaskWndMediator::level() const {
    return m_selfModel->playerVO ? m_selfModel->playerVO->level : 0;
}

} // namespace vexar
