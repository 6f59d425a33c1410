// The full state of one player as the client knows it: identity, currencies, levels, counters,
// owned mechs, pilots and equipment, slot records and the two troops. The player's own record
// lives for the whole run; the same record type carries an opponent, with only its name, ids,
// level, combat power and main troop filled.
#pragma once

#include "enums/EnumEquip.h"
#include "models/vo/PlayerId.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexar {

class BuildVO;
class EquipVO;
class PilotVO;
class TechVO;
class TitleVO;
class VexarBaseVO;
class VexarVO;
class VexarWithPilotVO;

class PlayerVO {
public:
    static constexpr std::size_t MAIN_TROOP_SIZE = 9;
    static constexpr std::size_t HELP_TROOP_SIZE = 7;

    template <typename T> using List = std::vector<std::shared_ptr<T>>;

    // The object-pool hook: zeroes the identity, level, currency and counter fields, empties the
    // name texts, drops the four flags and the title, and empties the building, mech, gold-egg
    // and slot lists; the other fields keep their values.
    void clear();

    // Troop grids. Position p (from 1) of troop 1 (main) or 3 (help) is entry p - 1.

    // The slot record at a position, or nothing when it is empty. A troop or position out of
    // range is logged and gives nothing.
    std::shared_ptr<VexarWithPilotVO> getTroopSlot(std::int32_t troopId, std::int32_t pos) const;
    // Puts a slot record at its own troop and position. A record at position 0 takes no place; a
    // troop or position out of range is logged and ignored. True when placed.
    bool placeInTroop(const std::shared_ptr<VexarWithPilotVO>& slot);
    // Empties every position of both troops.
    void clearTroops();

    // Lookups: the first match in list order, or nothing.
    std::shared_ptr<EquipVO> getEquipByDBID(std::uint32_t dbid) const;
    // The index of the piece in the list of that kind (EnumEquip 0 to 5), or -1.
    std::int32_t getEquipIndexByDBID(std::uint32_t dbid, std::int32_t kind) const;
    std::shared_ptr<VexarVO> getVexarByID(std::uint32_t id) const;
    std::shared_ptr<VexarVO> getVexarByDBID(std::uint32_t dbid) const;
    // A new list of the owned mechs that fight (kind neither 4 nor 5).
    List<VexarVO> getAvailableVexar() const;
    std::shared_ptr<PilotVO> getPilotByDBID(std::int32_t dbid) const;
    // The slot record with that record id.
    std::shared_ptr<VexarWithPilotVO> getVexarWithPilotByDBID(std::uint32_t dbid) const;
    // The slot record whose mech has the database id; records without a mech are skipped.
    std::shared_ptr<VexarWithPilotVO> getVexarWithPilotByVexarDBID(std::uint32_t dbid) const;
    // The slot record whose pilot database id is dbid; nothing for 0, which every slot without a
    // pilot of the player's carries.
    std::shared_ptr<VexarWithPilotVO> getVexarWithPilotByPilotDBID(std::uint32_t dbid) const;
    // The pilot of the slot record that holds the mech.
    std::shared_ptr<PilotVO> getPilotByVexarDBID(std::uint32_t dbid) const;
    // The first owned mech whose slot `kind` (EnumEquip 0 to 4) holds the piece.
    std::shared_ptr<VexarVO> getEquipOwner(std::int32_t kind, std::uint32_t dbid) const;

    // Removes the slot record holding the mech, and the mech from the mech and gold-egg lists;
    // the pieces it wore no longer point back at it. Returns the removed mech, or nothing.
    std::shared_ptr<VexarVO> removeVexarByDBID(std::uint32_t dbid);
    void removePilotByDBID(std::int32_t dbid);
    // Removes the slot record from the slot list and from the troop position it held.
    void removeVexarWithPilotByDBID(std::uint32_t dbid);

    // The combat power of the main troop: each filled position's mech with this player and its
    // slot record; a position without a mech counts 0.
    std::int32_t getTroopPower() const;
    // A mech order: higher combat power without a player first.
    static bool sortVexarByZhanLi(const std::shared_ptr<VexarVO>& a, const std::shared_ptr<VexarVO>& b);

    // 0 below level 20, 1 for 20 to 40, 2 for 41 to 60, 3 for 61 to 80, 4 for 81 to 100, 5 above.
    std::int32_t getLvType() const;

