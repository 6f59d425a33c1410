// An owned mech, or a mech shown as a reward, a campaign robot or an enemy unit: the
// configuration plus its level, experience, advance, equipment and charge slots, and the stat
// and combat-power model that turns them into numbers. The mech windows, the sorting of the
// player's lists and the troop power call the model; nothing is cached, every call computes
// from the current records, and no call allocates.
#pragma once

#include "enums/EnumEquip.h"
#include "models/vo/VexarBaseVO.h"

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace protocol {
class msgOrganism;
}

namespace vexar {

class AdvanceConfig;
class AdvanceVO;
class ChargeQualityBaseVO;
class ChargeQualityVO;
class EquipVO;
class PlayerVO;
class VexarConfig;
class VexarExpConfig;
class VexarWithPilotVO;

class VexarVO : public VexarBaseVO {
public:
    // What building an owned mech from its server record looks up. The charge table belongs to
    // the evolution chamber, which hands in its lookup (getChargeByID).
    struct OrganismTables {
        const VexarConfig& vexars;
        const VexarExpConfig& exps;
        const AdvanceConfig& advances;
        std::function<std::shared_ptr<ChargeQualityBaseVO>(std::int32_t kindId)> charge;
    };
    // Whether the pieces fitted to a mech built from its server record point back at it: the
    // all-mechs list links them, a single new mech does not.
    enum class EquipLink { FitOnly, FitAndLink };

    explicit VexarVO(const VexarBaseVO* config = nullptr);

    // An owned mech from its server record: configuration, ids, level, lock, quality (the
    // server's, which chooses the experience column and the advance rows), advance records,
    // experience split, gold-egg flag, the player's pieces in the slots the record names and
    // the charge slots the charge table knows. Null when the mech table lacks the configuration.
    static std::shared_ptr<VexarVO> fromOrganism(const protocol::msgOrganism& organism,
                                                 const OrganismTables& tables, const PlayerVO& player,
                                                 EquipLink link);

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

    // exp and maxExp of the current level from allLevelExp, with the cumulative experience of
    // the levels in the column of the mech's quality. False, with a log line and nothing
    // changed, when the table has no rows or the quality is outside 1 to 5.
    bool updateLevelExp(const VexarExpConfig& exps);

    // The five main stats and the four ratings with every bonus: charge slots, advance
    // (potential), equipment base and extra attributes and, with a player, the fates, the troop
    // technology of the mech's position and, for ratings, the talents of its pilot. The advance
    // record defaults to the current one (plusLvData); passing plusNextLvData previews the next
    // advance level. Not rounded.
    double getAttack(const PlayerVO* player = nullptr, const AdvanceVO* advance = nullptr) const;
    double getCloseDef(const PlayerVO* player = nullptr, const AdvanceVO* advance = nullptr) const;
    double geTremoteDef(const PlayerVO* player = nullptr, const AdvanceVO* advance = nullptr) const;
    double getPower(const PlayerVO* player = nullptr, const AdvanceVO* advance = nullptr) const;
    double getHp(const PlayerVO* player = nullptr, const AdvanceVO* advance = nullptr) const;
    double getHit(const PlayerVO* player = nullptr, const AdvanceVO* advance = nullptr) const;
    double getDodge(const PlayerVO* player = nullptr, const AdvanceVO* advance = nullptr) const;
    double getCrit(const PlayerVO* player = nullptr, const AdvanceVO* advance = nullptr) const;
    double getAntiCrit(const PlayerVO* player = nullptr, const AdvanceVO* advance = nullptr) const;

    // Combat power: 0 for experience and silver mechs. With a player, the title and, when the
    // mech stands in a slot record (the one given, else the player's record holding it), that
    // slot's technology bonuses and its pilot's attributes multiply in.
    std::int32_t getZhanli(const PlayerVO* player = nullptr, const VexarWithPilotVO* slot = nullptr) const;

    // The troop technology a slot record's position gives to a stat (an EnumExAttr code,
    // SUPER and ADDHURT included): a share, or for HIT of the back row a flat amount. 0 without
    // a slot, outside a troop, at a position outside 1 to 9 or when the player has no
    // technology.
    static double calcTech(const VexarWithPilotVO* slot, const PlayerVO& player, std::int32_t stat);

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

private:
    // A bonus: a sum of shares (0.05 is five percent) and a sum of flat amounts.
    struct Bonus {
        double fraction = 0;
        double flat = 0;
    };
    struct StatRule;

    // What the stat of an EnumExAttr code from 1 to 9 draws on.
    static const StatRule& ruleOf(std::int32_t stat);
    double mainStat(std::int32_t stat, const PlayerVO* player, const AdvanceVO* advance) const;
    double rating(std::int32_t stat, const PlayerVO* player, const AdvanceVO* advance) const;
    Bonus calcPotential(const AdvanceVO* advance, const StatRule& rule) const;
    double getBaseValue(std::int32_t base, std::int32_t chargeCode) const;
    Bonus calcEquipExAttr(const StatRule& rule) const;
    Bonus calcFateAndTech(const PlayerVO& player, const StatRule& rule) const;
    bool isFateActive(const FateVO& fate, const PlayerVO& player, const VexarWithPilotVO* slot) const;
    double getValue(double value, const StatRule& rule, const PlayerVO* player) const;
    const AdvanceVO* advanceOrCurrent(const AdvanceVO* advance) const;
};

} // namespace vexar
