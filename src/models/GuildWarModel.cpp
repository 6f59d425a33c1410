/*
 * Keeps one guild-war record current and turns the server's log pushes into display lines. A push
 * brings its parameters as text parts; addUserMsg and addGuildMsg translate the tile id among them
 * into the player's point, look up the point's name, fill a text and store the line before raising
 * its event. Personal and guild lines go into the same capped log. The translation depends on the
 * room's bChangeLocal, so that flag has to be right before a push is worded. inject has to run
 * before the first line is added, because the dispatcher comes from there.
 */
#include "models/GuildWarModel.h"

#include "configs/GuildBattleConfig.h"
#include "configs/GuildWarMapConfig.h"
#include "enums/EnumEventType.h"
#include "enums/EnumWarGuildLogType.h"
#include "enums/EnumWarUserLogType.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/GuildModel.h"
#include "models/vo/GuildWarAttackVO.h"
#include "models/vo/GuildWarMapPosVO.h"
#include "models/vo/GuildWarRecVO.h"
#include "models/vo/GuildWarRoomVO.h"
#include "models/vo/GuildWarTileVO.h"
#include "models/vo/GuildWarVO.h"
#include "models/vo/UserGuildVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/display/TextMarkup.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "platform/time/Clock.h"

#include <cmath>
#include <cstdio>

namespace vexar {
namespace {

constexpr double SECONDS_PER_DAY = 86400;

// The own guild's strongholds, the neutral ones and the enemy's, as the player sees the map.
bool isOwnStronghold(std::int32_t point) { return point >= 2 && point <= 4; }
bool isNeutralStronghold(std::int32_t point) { return point == 11 || point == 13 || point == 15; }
bool isEnemyStronghold(std::int32_t point) { return point >= 16 && point <= 18; }

// Part n counted from 1, escaped for the log's markup; a part the push lacks is empty.
std::string part(const GuildWarModel::Parts& parts, std::size_t n) {
    // Counting starts at 1 here, while direct reads such as parts[0] start at 0: part(parts, 2) is
    // parts[1].
    return n >= 1 && n <= parts.size() ? platform::escapeMarkup(parts[n - 1]) : std::string();
}

std::int32_t integerOf(const std::string& text) { return platform::num::toInt32(platform::num::parseInt(text)); }

// The range test relies on the numeric order of the enum: a type placed between these two would
// count as the end of a fight and raise GUILD_WAR_ATTACK.
bool endsAFight(std::int32_t type) {
    return type >= EnumWarUserLogType::waruserlog_winnomove && type <= EnumWarUserLogType::waruserlog_attacktile_failed;
}

// The types of endsAFight that are missing here are reported as lost fights.
bool isWin(std::int32_t type) {
    return type == EnumWarUserLogType::waruserlog_winnomove || type == EnumWarUserLogType::waruserlog_winmove ||
           type == EnumWarUserLogType::waruserlog_beattack_win || type == EnumWarUserLogType::waruserlog_attackship_win;
}

} // namespace

// The record exists from construction on, so the methods use guildWarVO without a null test.
GuildWarModel::GuildWarModel(std::shared_ptr<const platform::WallClock> clock)
    : guildWarVO(std::make_shared<GuildWarVO>()),
      m_clock(clock ? std::move(clock) : std::make_shared<platform::SystemWallClock>()) {}

GuildWarModel::~GuildWarModel() = default;

void GuildWarModel::inject(platform::Injector& injector) {
    // Only the address is kept, so the dispatcher has to outlive this model's use of it.
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_mapConfig);
    injector.inject(m_battleConfig);
    injector.inject(m_guildModel);
}

void GuildWarModel::wire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_HAS_GUILD, [this] { dropRecordsOfAnotherGuild(); });
}

void GuildWarModel::initWarRec(std::shared_ptr<std::vector<std::shared_ptr<GuildWarRecVO>>> records) {
    guildWarVO->vecGuildWarRec = std::move(records);
    // The guild is remembered with the bracket, 0 when no membership is known, so that
    // dropRecordsOfAnotherGuild can later tell whose bracket it is.
    m_recordsGuildId = m_guildModel && m_guildModel->userGuildVO ? m_guildModel->userGuildVO->nguilddbid : 0;
    if (m_battleConfig) {
        guildWarVO->upBuffParam = m_battleConfig->upBuffParam;
        guildWarVO->middleBuffParam = m_battleConfig->middleBuffParam;
        guildWarVO->downBuffParam = m_battleConfig->downBuffParam;
    }
}

