// One row of the mech table: what every mech of that configuration shares. Owned mechs, rewards,
// robots and enemy units extend it (VexarVO).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexar {

class AdvancePlanVO;
class FateVO;
class SkillBaseVO;

class VexarBaseVO {
public:
    using FateList = std::vector<std::shared_ptr<FateVO>>;

    // Kinds that do not fight: material for absorbing and for selling.
    static constexpr std::uint32_t KIND_EXP = 4;
    static constexpr std::uint32_t KIND_SILVER = 5;

    // 1 to 1000.
    std::uint32_t id = 0;
    std::string name;
    // Book series 1 to 4 (above 4 joins series 4); 0 keeps the mech out of the book.
    std::uint32_t series = 0;
    // 1 to 5, the experience table's columns C, B, A, S, SS.
    std::uint32_t quality = 0;
    std::shared_ptr<SkillBaseVO> skill;
    std::uint32_t slotNum = 0;
    std::uint32_t kind = 0;
    // 1 melee (near attack), 2 ranged (far attack).
    std::int32_t attackType = 0;
    std::int32_t baseMaxHP = 0;
    double hpGrowth = 0;
    std::int32_t baseAtk = 0;
    double atkLvGrowth = 0;
    std::int32_t baseNearDef = 0;
    double nearDefLvGrowth = 0;
    std::int32_t baseFarDef = 0;
    double farDefLvGrowth = 0;
    std::int32_t baseSpeed = 0;
    double speedLvGrowth = 0;
    std::int32_t baseCrit = 0;
    std::int32_t baseDodge = 0;
    std::int32_t baseHit = 0;
    std::int32_t baseAntiCrit = 0;
    // Experience the mech gives when absorbed.
    std::int32_t baseExp = 0;
    // Silver paid when sold.
    std::int32_t sell = 0;
    // The table does not fill it.
    std::int32_t camp = 0;
    std::string url;
    std::string urlLayout;
    std::string urlNormalEff;
    std::string urlNormalEffLayout;
    std::string urlNormalHurtEff;
    std::string urlNormalHurtEffLayout;
    std::string urlSkillEff;
    std::string urlSkillEffLayout;
    std::string urlSkillHurtEff;
    std::string urlSkillHurtEffLayout;
    std::string urlBigIcon;
    std::string urlSmallIcon;
    std::string urlCoolIcon;
    // One potential entry per advance level.
    std::shared_ptr<AdvancePlanVO> advancePlan;
    // The line shown under the name.
    std::string prefer;
    std::int32_t maxAdvLv = 0;
    // Every fate naming this mech. One list per configuration, shared with every record copied
    // from it, so fates hung on the configuration later reach those records too.
    std::shared_ptr<FateList> vecGroup = std::make_shared<FateList>();
};

} // namespace vexar
