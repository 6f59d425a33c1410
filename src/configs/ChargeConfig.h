// The charge table of the evolution chamber: the eight charge positions, the charge kinds with
// their levels, and the upgrade energy that mechs and fragments give as material. Read from
// "chargeconf"; the mech lists turn the charge kinds of their records into slots with it.
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace vexar {

class ChargePosVO;
class ChargeQualityBaseVO;

class ChargeConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "chargeconf";

    ChargeConfig();

    // The position (0 to 7), or null.
    std::shared_ptr<ChargePosVO> getChargePosByPos(std::int32_t pos) const;
    // The charge kind, or null.
    std::shared_ptr<ChargeQualityBaseVO> getChargeByID(std::int32_t id) const;
    // The energy a mech of the configuration gives as material; 0 without a row.
    std::int32_t getVexarEnergyByVexar(std::int32_t vexarId) const;
    // The energy one piece of the fragment item gives; 0 without a row.
    std::int32_t getItemEnergyByID(std::int32_t itemId) const;

private:
    void load() override;

    std::unordered_map<std::int32_t, std::shared_ptr<ChargePosVO>> m_positions;
    std::unordered_map<std::int32_t, std::shared_ptr<ChargeQualityBaseVO>> m_kinds;
    std::unordered_map<std::int32_t, std::int32_t> m_vexarEnergy;
    std::unordered_map<std::int32_t, std::int32_t> m_itemEnergy;
};

} // namespace vexar
