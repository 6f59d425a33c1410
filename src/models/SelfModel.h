// The player's own state for the whole run: the player record and, beside it, the lists and
// counters that belong to the player but to no one feature model (gifts, recruit and training
// slots, the mech book, chat, the studio, ranking caches, unworn equipment, smelting sources).
// It offers lookups over the player record, the sort orders of its lists, the recovery of
// smelting uses, the holding-limit check and the local application of mech level-ups. The
// answer commands of every feature write into it and the windows read it; it raises no events.
#pragma once

#include "global/NewLoginHooks.h"
#include "platform/container/Bean.h"
#include "platform/ui/ListCollection.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vexar {

class BuildVO;
class CollectVO;
class EquipVO;
class PilotVO;
class PlayerVO;
class RankInfoVO;
class RecruitVO;
class TrainingVO;
class VexarExpConfig;
class VexarVO;
class VexarWithPilotVO;

class SelfModel : public platform::Bean {
public:
    template <typename T> using List = std::vector<std::shared_ptr<T>>;

    static constexpr std::size_t TRAINING_SLOT_COUNT = 6;
    // A smelting use comes back every period, up to the most that can be held.
    static constexpr double SMELT_PERIOD = 1800;
    static constexpr std::int32_t SMELT_MAX = 15;

    SelfModel();

    void inject(platform::Injector& injector) override;
    // Borrows the player record from its pool.
    void postConstruct() override;

    // Lookups; a single result is the first match, or nothing.

    std::shared_ptr<BuildVO> getBuildByID(std::int32_t id) const;
    // The pieces of a configuration from all six equipment lists, so each piece is listed twice
    // (its kind list and the ALL list); with a piece given only the records of its database id.
    List<EquipVO> getEquipByID(std::int32_t id, const EquipVO* piece = nullptr) const;
    // The owned pilots of a configuration without the given one (when it is of that
    // configuration), highest rank first.
    List<PilotVO> getPilotByID(std::int32_t id, const PilotVO* pilot = nullptr) const;
    // The owned mechs of a configuration without the given one (when it is of that
    // configuration), highest level first.
    List<VexarVO> getVexarByID(std::uint32_t id, const VexarVO* mech = nullptr) const;
    std::shared_ptr<VexarWithPilotVO> getVexarWithPilotByVexarDBID(std::uint32_t dbid) const;
    // Whether a slot record holds the mech at a troop position.
    bool isVexarInBattle(const VexarVO& mech) const;
    // Whether a slot record holds the mech with a training end time.
    bool isVexarInTraining(const VexarVO& mech) const;
    // Whether the mech's mecha, power or weapon strengthening level is above 0.
    static bool isVexarStronged(const VexarVO& mech);
    // The index of the pilot (by database id) in the pilot list; -1 when not found or none given.
    std::int32_t getPilotIndex(const PilotVO* pilot) const;
    // The first training slot that is open and free (no record in it, or not training); every
    // other training slot that holds the given record is emptied.
    std::shared_ptr<TrainingVO> getFirstUnuse(const std::shared_ptr<VexarWithPilotVO>& slot);
    // Filled main-troop positions.
    std::int32_t getTroopMSCount() const;
    // Slot records whose pilot is one of the player's own (database id other than 0).
    std::int32_t getVexarWithRealPilotCount() const;
    // Filled main-troop positions whose unit has HP left.
    std::int32_t getTroopSurvive() const;
    // VEXAR_LIMIT when the player holds more mechs than allowed, else PILOT_LIMIT for pilots,
    // else EQUIP_LIMIT for equipment; else the empty text.
    std::string checkLimitStr() const;

    // Changes.

