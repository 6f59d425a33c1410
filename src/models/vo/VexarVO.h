// An owned mech, or a mech shown as a reward, a campaign robot or an enemy unit: the
// configuration plus its level, experience, advance, equipment and charge slots. The stat and
// combat-power model works on it.
#pragma once

#include "enums/EnumEquip.h"
#include "models/vo/VexarBaseVO.h"

#include <any>
#include <array>
#include <cstdint>
#include <map>
#include <memory>

namespace vexar {

class AdvanceVO;
class ChargeQualityVO;
class EquipVO;

class VexarVO : public VexarBaseVO {
public:
    explicit VexarVO(const VexarBaseVO* config = nullptr);

    // Copies every configuration field but camp, sharing the configuration's fate list; nothing
    // when no configuration is given.
    void clone(const VexarBaseVO* config);

    // The object-pool hook: zeroes the ids, levels, experience and counts, drops the flags and
    // param. Advance, equipment and charge slots are left.
    void clear();

    // The percentage a rating gives at the mech's level: from level 30 on the rating scaled by
    // 30 / level and truncated to two decimals; below level 30 the rating plus (30 - level) / 10,
    // or 0 for a rating of 0.
    double getRate(double rating) const;

    std::uint32_t dbID = 0;
    // From 1.
    std::int32_t level = 0;
    // Advance level reached.
    std::int32_t plusLv = 0;
    // The advance record of (quality, plusLv), and of (quality, plusLv + 1) or nothing at
    // maxAdvLv.
    std::shared_ptr<AdvanceVO> plusLvData;
    std::shared_ptr<AdvanceVO> plusNextLvData;
    // Only campaign robots carry one.
    std::int32_t skillLevel = 0;
    // Experience inside the current level, and what the level needs.
    std::int32_t exp = 0;
    std::int32_t maxExp = 0;
    // No message fills the strengthening levels; they stay 0.
    std::int32_t powerStrLv = 0;
    std::int32_t mechaStrLv = 0;
    std::int32_t weaponStrLv = 0;
    std::int32_t energyStrLv = 0;
    bool bLock = false;
    // Always false for owned mechs.
    bool actionSkill = false;
    // How many, when the record stands for a reward or material.
    std::int32_t count = 0;
    // Came from a gold egg.
    bool bGoldEgg = false;
    // A value a window may attach.
    std::any param;
    // Total experience over all levels.
    std::int32_t allLevelExp = 0;
    // The equipment worn, by EnumEquip 0 to 4; an empty slot holds nothing.
    std::array<std::shared_ptr<EquipVO>, EnumEquip::SLOT_COUNT> vecEquip{};
    // The activated charge slots by slot index from 0.
    std::map<std::int32_t, std::shared_ptr<ChargeQualityVO>> dictCharge;
};

} // namespace vexar