void GuildWarModel::dropRecordsOfAnotherGuild() {
    // With no membership the bracket stays and is compared at the next event that finds one: a
    // player who leaves guild 7 and joins 7 again keeps it, while joining 9 drops it.
    if (!guildWarVO->vecGuildWarRec || !m_guildModel || !m_guildModel->userGuildVO) {
        return;
    }
    if (m_guildModel->userGuildVO->nguilddbid == m_recordsGuildId) {
        return;
    }
    guildWarVO->vecGuildWarRec = nullptr;
    guildWarVO->roomData->warStartTime.reset();
}

// The ids are compared as they come, without pointOfTile, so both sides must use the same
// numbering. The held tile is changed in place, which lets others holding the pointer see the new
// values.
void GuildWarModel::updateTile(const GuildWarTileVO& tile) {
    for (const auto& held : guildWarVO->roomData->vecTile) {
        if (held && held->tileid == tile.tileid) {
            held->guilddbid = tile.guilddbid;
            held->camp = tile.camp;
            held->userdbidArr = tile.userdbidArr;
            held->lastawardtime = tile.lastawardtime;
            return;
        }
    }
}

std::int32_t GuildWarModel::pointOfTile(std::int32_t tile) const {
    if (guildWarVO->roomData->bChangeLocal) {
        return GlobalVar::guildWarMirror(tile);
    }
    // This test covers only the unmirrored side. The 0 serves callers as "no point": pointName
    // gives an empty text, pointValue gives 0, tileLogText gives none and addUserMsg raises no
    // attack.
    if (tile < FIRST_POINT || tile > LAST_POINT) {
        platform::logWarning("guild-war point out of range: " + std::to_string(tile));
        return 0;
    }
    return tile;
}

std::int32_t GuildWarModel::tileOfPoint(std::int32_t point) const { return pointOfTile(point); }

std::int32_t GuildWarModel::pointOfPart(const std::string& text) const { return pointOfTile(integerOf(text)); }

std::string GuildWarModel::pointName(std::int32_t point) const {
    const auto pos = m_mapConfig && point != 0 ? m_mapConfig->getPosByID(point) : nullptr;
    return pos ? pos->name : std::string();
}

std::int32_t GuildWarModel::pointValue(std::int32_t point) const {
    const auto pos = m_mapConfig && point != 0 ? m_mapConfig->getPosByID(point) : nullptr;
    return pos ? pos->value : 0;
}

std::string GuildWarModel::timePrefix() const {
    const double now = m_clock->nowSeconds();
    const double local = now + m_clock->utcOffsetMinutes(now) * 60.0;
    // floor keeps the remainder between 0 and a day even for a negative time. With 90000 seconds
    // and an offset of 60 minutes, local is 93600, the second of the day 7200 and the minute 120,
    // which prints as [02:00].
    const double secondOfDay = local - std::floor(local / SECONDS_PER_DAY) * SECONDS_PER_DAY;
    const auto minuteOfDay = static_cast<int>(secondOfDay / 60);
    char text[16];
    std::snprintf(text, sizeof text, "[%02d:%02d]", minuteOfDay / 60 % 24, minuteOfDay % 60);
    return text;
}

void GuildWarModel::addUserMsg(std::int32_t type, const Parts& parts) {
    // Unknown types leave before the text key is built from the number.
    if (type < EnumWarUserLogType::waruserlog_movenofight || type > EnumWarUserLogType::waruserlog_total_kill) {
        return;
    }
    const std::string& text = GlobalString::text("WAR_USER_LOG_" + std::to_string(type));
    // These lines carry no tile id, so their text starts at part 1, and they get no time in front.
    // They must return before parts[0] is read as a tile.
    if (type >= EnumWarUserLogType::waruserlog_continue_kill) {
        const std::string line = GlobalString::generateString(text, part(parts, 1), part(parts, 2));
        storeLine(line);
        m_dispatcher->dispatch(EnumEventType::GUILD_WAR_USER_LOG, line);
        return;
    }
    const std::int32_t point = parts.empty() ? 0 : pointOfPart(parts[0]);
    const std::string name = pointName(point);
    std::string body;
    // The number and order of the arguments have to fit the WAR_USER_LOG_ text of the same type;
    // the point's name is passed twice where two arguments need it.
    switch (type) {
    case EnumWarUserLogType::waruserlog_movenofight:
        body = GlobalString::generateString(text, name, name, part(parts, 2));
        break;
    case EnumWarUserLogType::waruserlog_winnomove:
        body = GlobalString::generateString(text, name, part(parts, 2), part(parts, 3), part(parts, 4));
        break;
    case EnumWarUserLogType::waruserlog_winmove:
        body = GlobalString::generateString(text, name, part(parts, 2), name, part(parts, 3), part(parts, 4));
        break;
    case EnumWarUserLogType::waruserlog_lose_losttile:
        body = GlobalString::generateString(text, part(parts, 2), name);
        break;
    case EnumWarUserLogType::waruserlog_lose:
        body = GlobalString::generateString(text, part(parts, 2));
        break;
    case EnumWarUserLogType::waruserlog_attacktile_failed:
        body = GlobalString::generateString(text, name, part(parts, 2), part(parts, 3));
        break;
    default:
        // 5, 6 and 7: the attacker or the damage, and one more value.
        body = GlobalString::generateString(text, part(parts, 2), part(parts, 3));
        break;
    }
    const std::string line = timePrefix() + body;
    // A tile id that names no point makes no fight to play.
    if (endsAFight(type) && point != 0) {
        // The listeners get the player's point, not the server's tile id. A waruserlog_winmove at
        // point 12 gives tileID 12 and bWin true; a waruserlog_lose there gives bWin false.
        auto attack = std::make_shared<GuildWarAttackVO>();
        attack->tileID = point;
        attack->bWin = isWin(type);
        m_dispatcher->dispatch(EnumEventType::GUILD_WAR_ATTACK, attack);
    }
    storeLine(line);
    m_dispatcher->dispatch(EnumEventType::GUILD_WAR_USER_LOG, line);
}

