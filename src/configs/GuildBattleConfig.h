// The guild war's rules and rewards ("guild_battleconf"), read once at start-up after the tables
// its rewards come from: the three road buffs, the kills the kill award asks for, and the award
// groups by EnumGuildWarAward id (the final places, then the winner's and the loser's awards).
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

namespace vexar {

class CrispConfig;
class EquipConfig;
class GiftGroupVO;
class GiftItemVO;
class ItemConfig;
class PilotConfig;
class VexarConfig;

class GuildBattleConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "guild_battleconf";
    using AwardDict = std::map<std::int32_t, std::shared_ptr<GiftGroupVO>>;

    GuildBattleConfig();

    // The award group, or null.
    std::shared_ptr<GiftGroupVO> getGiftByID(std::int32_t id) const;

    // A reward list "id,count|id,count" as a group of that id: currencies by their ids 8000 to
    // 8006 (8005 excepted), the others by the id's range when their table knows them; a piece
    // that is not exactly two parts is skipped.
    std::shared_ptr<GiftGroupVO> readGroup(std::int32_t id, std::string_view list) const;

    AwardDict _dictAward;
    std::int32_t kills = 0;
    // Hundredths of a percent.
    std::int32_t upBuffParam = 0;
    std::int32_t middleBuffParam = 0;
    std::int32_t downBuffParam = 0;

private:
    void injectTables(platform::Injector& injector) override;
    void load() override;
    void readRoads(const TableRow& battle);
    void readRankGroups(const TableRow& rankRewards);
    void readSideGroups(const TableRow& rewards);
    std::shared_ptr<GiftItemVO> gift(std::int32_t id, std::int32_t count) const;

    std::shared_ptr<ItemConfig> m_itemConfig;
    std::shared_ptr<EquipConfig> m_equipConfig;
    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::shared_ptr<PilotConfig> m_pilotConfig;
    std::shared_ptr<CrispConfig> m_crispConfig;
};

} // namespace vexar
