/*
 * Builds the navigation chains used by both result windows. Chains are nested from the inside out:
 * the last window's link is made first and becomes the payload of the event that opens the window
 * before it. The to... methods only build and return links; nothing is dispatched until
 * throughCity() puts a chain behind the city and raises it.
 */
#include "mediators/fight/FightReturn.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "enums/EnumFightType.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/activity/ActivitySlot.h"
#include "uis/activity/ShowActivityParam.h"
#include "uis/transcript/GoChapterVO.h"
#include "uis/transcript/ShowBattleChapterParam.h"

namespace vexar {
namespace {

constexpr const char* CITY_GROUP = "citygroup";
constexpr const char* TRANSCRIPT_GROUP = "transcriptgroup";
constexpr const char* ACTIVITY_GROUP = "vipgroup";

// The following link travels inside the activity window's parameter; with the default null the
// chain ends at that window.
std::shared_ptr<LoadGroupVO> toActivity(std::int32_t entry, std::shared_ptr<LoadGroupVO> then = nullptr) {
    const ShowActivityParam activity{.group = std::move(then), .idx = entry};
    return FightReturn::link(ACTIVITY_GROUP, platform::DeferredEvent::of(EnumEventType::SHOW_ACTIVITY, activity));
}

} // namespace

std::shared_ptr<LoadGroupVO> FightReturn::link(const std::string& group, platform::DeferredEvent then) {
    auto request = ObjectPool::borrow<LoadGroupVO>();
    request->init(group, std::move(then));
    return request;
}

void FightReturn::throughCity(platform::EventDispatcher& dispatcher, std::shared_ptr<LoadGroupVO> next) {
    // The city's own link carries the rest of the chain as the payload of SHOW_CITY.
    dispatcher.dispatch(EnumEventType::LOADGROUP,
                        link(CITY_GROUP, platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::move(next))));
}

std::shared_ptr<LoadGroupVO> FightReturn::toStageMapThroughChapters() {
    // Reads backwards: the stage map is wrapped by the chapter window, and that by the family
    // window, which therefore opens first.
    const ShowBattleChapterParam chapter{.familyID = 0, .chain = toStageMap()};
    const auto chapters = link(TRANSCRIPT_GROUP, platform::DeferredEvent::of(EnumEventType::SHOW_BATTLECHAPTER, chapter));
    return link(TRANSCRIPT_GROUP, platform::DeferredEvent::of(EnumEventType::SHOW_BATTLEFAMILY, chapters));
}

std::shared_ptr<LoadGroupVO> FightReturn::toFirstChapter() {
    const auto chapters =
        link(TRANSCRIPT_GROUP, platform::DeferredEvent::of(EnumEventType::SHOW_BATTLECHAPTER, ShowBattleChapterParam{}));
    return link(TRANSCRIPT_GROUP, platform::DeferredEvent::of(EnumEventType::SHOW_BATTLEFAMILY, chapters));
}

std::shared_ptr<LoadGroupVO> FightReturn::toStageMap() {
    // The null is written as a typed pointer so that the event carries a GoChapterVO pointer; a
    // bare nullptr would give the payload another type.
    return link(TRANSCRIPT_GROUP, platform::DeferredEvent::of(EnumEventType::SHOW_TRANSCRIPT, std::shared_ptr<GoChapterVO>()));
}

std::shared_ptr<LoadGroupVO> FightReturn::toBossFight() {
    return toActivity(ActivitySlot::BOSS, link("bossgroup", platform::DeferredEvent(EnumEventType::SHOW_BOSS)));
}

std::shared_ptr<LoadGroupVO> FightReturn::toFeatureOf(std::int32_t fightType) {
    if (fightType == EnumFightType::ARENA) {
        return link("arenagroup", platform::DeferredEvent(EnumEventType::SHOW_ARENA));
    }
    if (fightType == EnumFightType::MINE) {
        return link("minegroup", platform::DeferredEvent(EnumEventType::SHOW_MINE));
    }
    if (fightType == EnumFightType::BOSS) {
        return toActivity(ActivitySlot::BOSS);
    }
    if (fightType == EnumFightType::DAILYBATTLE) {
        return toActivity(ActivitySlot::DAILY_BATTLE);
    }
    if (fightType == EnumFightType::CLIMBFLOOR) {
        return toActivity(ActivitySlot::TOWER,
                          link("floorbattlegroup", platform::DeferredEvent(EnumEventType::SHOW_FLOORBATTLE)));
    }
    // Null is a valid result: passed to throughCity(), it means that nothing follows the city.
    return nullptr;
}

} // namespace vexar
