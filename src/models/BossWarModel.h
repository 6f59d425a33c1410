// The world boss between messages: the record of the current war (BossWarVO), the kill award
// waiting for the war's end, and the refresh of the begin time and the damage ranking at most
// once a minute of server time (CHECK_NOTIFY, the login, the war start and the fight window's
// opening ask). Nothing here runs before the server clock is known. quitGame forgets the account.
#pragma once

#include "global/NewLoginHooks.h"
#include "platform/container/Bean.h"

#include <memory>

namespace platform {
class EventDispatcher;
class WallClock;
} // namespace platform

namespace vexar {

class BossConfig;
class BossWarVO;
class GiftGroupVO;

class BossWarModel : public platform::Bean {
public:
    // A ranking refresh waits for more than this since the last one.
    static constexpr double RANK_REFRESH_SECONDS = 60;
    static constexpr double DAY_SECONDS = 86400;

    // The device's zone is the clock's; the system's when null.
    explicit BossWarModel(std::shared_ptr<const platform::WallClock> clock = nullptr);
    ~BossWarModel() override;

    void inject(platform::Injector& injector) override;
    void wire(platform::Wiring& wiring) override;

    // Recomputes the slots' instants for the current day, copies the war's length and sets the
    // begin time: with next set the first war not yet over (or the next day's first), else the
    // day's first. Raises UPDATE_BEGIN_TIME. An empty schedule leaves the begin time as it is.
    void updateBeginTime(bool next = false);
    // WAR_START, then the periodic refresh.
    void startWar();
    // When more than a minute of server time has passed since the last refresh: the running or
    // next war's begin time, and the ranking asked for (4399).
    void onUpdate();
    // A fresh record, no kill award, the last refresh 0.
    void quitGame();

    // The same object until quitGame replaces it: look it up again after a quit.
    std::shared_ptr<BossWarVO> bossWarVO;
    // Shown and dropped by the next war end; null when none waits.
    std::shared_ptr<GiftGroupVO> killAward;

private:
    // h o'clock of the day on which now falls, both in the slots' zone: for the western editions
    // a zone 4 or 5 hours behind UTC, for the others the device's.
    double slotInstant(double now, double hour) const;

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<BossConfig> m_bossConfig;
    std::shared_ptr<const platform::WallClock> m_clock;
    // Server seconds, whole, of the last ranking refresh.
    double _lastRankTime = 0;

    // Forgets the account at each new login, for as long as this lives.
    NewLoginHooks::Held m_newLogin =
        NewLoginHooks::hold(NewLoginHooks::Turn::WorldBoss, "BossWarModel", [this] { quitGame(); });
};

} // namespace vexar