// Another guild losing a tile makes both sides of the comparison false, so ourGain is true, and at
// point 11 the result is WAR_GUILD_LOG_0.
std::optional<std::string> GuildWarModel::tileLogText(std::int32_t type, bool ownGuild, std::int32_t point) const {
    // Who gains by the change: the own side when the own guild took the point or another lost it.
    const bool ourGain = (type == EnumWarGuildLogType::warguildlog_wintile) == ownGuild;
    if (isOwnStronghold(point)) {
        return ourGain ? GlobalString::WAR_GUILD_LOG_5 : GlobalString::WAR_GUILD_LOG_4;
    }
    if (isNeutralStronghold(point)) {
        return ourGain ? GlobalString::WAR_GUILD_LOG_0 : GlobalString::WAR_GUILD_LOG_2;
    }
    if (isEnemyStronghold(point)) {
        return ourGain ? GlobalString::WAR_GUILD_LOG_1 : GlobalString::WAR_GUILD_LOG_3;
    }
    // Points 1, 5 to 10, 12, 14 and 19 end here, as does 0; addGuildMsg then writes no line.
    return std::nullopt;
}

void GuildWarModel::addGuildMsg(std::int32_t type, const Parts& parts) {
    if (type < EnumWarGuildLogType::warguildlog_losttile || type > EnumWarGuildLogType::warguildlog_attackship_win) {
        return;
    }
    const std::int32_t ownGuild = m_guildModel && m_guildModel->userGuildVO ? m_guildModel->userGuildVO->nguilddbid : 0;
    // The first part is compared with the player's guild id and decides between the own side's
    // texts and the other side's.
    const bool own = !parts.empty() && integerOf(parts[0]) == ownGuild;
    std::string body;
    if (type <= EnumWarGuildLogType::warguildlog_wintile) {
        // With fewer than three parts the point is 0, which has no text, so the whole push is
        // dropped.
        const std::int32_t point = parts.size() >= 3 ? pointOfPart(parts[2]) : 0;
        const std::optional<std::string> text = tileLogText(type, own, point);
        if (!text) {
            return;
        }
        body = GlobalString::generateString(*text, part(parts, 2), pointName(point), pointValue(point));
    } else {
        const bool won = type == EnumWarGuildLogType::warguildlog_attackship_win;
        const std::string& text = own ? (won ? GlobalString::WAR_GUILD_LOG_9 : GlobalString::WAR_GUILD_LOG_8)
                                      : (won ? GlobalString::WAR_GUILD_LOG_11 : GlobalString::WAR_GUILD_LOG_10);
        body = GlobalString::generateString(text, part(parts, 2), part(parts, 3), part(parts, 4));
    }
    const std::string line = timePrefix() + body;
    storeLine(line);
    m_dispatcher->dispatch(EnumEventType::GUILD_WAR_LOG, line);
}

// The newest line is at the end. One line comes in per call, so removing one from the front is
// enough to hold the limit.
void GuildWarModel::storeLine(const std::string& line) {
    auto& log = guildWarVO->vecWarLog;
    log.push_back(line);
    if (log.size() > GuildWarVO::LOG_LINES) {
        log.erase(log.begin());
    }
}

// A new record replaces the old one instead of clearing it, so a pointer taken earlier still shows
// the former war.
void GuildWarModel::quitGame() {
    guildWarVO = std::make_shared<GuildWarVO>();
    m_recordsGuildId = 0;
}

} // namespace vexar
