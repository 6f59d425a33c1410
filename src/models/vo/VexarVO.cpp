/*
 * Builds a mech from its configuration row and the server's record, and computes its stats and
 * combat power on demand. Each of the nine stats takes its inputs from one StatRule: mainStat and
 * rating apply charges, advance potential, and level growth with equipment or the pilot's talent,
 * and both end in getValue, which brings in extra attributes, fates and technology. getZhanli
 * condenses all nine stats into one number. Without a player, the fate, technology, talent and
 * title parts drop out; without a given advance, plusLvData is used.
 */
#include "models/vo/VexarVO.h"

#include "configs/AdvanceConfig.h"
#include "configs/VexarConfig.h"
#include "configs/VexarExpConfig.h"
#include "enums/EnumChargeType.h"
#include "enums/EnumExAttr.h"
#include "models/vo/AdvancePlanVO.h"
#include "models/vo/AdvanceVO.h"
#include "models/vo/AdvanceidVO.h"
#include "models/vo/ChargeQualityVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/ExAttrVO.h"
#include "models/vo/FateVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TechVO.h"
#include "models/vo/TitleVO.h"
#include "models/vo/VexarExpVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "protocol/common.pb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace vexar {

// What one stat draws on. An extra attribute or a fate names its stat by the stat's code, by
// SUPER (attack, both defences and HP at once) or by ADDHURT (both defences at once); an extra
// attribute also counts with 100 added, a fate with any hundreds.
struct VexarVO::StatRule {
    std::int32_t stat;
    std::int32_t VexarBaseVO::*base;
    // Only the five main stats grow with the level and take an equipment base.
    double VexarBaseVO::*growth;
    // An index into vecEquip, or NO_SLOT. mainStat indexes with it unchecked, so a stat computed
    // there needs a real slot, just as it needs a growth member.
    std::int32_t equipSlot;
    std::int32_t chargeCode;
    // The type of the advance plan entries that raise the stat. Anti-critical has none and gains
    // only the advance's developRate.
    std::optional<std::int32_t> potentialType;
    std::int32_t talentType;

    bool isDefence() const { return stat == EnumExAttr::NEARDEF || stat == EnumExAttr::FARDEF; }
    bool hasCode(std::int32_t code) const {
        if (code == EnumExAttr::SUPER) {
            return isDefence() || stat == EnumExAttr::ATTACK || stat == EnumExAttr::HP;
        }
        return code == stat || (code == EnumExAttr::ADDHURT && isDefence());
    }
    // Attack, code 1, takes types 1 and 101. The added 100 only widens the match here:
    // percentOrNumber tells a share from a flat amount, whereas for a fate buffType itself does.
    bool countsExAttr(std::int32_t type) const {
        return hasCode(type) || (type >= 100 && hasCode(type - 100));
    }
    bool countsFate(std::int32_t buffType) const { return hasCode(buffType % 100); }
};

