// The guild war map's mediator: closing hides the map and tells the server the player left, a
// tap on a point attacks it (as its server tile, by the side rule) unless a countdown runs, a
// tap on the own ship goes back to it, a mode asks for that movement; the war's pushes redraw
// the map, play its effects and run its two countdowns on the server clock, also while the map
// is hidden. The map's sounds are added to the sound facility on their first use.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/guildwar/GuildWarFightWnd.h"

#include <memory>
#include <string>

namespace platform {
class SoundManager;
}

namespace vexar {

class GuildModel;
class GuildWarModel;
class SelfModel;

class GuildWarFightWndMediator : public WndMediator<GuildWarFightWnd> {
public:
    GuildWarFightWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void attack(std::int32_t point);
    void redraw();
    // "res/sound/guildwar/<name>.mp3", added once.
    void ensureSound(const std::string& name);
    std::int32_t ownGuildId() const;

    std::shared_ptr<GuildWarModel> m_guildWarModel;
    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<platform::SoundManager> m_sounds;
};

} // namespace vexar
