// The holder of the player's guild-war state (one GuildWarVO) and the maker of the war's log
// lines. The war commands and windows read and write the record; the model takes over the
// bracket, applies tile changes, turns server tile ids into the player's points by the side rule
// (own ship at point 1) and makes the personal and guild log lines, raising GUILD_WAR_ATTACK,
// GUILD_WAR_USER_LOG and GUILD_WAR_LOG. quitGame forgets the account's war.
#pragma once

#include "global/NewLoginHooks.h"
#include "platform/container/Bean.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class EventDispatcher;
class WallClock;
} // namespace platform

namespace vexar {

class GuildBattleConfig;
class GuildModel;
class GuildWarMapConfig;
class GuildWarRecVO;
class GuildWarTileVO;
class GuildWarVO;

class GuildWarModel : public platform::Bean {
public:
    using Parts = std::vector<std::string>;
    static constexpr std::int32_t FIRST_POINT = 1;
    static constexpr std::int32_t LAST_POINT = 19;

    // The device's clock gives the log lines' time; the system's when null.
    explicit GuildWarModel(std::shared_ptr<const platform::WallClock> clock = nullptr);
    ~GuildWarModel() override;

    void inject(platform::Injector& injector) override;
    void wire(platform::Wiring& wiring) override;

    // The bracket, and the road buffs copied from the battle table. Raises nothing.
    void initWarRec(std::shared_ptr<std::vector<std::shared_ptr<GuildWarRecVO>>> records);
    // Copies holder, side, players and award time into the room's first tile of that point; a
    // point the room lacks changes nothing.
    void updateTile(const GuildWarTileVO& tile);
    // One personal log line of the type with the push's parameters.
    void addUserMsg(std::int32_t type, const Parts& parts);
    // One guild log line of the type with the push's parameters.
    void addGuildMsg(std::int32_t type, const Parts& parts);

    // The point at which the player sees a server tile: mirrored while the own guild plays the
    // other side. 0, with a warning, for a tile outside 1 to 19.
    std::int32_t pointOfTile(std::int32_t tile) const;
    // The server tile of a point the player acts on; the side table is its own inverse.
    std::int32_t tileOfPoint(std::int32_t point) const;

    // A fresh record: no room, no bracket, no log lines.
    void quitGame();

    // Replaced only by quitGame: look it up again after a quit.
    std::shared_ptr<GuildWarVO> guildWarVO;

private:
    void storeLine(const std::string& line);
    // The point of a tile id written in a log part; 0 when the part names no point.
    std::int32_t pointOfPart(const std::string& part) const;
    std::string pointName(std::int32_t point) const;
    std::int32_t pointValue(std::int32_t point) const;
    // "[hh:mm]" of the device's local clock.
    std::string timePrefix() const;
    // The guild-log text of a tile taken or lost, or none for a point outside the groups.
    std::optional<std::string> tileLogText(std::int32_t type, bool ownGuild, std::int32_t point) const;
    // A bracket held for another guild than the player's goes, with its start time.
    void dropRecordsOfAnotherGuild();

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<GuildWarMapConfig> m_mapConfig;
    std::shared_ptr<GuildBattleConfig> m_battleConfig;
    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<const platform::WallClock> m_clock;
    // The player's guild when the held bracket came.
    std::int32_t m_recordsGuildId = 0;

    // Forgets the account at each new login, for as long as this lives.
    NewLoginHooks::Held m_newLogin =
        NewLoginHooks::hold(NewLoginHooks::Turn::GuildWar, "GuildWarModel", [this] { quitGame(); });
};

} // namespace vexar
