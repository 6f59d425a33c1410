// The player's campaign: the stages reached, by stage type, with the state the server reports;
// the four families of chapters derived from every configured stage; the stage newly opened,
// the last one started and the one being swept; and the tower state with the auto-climb
// countdown that keeps it fresh. The campaign messages fill it; the campaign windows read it.
#pragma once

#include "global/NewLoginHooks.h"
#include "models/vo/BattleBaseVO.h"
#include "platform/container/Bean.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class BattleConfig;
class BattleFamilyVO;
class MessageVO;
class BattleVO;
class ClimbFloorDataVO;
class PingModel;
class PlayerVO;
class SelfModel;
class TimerManager;

class BattleModel : public platform::Bean {
public:
    using BattleList = std::vector<std::shared_ptr<BattleVO>>;
    using FamilyList = std::array<std::shared_ptr<BattleFamilyVO>, 4>;

    static constexpr std::int32_t TYPE_NORMAL = BattleBaseVO::TYPE_NORMAL;
    static constexpr std::int32_t TYPE_ELITE = BattleBaseVO::TYPE_ELITE;
    static constexpr std::int32_t TYPE_LEGEND = BattleBaseVO::TYPE_LEGEND;
    static constexpr std::int32_t FIRST_LAST_ATTACK_BATTLE_ID = 1;
    // Seconds the auto-climb spends on one floor, and the countdown's name and step in timer units.
    static constexpr std::int32_t AUTO_CLIMB_FLOOR_SECONDS = 30;
    static constexpr const char* AUTO_CLIMB_TIMER = "auto_climb_floor";
    static constexpr std::int32_t AUTO_CLIMB_INTERVAL = 2;

    // A chapter's place: its family (0 to 3) and its index inside it; nothing outside 1 to 25.
    struct ChapterPlace {
        std::size_t family = 0;
        std::size_t index = 0;
    };
    static std::optional<ChapterPlace> chapterPlace(std::int32_t chapterID);

    // The gold the energy purchase of that ordinal (from 1) costs.
    static std::int32_t energyPrice(std::int32_t purchase);
    // The confirmation of the player's next energy purchase, whose OK asks for it; the stage
    // window and the stage map raise it with SHOW_ALERT. The server alone checks gold and limits.
    static std::shared_ptr<MessageVO> buyEnergyConfirmation(const PlayerVO& player);

    // The countdown runs on the client's timer manager.
    BattleModel();
    explicit BattleModel(TimerManager& timers);
    // Stops a countdown that is running, which calls back into the model.
    ~BattleModel() override;
    BattleModel(const BattleModel&) = delete;
    BattleModel& operator=(const BattleModel&) = delete;

    void inject(platform::Injector& injector) override;

    // Appends a newly opened stage to the list of its type; a normal stage also becomes
    // newBattle and sets bActive. A stage of an unknown type is logged and kept nowhere.
    void activeBattle(const std::shared_ptr<BattleVO>& stage);
    // The daily reset: every reached stage's fights today and extra challenges bought today
    // become 0.
    void resetAllBattle();
    // The four families with their chapters; built anew with rebuild or when none is cached,
    // else the list built last.
    const FamilyList& getBattleFamily(bool rebuild = false);
    // Drops the cached families, so the next getBattleFamily builds them.
    void clearFamilyData();
    // Leaving the game for the login screen: the families and the last stage started go back to
    // their start, and nothing of the account stays: no stage, opened stage, sweep, tower state
    // or countdown.
    void quitGame();
    // Whether some reached stage of the type belongs to the chapter.
    bool isCharpterOpened(std::int32_t type, std::int32_t chapterID) const;
    // The reached stage, searched in the normal, elite and legend lists in turn; null when none
    // holds it.
    std::shared_ptr<BattleVO> getBattleInfoByID(std::uint32_t id) const;
    // The list of a type, or null for another type.
    BattleList* battlesOfType(std::int32_t type);
    // Starts the auto-climb countdown while the tower's mode is 0, and stops it in any other mode.
    // The countdown asks for the tower's data once at each 30-second mark of the seconds left;
    // once the climb has ended it asks at once, and then once every 30 seconds for as long as
    // the answers still report the climb. Needs climbFloorData.
    void checkAutoClimbFloor();

    // The three type lists exist from construction on.
    std::map<std::int32_t, BattleList> dictBattleInfo{{TYPE_NORMAL, {}}, {TYPE_ELITE, {}}, {TYPE_LEGEND, {}}};
    // Per type (index type - 1), the last stage of its list the stage map has presented.
    std::array<std::int32_t, 3> vecLastBattleIndex{};
    // A normal stage opened since the victory window last looked, and the last one opened.
    bool bActive = false;
    std::shared_ptr<BattleVO> newBattle;
    std::int32_t lastAttackBattleID = FIRST_LAST_ATTACK_BATTLE_ID;
    // The stage of the running sweep.
    BattleList autoFightVec;
    // Made by the tower's first data answer.
    std::shared_ptr<ClimbFloorDataVO> climbFloorData;

private:
    void buildFamilies();
    void countStage(const BattleBaseVO& stage);
    // Whole seconds left of the auto-climb, cut toward zero.
    std::int32_t autoClimbSecondsLeft() const;
    void autoClimbStep();
    // Asks for the tower's data unless the mark of these seconds left was asked for already.
    void askAtMark(std::int32_t secondsLeft);
    void stopAutoClimb();

    TimerManager& m_timers;
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<PingModel> m_pingModel;
    std::shared_ptr<BattleConfig> m_battleConf;
    std::shared_ptr<SelfModel> m_selfModel;
    std::optional<FamilyList> m_families;
    // The 30-second mark of the seconds left last asked for during this climb.
    std::optional<std::int32_t> m_askedMark;

    // Forgets the account at each new login, for as long as this lives.
    NewLoginHooks::Held m_newLogin =
        NewLoginHooks::hold(NewLoginHooks::Turn::Campaign, "BattleModel", [this] { quitGame(); });
};

} // namespace vexar
