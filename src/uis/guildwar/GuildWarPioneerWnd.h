// The pioneer duels: both guilds' three pioneers with their bars, the duels played back one fight
// frame a second (attack and hurt animations, bars falling), each duel's winner marked with the
// road bonus it earns, and the countdown to the map battle, which raises PIONEER_WAR_END one
// server second after the duels' end time. The playback runs on while the window is off screen.
// Cached as "GuildWarPioneerWnd"; ShowGuildWarPioneerCMD opens it, GuildWarPioneerWndMediator
// answers it.
#pragma once

#include "platform/signal/Connection.h"
#include "uis/guildwar/PioneersItem.h"
#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class TextField;
}

namespace vexar {

class GuildWarVO;
class PioneerFightVO;

class GuildWarPioneerWnd : public BaseWnd {
public:
    static constexpr const char* PIONEER_WAR_END = "PIONEER_WAR_END";
    // The start of the name of each window's own playback timer.
    static constexpr const char* FLASH_TIMER = "war_forward_flash";
    // Units of the shared 500 ms timer between two frames of the playback.
    static constexpr std::int32_t FLASH_INTERVAL = 2;

    GuildWarPioneerWnd();
    ~GuildWarPioneerWnd() override;

    // Shows the state's pioneers and results and starts the playback of its duels, unless a
    // playback of the same duels runs or has run.
    void setData(const std::shared_ptr<GuildWarVO>& state);
    // Counts down to the duels' end at the server second given.
    void downcount(std::int32_t now);
    // One frame of the playback; the timer calls it every second.
    void playFlash();
    void dispose() override;

    PioneersItem& side(std::int32_t side) { return side == 1 ? m_own : m_enemy; }
    std::size_t duelIndex() const { return m_duelIndex; }
    std::size_t frameIndex() const { return m_frameIndex; }
    const std::shared_ptr<platform::TextField>& downcountText() const { return m_txtDowncount; }
    // The name of this window's playback timer.
    const std::string& flashTimer() const { return m_flashTimer; }

private:
    std::shared_ptr<platform::Sprite> buildBody();
    // The duels of the state, or none.
    const std::vector<std::shared_ptr<PioneerFightVO>>* duels() const;
    void showSlot(std::size_t slot);
    // Marks the winner of every duel from the current one on that has no frame to play.
    void passEmptyDuels();
    void finishDuel(std::size_t duel);
    std::int32_t ownGuildId() const;
    std::int32_t enemyGuildId() const;
    void startPlayback(std::int32_t frames);

    std::shared_ptr<platform::Sprite> m_body;
    PioneersItem m_own;
    PioneersItem m_enemy;
    std::shared_ptr<platform::TextField> m_txtDowncount;
    std::shared_ptr<GuildWarVO> m_state;
    // The first duel of the playback started last: other duels are a later war's.
    std::shared_ptr<PioneerFightVO> m_played;
    std::size_t m_duelIndex = 0;
    std::size_t m_frameIndex = 0;
    platform::ConnectionBag m_frameListener;
    // Unique per window, so that letting one window go never stops another's playback.
    std::string m_flashTimer;
};

} // namespace vexar