    // The one way a mech leaves the player (sold, consumed by an advance, absorbed): out of the
    // owned and gold-egg lists, its slot record out of the slot list, the troops and the training
    // slots, and every piece it wore unlinked and listed among the unworn pieces. Returns the
    // removed mech, or nothing (changing nothing) when the player owns no mech of that dbid.
    std::shared_ptr<VexarVO> removeVexar(std::uint32_t dbid);
    // Quitting to the login screen: the chat lists, the smelting sources, the pilots, the pilot
    // school's slots, the training slots and the rank lists are emptied and no chat message
    // counts as sent.
    void quitGame();
    // Mechs (the owned and the gold-egg list): main-troop mechs first, then higher combat power,
    // then higher quality. Slot records: higher combat power of their mech first.
    void orderVexarByPower();
    // Pilots flying a main-troop mech first, then higher rank.
    void sortPilot();
    // Each of the six equipment lists by equipCompare.
    void sortEquip();
    // Gives back the smelting uses recovered by now (server seconds): one per full period since
    // the recovery time, up to SMELT_MAX, where recovery stops.
    void updateSmeltCount(double now);
    // Each owned mech whose experience passed its level's span rises a level; it goes on rising
    // while its experience still passes the span, below the player's level and within the
    // experience table.
    void upgradeVexars();
    // The equipment order: higher quality first, then higher strengthening level.
    static bool equipCompare(const std::shared_ptr<EquipVO>& a, const std::shared_ptr<EquipVO>& b);

    std::shared_ptr<PlayerVO> playerVO;
    // Gifts already taken, and gifts reached.
    std::vector<std::int32_t> arrAwardedGift;
    std::vector<std::int32_t> arrGift;
    // The pilot school's recruit slots by slot index, filled by the pilot school.
    List<RecruitVO> vecRecruit;
    // The evolution chamber's training slots by index, empty until the training answer.
    std::array<std::shared_ptr<TrainingVO>, TRAINING_SLOT_COUNT> vecTraining{};
    // The tutorial step saved when the campaign window opens.
    std::int32_t oldStep = 0;
    // The arena was opened in this run.
    bool clickedArena = false;
    // Mech configurations ever owned (the mech book) and seen.
    std::vector<std::int32_t> arrOwnedMS;
    std::vector<std::int32_t> arrSeeMS;
    // World chat messages sent today.
    std::int32_t chatCount = 0;
    // Run-clock milliseconds of the last chat message sent; -1 when none.
    double lastChatTime = -1;
    // The first city entry after the tutorial is still to come.
    bool bFirst = true;
    // VIP shop goods already bought.
    std::vector<std::int32_t> arrVipItems;
    std::shared_ptr<CollectVO> collectVO;
    // The last list of each EnumRankType received, and the server second it came.
    std::map<std::int32_t, List<RankInfoVO>> rankListDict;
    std::map<std::int32_t, std::int32_t> rankListTimeDict;
    // How long a rank list received is shown without asking again, in seconds.
    static constexpr double RANK_LIST_SECONDS = 300;
    // Whether a list of the type is kept and at most RANK_LIST_SECONDS older than the time.
    bool isRankListFresh(std::int32_t rankType, double serverTime) const;
    // The pieces no mech wears (std::shared_ptr<EquipVO> items).
    platform::ListCollection lstEquips;
    // The smelting sources chosen, at most 4; a source that leaves lstEquips leaves them.
    List<EquipVO> vecSmeltSrc;
    // World, guild and system chat, newest first (pooled chat records).
    platform::ListCollection lstChatWorld;
    platform::ListCollection lstChatGuild;
    platform::ListCollection lstChatSys;

private:
    // Bring the first-visit flag and the smelting sources back as a new login finds them.
    void startAnew();
    bool isUnworn(const std::shared_ptr<EquipVO>& piece) const;
    // The smelting sources that are no longer among the unworn pieces leave the sources.
    void dropTakenSmeltSources();
    // One level more with the experience split of the new level. False, changing nothing, when
    // the experience table cannot give it.
    bool levelUp(VexarVO& mech) const;
    // Whether the mech's level still lies inside the experience table, where a further level
    // has thresholds of its own.
    bool isInsideExpTable(const VexarVO& mech) const;

    std::shared_ptr<VexarExpConfig> m_vexarExpConf;

    // The next city visit opens as after a new login, with no smelting sources.
    NewLoginHooks::Held m_startAnew =
        NewLoginHooks::hold(NewLoginHooks::Turn::Player, "SelfModel", [this] { startAnew(); });
    // Forgets the account's chat and lists at each new login, for as long as this lives.
    NewLoginHooks::Held m_newLogin =
        NewLoginHooks::hold(NewLoginHooks::Turn::Chat, "SelfModel", [this] { quitGame(); });
};

} // namespace vexar