namespace {

constexpr std::int32_t NO_SLOT = -1;
constexpr std::int32_t NO_TALENT = 0;
// A double, so that whole-number shares divided by it keep their fraction: 250 becomes 0.025, not
// 0.
constexpr double TEN_THOUSAND = 10000;

// The grid band of a troop position.
enum class Band { Front, Middle, Back };

// Positions 1 to 3 are the front, 4 to 6 the middle and 7 to 9 the back. Any other position has no
// band and so gets nothing from technology.
std::optional<Band> bandOf(std::int32_t pos) {
    if (pos < 1 || pos > 9) {
        return std::nullopt;
    }
    if (pos <= 3) {
        return Band::Front;
    }
    return pos <= 6 ? Band::Middle : Band::Back;
}

// The technology parameter that feeds a stat in a band.
std::optional<std::size_t> techParameter(std::int32_t stat, Band band) {
    // The stat formulas do not reach parameters 3 and 4, because no StatRule has SUPER or ADDHURT
    // as its stat; getZhanli asks for them by those codes.
    switch (band) {
    case Band::Front:
        if (stat == EnumExAttr::HP) {
            return 0;
        }
        if (stat == EnumExAttr::SUPER) {
            return 3;
        }
        if (stat == EnumExAttr::NEARDEF || stat == EnumExAttr::FARDEF) {
            return 6;
        }
        return std::nullopt;
    case Band::Middle:
        if (stat == EnumExAttr::ATTACK) {
            return 1;
        }
        if (stat == EnumExAttr::ADDHURT) {
            return 4;
        }
        if (stat == EnumExAttr::HP) {
            return 7;
        }
        return std::nullopt;
    case Band::Back:
        if (stat == EnumExAttr::ATTACK) {
            return 2;
        }
        if (stat == EnumExAttr::HIT) {
            return 5;
        }
        if (stat == EnumExAttr::SPEED) {
            return 8;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

bool isMaterial(std::uint32_t kind) {
    return kind == VexarBaseVO::KIND_EXP || kind == VexarBaseVO::KIND_SILVER;
}

// Levels that start or end outside the 32-bit range still name a table position.
std::int32_t levelBefore(std::int32_t level) {
    // The lowest value is kept as it is, since subtracting 1 from it would be signed overflow.
    return level == std::numeric_limits<std::int32_t>::min() ? level : level - 1;
}

} // namespace

VexarVO::VexarVO(const VexarBaseVO* config) {
    clone(config);
}

void VexarVO::clone(const VexarBaseVO* config) {
    if (config == nullptr) {
        return;
    }
    // The assignment below overwrites every base field, so the unit's own camp is saved across it.
    // Shared pointers such as skill and vecGroup then refer to the same objects as the
    // configuration's.
    const std::int32_t ownCamp = camp;
    VexarBaseVO::operator=(*config);
    camp = ownCamp;
}

// Resets only the fields listed: equipment, charges, advance data, allLevelExp and the fields
// copied from the configuration stay.
void VexarVO::clear() {
    dbID = 0;
    level = 0;
    skillLevel = 0;
    exp = 0;
    maxExp = 0;
    powerStrLv = 0;
    mechaStrLv = 0;
    weaponStrLv = 0;
    energyStrLv = 0;
    count = 0;
    bLock = false;
    actionSkill = false;
    bGoldEgg = false;
    param.reset();
}

// Scales rating points by the mech's level. From level 30 on they shrink by 30 / level and are cut
// to two decimals: 10 points at level 45 give 6.66. Below 30 each missing level adds a tenth: 50
// points at level 20 give 51. A rating of 0 stays 0 and gets no such addition.
double VexarVO::getRate(double rating) const {
    constexpr double pivotLevel = 30;
    if (level >= pivotLevel) {
        return std::trunc(rating * (pivotLevel / level) * 100) / 100;
    }
    if (rating == 0) {
        return 0;
    }
    return rating + (pivotLevel - level) / 10;
}

// Copies the configuration first and lays the server's values over it, so quality ends up as the
// organism's and not the row's. Returns null when the table lacks the mech.
std::shared_ptr<VexarVO> VexarVO::fromOrganism(const protocol::msgOrganism& organism,
                                               const OrganismTables& tables, const PlayerVO& player,
                                               EquipLink link) {
    const auto config = tables.vexars.getVexar(static_cast<std::uint32_t>(organism.nid()));
    if (!config) {
        return nullptr;
    }
    auto mech = std::make_shared<VexarVO>(config.get());
    mech->actionSkill = false;
    mech->count = 0;
    mech->param.reset();
    mech->dbID = static_cast<std::uint32_t>(organism.ndbid());
    mech->level = organism.nlevel();
    mech->bLock = organism.block() != 0;
    mech->quality = static_cast<std::uint32_t>(organism.equality());
    mech->plusLv = organism.npluslv();
    mech->plusLvData = tables.advances.getAdvanceByLv(organism.equality(), mech->plusLv);
    // maxAdvLv comes from the configuration copied above. At that level there is no next advance,
    // and the pointer stays null.
    mech->plusNextLvData = mech->plusLv < mech->maxAdvLv
                               ? tables.advances.getAdvanceByLv(organism.equality(), mech->plusLv + 1)
                               : nullptr;
    // updateLevelExp reads quality, level and this total, so all three must be set before the
    // call; dbID must be set too, as its warnings name the mech by it.
    mech->allLevelExp = organism.nexp();
    mech->updateLevelExp(tables.exps);
    mech->bGoldEgg = organism.nori() != 0;

    // Element k + 1 of the list holds the piece of slot k; element 0 is not read.
    for (std::size_t slot = 0; slot < EnumEquip::SLOT_COUNT; ++slot) {
        const int element = static_cast<int>(slot) + 1;
        if (element >= organism.vcomponents_size() || organism.vcomponents(element) == 0) {
            continue;
        }
        auto piece = player.getEquipByDBID(static_cast<std::uint32_t>(organism.vcomponents(element)));
        // With any other link value the piece's own vexar stays untouched. This has to come before
        // the move below, which empties piece.
        if (piece && link == EquipLink::FitAndLink) {
            piece->vexar = mech;
        }
        mech->vecEquip[slot] = std::move(piece);
    }

    for (const auto& entry : organism.vslot()) {
        const auto kind = tables.charge ? tables.charge(entry.ntype()) : nullptr;
        if (!kind) {
            continue;
        }
        // Each slot gets its own copy of the kind, because the level is written into it and two
        // slots may hold the same kind.
        auto charge = std::make_shared<ChargeQualityVO>(kind.get());
        charge->level = entry.nlevel();
        const std::size_t levels = charge->vecLevel ? charge->vecLevel->size() : 0;
        if (charge->level < 1 || static_cast<std::size_t>(charge->level) > levels) {
            platform::logWarning("mech " + std::to_string(mech->dbID) + ": charge slot " +
                                 std::to_string(entry.nindex()) + " has level " +
                                 std::to_string(charge->level) + " of " + std::to_string(levels) +
                                 "; it adds nothing to the stats");
        }
        // A charge with a level warned about above is stored all the same. If an index comes
        // twice, the later entry replaces the earlier.
        mech->dictCharge[entry.nindex()] = std::move(charge);
    }
    return mech;
}

bool VexarVO::updateLevelExp(const VexarExpConfig& exps) {
    // quality is unsigned, so without this check 0 would wrap to a huge column index below.
    if (quality < 1 || quality > VexarExpVO::QUALITY_COUNT) {
        platform::logWarning("mech " + std::to_string(dbID) + " has quality " + std::to_string(quality) +
                             ", which has no experience column; its experience is left as it was");
        return false;
    }
    // The entry before the level gives the total at which the level began, the level's own entry
    // the total at which it ends. With 1200 and 2000 there and 1500 earned in all, exp becomes 300
    // and maxExp 800.
    const auto reached = exps.getMaxExp(levelBefore(level));
    const auto next = exps.getMaxExp(level);
    if (!reached || !next) {
        platform::logWarning("no mech experience table; the experience of mech " + std::to_string(dbID) +
                             " is left as it was");
        return false;
    }
    const std::size_t column = quality - 1;
    // Kept as a double so that the subtractions below cannot overflow 32-bit integers.
    const double reachedExp = reached->vecExp[column];
    exp = platform::num::toInt32(allLevelExp - reachedExp);
    maxExp = platform::num::toInt32(next->vecExp[column] - reachedExp);
    return true;
}

double VexarVO::getAttack(const PlayerVO* player, const AdvanceVO* advance) const {
    return mainStat(EnumExAttr::ATTACK, player, advance);
}

double VexarVO::getCloseDef(const PlayerVO* player, const AdvanceVO* advance) const {
    return mainStat(EnumExAttr::NEARDEF, player, advance);
}

double VexarVO::geTremoteDef(const PlayerVO* player, const AdvanceVO* advance) const {
    return mainStat(EnumExAttr::FARDEF, player, advance);
}

double VexarVO::getPower(const PlayerVO* player, const AdvanceVO* advance) const {
    return mainStat(EnumExAttr::SPEED, player, advance);
}

double VexarVO::getHp(const PlayerVO* player, const AdvanceVO* advance) const {
    return mainStat(EnumExAttr::HP, player, advance);
}

double VexarVO::getHit(const PlayerVO* player, const AdvanceVO* advance) const {
    return rating(EnumExAttr::HIT, player, advance);
}

double VexarVO::getDodge(const PlayerVO* player, const AdvanceVO* advance) const {
    return rating(EnumExAttr::DODGE, player, advance);
}

double VexarVO::getCrit(const PlayerVO* player, const AdvanceVO* advance) const {
    return rating(EnumExAttr::CRIT, player, advance);
}

double VexarVO::getAntiCrit(const PlayerVO* player, const AdvanceVO* advance) const {
    return rating(EnumExAttr::ANTICRIT, player, advance);
}

std::int32_t VexarVO::getZhanli(const PlayerVO* player, const VexarWithPilotVO* slot) const {
    if (isMaterial(kind)) {
        return 0;
    }
    // One plus the mean of the four rates taken as percentages: rates of 20, 10, 5 and 5 give 1 +
    // 0.4 / 4 = 1.1.
    double power = 1 + (getRate(getDodge(player)) / 100 + getRate(getCrit(player)) / 100 +
                        getRate(getHit(player)) / 100 + getRate(getAntiCrit(player)) / 100) /
                           4;
    // Stats are cut to whole numbers before they are weighted. HP 6000, attack 900, speed 300 and
    // defences 400 and 600 give 1000 + 400 + 500 = 1900.
    power = power * (std::trunc(getHp(player)) / 6 +
                     (std::trunc(getAttack(player)) + std::trunc(getPower(player))) / 3 +
                     (std::trunc(geTremoteDef(player)) + std::trunc(getCloseDef(player))) / 2);
    power = power * (1 + plusLv / 10.0);
    if (player != nullptr) {
        double factor = 1;
        // factor is multiplied in only for a mech that has a slot, so the title adds nothing to
        // the power of a mech without one.
        if (player->title) {
            factor += player->title->buff / TEN_THOUSAND;
        }
        // Declared outside the branch so that the record found stays alive while slot, a raw
        // pointer, is used below.
        std::shared_ptr<VexarWithPilotVO> holder;
        if (slot == nullptr) {
            holder = player->getVexarWithPilotByVexarDBID(dbID);
            slot = holder.get();
        }
        if (slot != nullptr) {
            // The front band feeds only SUPER here and the middle band only ADDHURT, so at most
            // one of the two terms is not 0.
            factor = factor + calcTech(slot, *player, EnumExAttr::ADDHURT) +
                     calcTech(slot, *player, EnumExAttr::SUPER);
            power = power * factor;
            if (const auto& pilot = slot->pilot) {
                const double attributes =
                    static_cast<double>(pilot->getAgile()) + pilot->getFight() + pilot->getShot();
                // Pilot attributes totalling 200 multiply the power by 1.5.
                power = power * (attributes / 400 + 1);
            }
        }
    }
    return platform::num::toInt32(power);
}

// The share one technology parameter gives a stat, or 0 when the mech is in no troop, the player
// has no technology, or the mech's band does not feed that stat.
double VexarVO::calcTech(const VexarWithPilotVO* slot, const PlayerVO& player, std::int32_t stat) {
    if (slot == nullptr || slot->troopID == VexarWithPilotVO::NO_TROOP || !player.techVO) {
        return 0;
    }
    const auto band = bandOf(slot->pos);
    const auto parameter = band ? techParameter(stat, *band) : std::nullopt;
    if (!parameter) {
        return 0;
    }
    const double value = player.techVO->vecParam[*parameter];
    // Hit stays in rating points, which calcFateAndTech adds as a flat amount; everything else
    // becomes a fraction, 500 giving 0.05.
    return stat == EnumExAttr::HIT ? value : value / TEN_THOUSAND;
}

// Finds the row by position alone and without a range check: the rows must stay in the order of
// the codes, and callers may pass only the nine stats listed. Both defences share one charge code,
// so a defence charge raises both.
const VexarVO::StatRule& VexarVO::ruleOf(std::int32_t stat) {
    using V = VexarBaseVO;
    using X = EnumExAttr;
    using C = EnumChargeType;
    // Indexed by EnumExAttr code - 1.
    static const std::array<StatRule, 9> rules = {{
        {X::ATTACK, &V::baseAtk, &V::atkLvGrowth, EnumEquip::WEAPON, C::charge_attack, 17, NO_TALENT},
        {X::NEARDEF, &V::baseNearDef, &V::nearDefLvGrowth, EnumEquip::NEARMECHA, C::charge_def, 19,
         NO_TALENT},
        {X::FARDEF, &V::baseFarDef, &V::farDefLvGrowth, EnumEquip::FARMECHA, C::charge_def, 18, NO_TALENT},
        {X::HP, &V::baseMaxHP, &V::hpGrowth, EnumEquip::ENERGY, C::charge_hp, 32, NO_TALENT},
        {X::SPEED, &V::baseSpeed, &V::speedLvGrowth, EnumEquip::POWER, C::charge_speed, 33, NO_TALENT},
        {X::DODGE, &V::baseDodge, nullptr, NO_SLOT, C::charge_dodge, 36, 20},
        {X::HIT, &V::baseHit, nullptr, NO_SLOT, C::charge_hit, 35, 19},
        {X::CRIT, &V::baseCrit, nullptr, NO_SLOT, C::charge_crit, 34, 21},
        {X::ANTICRIT, &V::baseAntiCrit, nullptr, NO_SLOT, C::charge_anticrit, std::nullopt, 22},
    }};
    return rules[static_cast<std::size_t>(stat - 1)];
}

// Base 100 with 20 from charges, growth 5.5 and level 11 give 120 + 55 = 175. A potential of 10%
// and 8 flat makes 200.5, cut to 200, and a piece adding 50 makes 250, which goes to getValue.
double VexarVO::mainStat(std::int32_t stat, const PlayerVO* player, const AdvanceVO* advance) const {
    const StatRule& rule = ruleOf(stat);
    const Bonus potential = calcPotential(advanceOrCurrent(advance), rule);
    const double grown = std::trunc(getBaseValue(this->*rule.base, rule.chargeCode) +
                                    this->*rule.growth * (static_cast<double>(level) - 1));
    double value = std::trunc(grown * (1 + potential.fraction) + potential.flat);
    // Joins after the potential, so the advance's share does not multiply the piece's stat, while
    // the shares in getValue do.
    if (const auto& piece = vecEquip[static_cast<std::size_t>(rule.equipSlot)]) {
        value = value + piece->getAddedStat();
    }
    return getValue(value, rule, player);
}

// Has no growth and no equipment base, unlike mainStat. The mech's level matters to a rating only
// later, in getRate.
double VexarVO::rating(std::int32_t stat, const PlayerVO* player, const AdvanceVO* advance) const {
    const StatRule& rule = ruleOf(stat);
    const Bonus potential = calcPotential(advanceOrCurrent(advance), rule);
    double value = std::trunc(getBaseValue(this->*rule.base, rule.chargeCode) * (1 + potential.fraction) +
                              potential.flat);
    if (player != nullptr) {
        if (const auto pilot = player->getPilotByVexarDBID(dbID)) {
            // Added before getValue, so equipment, fate and technology shares multiply the
            // talent's points too.
            value = value + pilot->getTalentForVexar(rule.talentType);
        }
    }
    return getValue(value, rule, player);
}

VexarVO::Bonus VexarVO::calcPotential(const AdvanceVO* advance, const StatRule& rule) const {
    Bonus bonus;
    if (isMaterial(kind) || advance == nullptr) {
        return bonus;
    }
    // Counts for every stat once an advance is given, even if no plan entry matches.
    bonus.fraction = advance->developRate;
    // The level must be above 0 here, because the cast below would turn a negative one into a huge
    // count and take in the whole plan.
    if (!rule.potentialType || !advancePlan || advance->lv <= 0) {
        return bonus;
    }
    const auto& entries = advancePlan->vecAdvance;
    // Potential adds up: advance level 3 counts the plan's first three entries, or fewer if the
    // plan is shorter.
    const std::size_t reached = std::min(entries.size(), static_cast<std::size_t>(advance->lv));
    for (std::size_t i = 0; i < reached; ++i) {
        const auto& entry = entries[i];
        if (!entry || entry->type != *rule.potentialType) {
            continue;
        }
        if (entry->percentOrNum == AdvanceidVO::PERCENT) {
            bonus.fraction += entry->param / TEN_THOUSAND;
        } else {
            bonus.flat += entry->param;
        }
    }
    return bonus;
}

// Charges join the base before growth and potential, so the potential's share multiplies them as
// well.
double VexarVO::getBaseValue(std::int32_t base, std::int32_t chargeCode) const {
    double value = base;
    for (const auto& [index, charge] : dictCharge) {
        if (!charge || charge->effectType != chargeCode || !charge->vecLevel) {
            continue;
        }
        // A level outside the kind's entries was reported when the slot arrived; it adds nothing.
        const std::int64_t entry = std::int64_t{charge->level} - 1;
        if (entry >= 0 && static_cast<std::size_t>(entry) < charge->vecLevel->size()) {
            // Each charge is cut to a whole number by itself: two of 10.6 add 20, not 21.
            value += std::trunc((*charge->vecLevel)[static_cast<std::size_t>(entry)].param);
        }
    }
    return value;
}

// Goes through every fitted piece, not only the one in the rule's slot, so a weapon can raise HP
// through an extra attribute.
VexarVO::Bonus VexarVO::calcEquipExAttr(const StatRule& rule) const {
    Bonus bonus;
    for (const auto& piece : vecEquip) {
        if (!piece || !piece->exAttr) {
            continue;
        }
        for (const auto& attribute : *piece->exAttr) {
            if (!attribute || !rule.countsExAttr(attribute->type)) {
                continue;
            }
            if (attribute->percentOrNumber == 1) {
                bonus.fraction += attribute->param / TEN_THOUSAND;
            } else {
                bonus.flat += attribute->param;
            }
        }
    }
    return bonus;
}

VexarVO::Bonus VexarVO::calcFateAndTech(const PlayerVO& player, const StatRule& rule) const {
    Bonus bonus;
    // Holds the record for the whole method, as the raw pointers passed on below depend on it.
    const auto slot = player.getVexarWithPilotByVexarDBID(dbID);
    if (vecGroup) {
        for (const auto& fate : *vecGroup) {
            if (!fate || !rule.countsFate(fate->buffType) || !isFateActive(*fate, player, slot.get())) {
                continue;
            }
            // The hundreds that countsFate strips decide the unit: buffType 1 raises attack by a
            // share, 101 by a flat amount.
            if (fate->buffType < 100) {
                bonus.fraction += fate->param / TEN_THOUSAND;
            } else {
                bonus.flat += fate->param;
            }
        }
    }
    const double tech = calcTech(slot.get(), player, rule.stat);
    // Must match calcTech, which leaves the hit value undivided; added as a fraction it would
    // multiply the stat many times over.
    if (rule.stat == EnumExAttr::HIT) {
        bonus.flat += tech;
    } else {
        bonus.fraction += tech;
    }
    return bonus;
}

// The first condition set decides alone, in the order equipment, pilot, mechs. An equipment fate
// needs just the piece on this mech, in whichever slot; the other two also need the mech to have a
// slot record.
bool VexarVO::isFateActive(const FateVO& fate, const PlayerVO& player, const VexarWithPilotVO* slot) const {
    if (fate.equip) {
        return std::any_of(vecEquip.begin(), vecEquip.end(),
                           [&](const auto& piece) { return piece && piece->id == fate.equip->id; });
    }
    if (fate.pilot) {
        return slot != nullptr && slot->pilot && slot->pilot->id == fate.pilot->id;
    }
    return slot != nullptr && player.checkAllVexarInTroop(fate.vecVexar);
}

// Shares are summed before they multiply, and flat amounts come last, unscaled: 1000 with 10% and
// 5% and flat 20 and 30 gives 1000 * 1.15 + 50 = 1200. The result may have a fraction, which
// getZhanli cuts for the main stats.
double VexarVO::getValue(double value, const StatRule& rule, const PlayerVO* player) const {
    const Bonus equipment = calcEquipExAttr(rule);
    const Bonus fateAndTech = player != nullptr ? calcFateAndTech(*player, rule) : Bonus{};
    return value * (1 + equipment.fraction + fateAndTech.fraction) + equipment.flat + fateAndTech.flat;
}

// Lets a caller get the stats at another advance than the mech's own. The result may still be
// null, which calcPotential takes as no potential.
const AdvanceVO* VexarVO::advanceOrCurrent(const AdvanceVO* advance) const {
    return advance != nullptr ? advance : plusLvData.get();
}

} // namespace vexar
