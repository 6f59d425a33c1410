/*
 * Registers the daily shortcuts, each through the shortcut template, so that the action runs after
 * the window is already hidden. Most actions end in loadGroup, which sends a resource group's name
 * together with the event that opens the feature. The gates compare the player's level with
 * constants of CityWndMediator, so a change there moves these gates too.
 */
#include "mediators/shortcut/FiveWorkWndMediator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "mediators/city/CityWndMediator.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/activity/ActivitySlot.h"
#include "uis/activity/ShowActivityParam.h"
#include "uis/transcript/GoChapterVO.h"

namespace vexar {
namespace {

using platform::DeferredEvent;

} // namespace

FiveWorkWndMediator::FiveWorkWndMediator() {
    shortcut(FiveWorkWnd::CLICK_BATTLE, [this] { openCampaign(); });
    // The payload is spelled out as std::string so that a string object travels in the event, not
    // a pointer to characters.
    shortcut(FiveWorkWnd::CLICK_EGG,
             [this] { loadGroup("egggroup", DeferredEvent::of(EnumEventType::SHOW_EGG, std::string("-1"))); });
    shortcut(FiveWorkWnd::CLICK_ARENA, [this] {
        if (reaches(CityWndMediator::ARENA_LEVEL, GlobalString::ARENA_NOT_ACTIVE)) {
            loadGroup("arenagroup", DeferredEvent(EnumEventType::SHOW_ARENA));
        }
    });
    shortcut(FiveWorkWnd::CLICK_PILOT, [this] {
        // The notice is built from the same constant as the gate, so the level it names cannot
        // drift from the level tested.
        const std::string notice =
            GlobalString::generateString(GlobalString::NEED_PLYAER_LEVEL, CityWndMediator::PILOT_LEVEL);
        if (reaches(CityWndMediator::PILOT_LEVEL, notice)) {
            loadGroup("pilotgroup", DeferredEvent(EnumEventType::SHOW_SCHOOL));
        }
    });
    shortcut(FiveWorkWnd::CLICK_BOSS, [this] {
        const ShowActivityParam bossPanel{.group = nullptr, .idx = ActivitySlot::BOSS};
        loadGroup("vipgroup", DeferredEvent::of(EnumEventType::SHOW_ACTIVITY, bossPanel));
    });
    // The action is empty because shortcut has already hidden the window.
    shortcut(FiveWorkWnd::CLICK_CLOSE, [] {});
}

void FiveWorkWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

std::int32_t FiveWorkWndMediator::level() const {
    // Read anew on every call, so a level gained while the window is open counts at the next tap.
    // playerVO must be set by then.
    return m_selfModel->playerVO->level;
}

// The required level itself passes: for 10, level 10 goes on and level 9 gets the alert.
bool FiveWorkWndMediator::reaches(std::int32_t required, const std::string& alert) {
    return check(level() >= required, alert);
}

void FiveWorkWndMediator::loadGroup(const std::string& group, DeferredEvent followUp) {
    auto request = ObjectPool::borrow<LoadGroupVO>();
    request->init(group, std::move(followUp));
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
}

void FiveWorkWndMediator::openCampaign() {
    m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
    // Both branches load the same group and differ in the event alone: below the family level
    // SHOW_TRANSCRIPT, from that level on SHOW_BATTLEFAMILY. Each carries an empty pointer of its
    // own payload type.
    loadGroup("transcriptgroup", level() < CityWndMediator::TRANSCRIPT_FAMILY_LEVEL
                                     ? DeferredEvent::of(EnumEventType::SHOW_TRANSCRIPT, std::shared_ptr<GoChapterVO>())
                                     : DeferredEvent::of(EnumEventType::SHOW_BATTLEFAMILY, std::shared_ptr<LoadGroupVO>()));
}

} // namespace vexar
