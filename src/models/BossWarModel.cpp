#include "models/BossWarModel.h"

#include "configs/BossConfig.h"
#include "configs/TableRow.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "models/vo/BossTimeVO.h"
#include "models/vo/BossWarVO.h"
#include "models/vo/GiftGroupVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "platform/time/Clock.h"
#include "services/ids/BossWarIds.h"

#include <cmath>

namespace vexar {
namespace {

constexpr double HOUR_SECONDS = 3600;
// The western editions' hours are of a zone this far behind UTC.
constexpr double SUMMER_HOURS_BEHIND = 4;
constexpr double WINTER_HOURS_BEHIND = 5;

bool westernLanguage() {
    const std::string& language = GlobalConfig::g_language;
    return language == "en" || language == "de" || language == "es";
}

} // namespace

BossWarModel::BossWarModel(std::shared_ptr<const platform::WallClock> clock)
    : bossWarVO(std::make_shared<BossWarVO>()),
      m_clock(clock ? std::move(clock) : std::make_shared<platform::SystemWallClock>()) {}

BossWarModel::~BossWarModel() = default;

void BossWarModel::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_bossConfig);
}

void BossWarModel::wire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::CHECK_NOTIFY, [this] { onUpdate(); });
}

double BossWarModel::slotInstant(double now, double hour) const {
    if (westernLanguage()) {
        // The day is the zone's: its 20:00 war falls after midnight UTC.
        const double behind =
            (GlobalVar::g_bSummer ? SUMMER_HOURS_BEHIND : WINTER_HOURS_BEHIND) * HOUR_SECONDS;
        const double zoneDay = std::floor((now - behind) / DAY_SECONDS) * DAY_SECONDS;
        return zoneDay + hour * HOUR_SECONDS + behind;
    }
    const double offset = m_clock->utcOffsetMinutes(now) * 60.0;
    const double localDay = std::floor((now + offset) / DAY_SECONDS) * DAY_SECONDS;
    const double wallTime = localDay + hour * HOUR_SECONDS;
    // On a day the clocks change, the hour is read with the offset in force at that hour.
    return wallTime - m_clock->utcOffsetMinutes(wallTime - offset) * 60.0;
}

void BossWarModel::updateBeginTime(bool next) {
    const double now = GlobalVar::g_ServerTime;
    if (std::isnan(now)) {
        return;
    }
    auto& record = *bossWarVO;
    record.wartime = m_bossConfig ? m_bossConfig->warTime() : 0;
    const auto& slots = m_bossConfig ? m_bossConfig->vec() : std::vector<std::shared_ptr<BossTimeVO>>{};
    for (const auto& slot : slots) {
        slot->time = slotInstant(now, TableRow::toInt32(slot->timeStr));
    }
    if (!slots.empty()) {
        if (!next) {
            record.begintime = slots.front()->time;
        } else {
            record.begintime = slots.front()->time + DAY_SECONDS;
            const double length = record.wartime * 60.0;
            for (const auto& slot : slots) {
                if (slot->time + length > now) {
                    record.begintime = slot->time;
                    break;
                }
            }
        }
    }
    m_dispatcher->dispatch(EnumEventType::UPDATE_BEGIN_TIME);
}

void BossWarModel::startWar() {
    m_dispatcher->dispatch(EnumEventType::WAR_START);
    onUpdate();
}

// NOTE: the refresh keeps the running or next war's slot. Always taking the day's first would
// show the 20:00 war's time left as 00:00:00 and count the boss panel down to a past instant.
void BossWarModel::onUpdate() {
    const double now = GlobalVar::g_ServerTime;
    if (std::isnan(now) || !(now - _lastRankTime > RANK_REFRESH_SECONDS)) {
        return;
    }
    updateBeginTime(true);
    _lastRankTime = std::trunc(now);
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_AttackWorldBoss_Rank);
}

void BossWarModel::quitGame() {
    _lastRankTime = 0;
    killAward = nullptr;
    bossWarVO = std::make_shared<BossWarVO>();
}

} // namespace vexar
