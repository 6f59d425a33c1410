// The campaign stages: every stage's configuration by id, with its enemy troop and possible
// awards, and per stage kind each chapter's stages and their count. Read from "battleconf".
#pragma once

#include "configs/ConfigReader.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vexar {

class BattleBaseVO;
class CrispConfig;
class EquipConfig;
class ItemConfig;
class PlayerVO;
class VexarConfig;

class BattleConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "battleconf";

    using Dict = std::unordered_map<std::uint32_t, std::shared_ptr<BattleBaseVO>>;
    using ChapterStages = std::map<std::int32_t, std::vector<std::shared_ptr<BattleBaseVO>>>;
    using ChapterCounts = std::map<std::int32_t, std::int32_t>;
    BattleConfig();

    // The stage, or null.
    std::shared_ptr<BattleBaseVO> getBattle(std::uint32_t id) const;
    // Every stage by id.
    const Dict& dict() const { return m_dict; }
    // Per kind (index kind - 1): chapter id to its stages of that kind in table order, and to
    // their number.
    const std::array<ChapterStages, 3>& vecChapter() const { return m_vecChapter; }
    const std::array<ChapterCounts, 3>& vecChapterBattleCount() const { return m_vecChapterBattleCount; }
    // The highest chapter id of the table.
    std::int32_t maxChapter() const { return m_maxChapter; }

private:
    void injectTables(platform::Injector& injector) override;
    // The attributes of the stage's texts in the current language, measured once for the table.
    struct TextAttributes;

    void load() override;
    std::shared_ptr<BattleBaseVO> readStage(const TableRow& row, const TextAttributes& texts) const;
    std::shared_ptr<PlayerVO> readRobot(const TableRow& player, std::int32_t level,
                                        const TextAttributes& texts) const;
    void readAwards(const TableRow& list, BattleBaseVO& stage) const;
    void file(const std::shared_ptr<BattleBaseVO>& stage);

    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::shared_ptr<EquipConfig> m_equipConfig;
    std::shared_ptr<ItemConfig> m_itemConfig;
    std::shared_ptr<CrispConfig> m_crispConfig;
    Dict m_dict;
    std::array<ChapterStages, 3> m_vecChapter;
    std::array<ChapterCounts, 3> m_vecChapterBattleCount;
    std::int32_t m_maxChapter = 0;
};

} // namespace vexar
