// Builds the fight screen once the fight's group has loaded (SHOW_FIGHT): empties the UI layer,
// closes the cached windows and frees the feature groups, shows the head-up display, plays the
// fight music, puts the background, the grid layer and the unit layer on the scene layer over
// the fight layout, and starts the replay when the fight has steps. A fight without steps has
// nothing to play and no way to wait for a skip the player may not have: it ends at once.
#pragma once

#include "platform/container/TypedCommand.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {
class EventDispatcher;
class Juggler;
class LoaderQueue;
class SoundManager;
} // namespace platform

namespace vexar {

class FightBgConfig;
class FightModel;
class SelfModel;
class TQViewManager;
struct WindowEnvironment;

class ShowFightCMD : public platform::TypedCommand<platform::NoData> {
public:
    // The groups freed before the fight, in this order; the icon group is disposed whole.
    static constexpr std::array<std::string_view, 9> FREED_GROUPS = {
        "icongroup", "pilotgroup", "formationgroup", "egggroup", "arenagroup",
        "guildgroup", "vipgroup",  "floorbattlegroup", "minegroup"};
    static constexpr const char* BOSS_GROUP = "bossgroup";
    static constexpr const char* BOSS_WINDOW = "BossFightWnd";
    static constexpr const char* MUSIC = "fightbgmusic";
    static constexpr std::int32_t ARENA_MUSIC = 3;
    static constexpr std::int32_t OTHER_MUSIC = 2;
    static constexpr double MUSIC_FADE_SECONDS = 2;
    static constexpr double BACKGROUND_X = -88;

    void inject(platform::Injector& injector) override;
    void execute() override;

private:
    void freeGroups(bool bossFight);
    void showHud();
    void playMusic(std::int32_t kind);
    void buildScene();

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<FightModel> m_fightModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<FightBgConfig> m_fightBgConfig;
    std::shared_ptr<platform::LoaderQueue> m_loaders;
    std::shared_ptr<platform::SoundManager> m_sounds;
    std::shared_ptr<platform::Juggler> m_juggler;
    std::shared_ptr<WindowEnvironment> m_windows;
};

} // namespace vexar
