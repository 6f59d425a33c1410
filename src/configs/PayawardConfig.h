// The top-up reward table, read from "payawardconf": the first-top-up gift and the tiers of the
// single, daily, timed and total top-ups and of the daily red packet, each with its gift id,
// amount, time window and rewards, by gift id and by kind. Used by the gift claims' answer, the
// daily reset and the activity panels.
//
// The time windows are wall-clock texts. The en, de and es editions read them on a clock 5 hours
// behind UTC, 4 while the server list marks summer; since the server list is read after this
// table, every lookup applies the zone of the moment (GlobalVar::g_bSummer) to the rows it
// returns. The other editions read them in the device's own zone, once.
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vexar {

class CrispConfig;
class EquipConfig;
class GiftGroupVO;
class ItemConfig;
class PayAwardVO;
class PilotConfig;
class TableRow;
class VexarConfig;

class PayawardConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "payawardconf";

    using PayAwardList = std::vector<std::shared_ptr<PayAwardVO>>;

    PayawardConfig();

    // The row of the gift id (the later of two with one id), or null.
    std::shared_ptr<PayAwardVO> getPayAwardByID(std::int32_t id) const;
    // A new list of the rows of one kind (an EnumPayAwardType value), in reading order.
    PayAwardList getPayAwardByType(std::int32_t type) const;

    // "Y-M-D-h-m-s" (missing parts 0) as milliseconds since 1970, read as UTC.
    static double wallClockMs(std::string_view text);
    // A wall-clock time (wallClockMs) as an instant: on the en, de and es editions 5 hours behind
    // UTC (4 in summer), elsewhere in the device's zone.
    static double instantOf(double wallMs, bool summer);

private:
    void injectTables(platform::Injector& injector) override;
    void load() override;
    std::shared_ptr<GiftGroupVO> rewardsOf(const TableRow& row, bool withGold) const;
    void enter(std::shared_ptr<PayAwardVO> row);
    void applyZone(PayAwardVO& row) const;

    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::shared_ptr<PilotConfig> m_pilotConfig;
    std::shared_ptr<EquipConfig> m_equipConfig;
    std::shared_ptr<ItemConfig> m_itemConfig;
    std::shared_ptr<CrispConfig> m_crispConfig;

    std::unordered_map<std::int32_t, std::shared_ptr<PayAwardVO>> m_dict;
    // First-top-up row, then the tiers kind by kind, each kind in file order.
    PayAwardList m_rows;
};

} // namespace vexar