    // True when every mech configuration listed has a mech of the same configuration in the main
    // or help troop; an empty list gives true.
    bool checkAllVexarInTroop(const List<VexarBaseVO>& mechs) const;
    bool checkVexarInMainTroop(std::uint32_t vexarDBID) const;
    bool checkVexarInHelpTroop(std::uint32_t vexarDBID) const;
    bool checkPoiltInMainTroop(std::uint32_t pilotDBID) const;
    bool checkPoiltInHelpTroop(std::uint32_t pilotDBID) const;
    // Whether any slot record holds the mech.
    bool checkPilotVexar(std::uint32_t vexarDBID) const;
    // Whether a mech of the main troop has the skill; a mech without a skill never matches.
    bool checkSkillInMainTroop(std::uint32_t skillId) const;

    std::uint32_t csID = 0;
    PlayerId dbID = 0;
    // The account id on the login platform.
    std::string snsID;
    std::int32_t gender = 0;
    std::string location;
    std::int32_t snsType = 0;
    std::string name;
    std::int32_t level = 0;
    std::int32_t vipLevel = 0;
    // Wisdom.
    std::int32_t yueli = 0;
    // The currency of troop technology upgrades.
    std::int32_t star = 0;
    std::int32_t prestige = 0;
    // The arena title held; belongs to the title table.
    std::shared_ptr<TitleVO> title;
    std::int32_t honor = 0;
    std::int32_t friendpoint = 0;
    std::int32_t silver = 0;
    std::int32_t gold = 0;
    // Experience inside the current level, and what the level needs.
    std::int32_t currExp = 0;
    std::int32_t maxExp = 0;
    // Energy and its cap.
    std::int32_t currHP = 0;
    std::int32_t maxHP = 0;
    // Smelting uses left, and the server second from which the next use is counted (0: none).
    std::int32_t smeltCount = 0;
    double smeltRecoveryTime = 0;
    // The pilot whose picture is the player's head; 0 before a character is made.
    std::int32_t iconID = 0;
    std::string iconUrl;
    std::string iconBustUrl;
    List<PilotVO> pilotVec;
    // No message fills it.
    List<BuildVO> buildVec;
    List<VexarVO> vexarVec;
    // Every slot record: in a troop, in training or idle.
    List<VexarWithPilotVO> vexarWithPilotVec;
    // The mechs from a gold egg, the same records as in vexarVec.
    List<VexarVO> vexarWithGoldVec;
    // Open help-troop positions, 1 to 7.
    std::int32_t troopVec3ActivePos = 0;
    bool bAwardTitle = false;
    bool bAwardPKRank = false;
    // Arena challenges left, and the server second before which none may start.
    std::int32_t pkcount = 0;
    std::uint32_t pktime = 0;
    // Top-up amounts of the running event, of today and in total.
    std::int32_t timepay = 0;
    std::int32_t daypay = 0;
    std::int32_t totalpay = 0;
    bool bsignup = false;
    bool bvipSignup = false;
    std::int32_t signupday = 0;
    // The tutorial step reached.
    std::int32_t freshtask = 0;
    // No message fills these three.
    std::int32_t challengedTimes = 0;
    std::int32_t awardCount = 0;
    std::int32_t helpAward = 0;
    // Energy purchases made; the next purchase's price depends on it.
    std::int32_t nbuyenergycount = 0;
    // Troop combat power shown by the fight window.
    std::int32_t power = 0;
    // Seconds.
    std::int32_t onlineTime = 0;
    // Milliseconds.
    double regTime = 0;
    // The troop technology level reached; belongs to the technology table.
    std::shared_ptr<TechVO> techVO;
    std::int32_t refreshPilotCount = 0;
    // Top-up products already bought.
    std::vector<std::int32_t> arrPayed;
    // Milliseconds.
    double monthCardOverTime = 0;
    // The server the character was created on.
    std::int32_t noriserverid = 0;
    // Casino bets made today.
    std::int32_t ncasinocount = 0;
    // The owned equipment by EnumEquip: one list per kind, and at ALL every piece; a piece is the
    // same record in its kind list and in the ALL list.
    std::array<List<EquipVO>, EnumEquip::LIST_COUNT> equipVec{};
    // The main troop (troop 1) and the help troop (troop 3).
    std::array<std::shared_ptr<VexarWithPilotVO>, MAIN_TROOP_SIZE> troopVec1{};
    std::array<std::shared_ptr<VexarWithPilotVO>, HELP_TROOP_SIZE> troopVec3{};
};

} // namespace vexar
