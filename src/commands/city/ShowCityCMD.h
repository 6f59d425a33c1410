// Takes the player to the city from wherever they are (the login, a fight, a feature window), on
// SHOW_CITY: the login and fight windows close, every window of the user-interface layer is
// hidden for reuse, the cached city window shows with the marquee and the shared chat panel, its
// head-up display and its activity badge refreshed, the city music plays, the tutorial's overlay starts
// while the tutorial runs and the guide arrow is placed. Then it opens the
// follow-up window the event carries (a LoadGroupVO, which may chain further ones) or, without
// one, trims the window cache once 20 or more windows are held. A new player's first entry plays
// the intro clip instead, which comes back here when it ends.
#pragma once

#include "platform/container/TypedCommand.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {
class AppRuntime;
class EventDispatcher;
class Juggler;
class LoaderQueue;
class MovieClip;
class SoundManager;
} // namespace platform

namespace vexar {

class CityWnd;
class FightModel;
class GuideConfig;
class LevelItemConfig;
class GuildModel;
class LoadGroupVO;
class SelfModel;
class TQViewManager;

class ShowCityCMD : public platform::TypedCommand<std::shared_ptr<LoadGroupVO>> {
public:
    // The windows the trimming keeps, by cache key.
    static constexpr std::array<std::string_view, 17> KEPT_WINDOWS = {
        "WaitWnd",      "LoadingWnd",       "GuideWnd",           "CityWnd",
        "ChatPanel",    "TranscriptWnd",    "TranscriptSelWnd",   "TranscriptChapterWnd",
        "TranscriptFamilyWnd", "ActivityWnd", "TaskWnd",          "HangarWnd",
        "RurudWnd",     "PilotStrengthenWnd", "AllPilotWnd",      "AllMSForAbsorbWnd",
        "FormationWnd"};
    // The loader groups the trimming unloads, in this order.
    static constexpr std::array<std::string_view, 6> TRIMMED_GROUPS = {
        "egggroup", "bossgroup", "arenagroup", "guildgroup", "floorbattlegroup", "minegroup"};
    // The trimming starts at this many cached windows.
    static constexpr std::size_t TRIM_AT = 20;
    // Below this level the arrow points at the city; at it, beside the arena button of the menu.
    static constexpr std::int32_t ARROW_MENU_LEVEL = 12;
    static constexpr const char* CITY_MUSIC = "bg_city_mp3";
    static constexpr const char* CITY_MUSIC_PATH = "res/sound/bg_city.mp3";
    static constexpr double CITY_MUSIC_FADE_SECONDS = 5;

    void inject(platform::Injector& injector) override;
    void execute(const std::shared_ptr<LoadGroupVO>& followUp) override;

    // Whether the device can play the intro clip: every one but the iOS devices before the iPad 2,
    // the iPod touch 5 and the iPhone 4, read from the model word at the end of the system text
    // (the digit after "iPad", "iPod" or "iPhone"; an iOS text with none of them cannot).
    static bool canPlayIntro(std::string_view osType, std::string_view osText);
    // Disposes every cached window outside the keep list once TRIM_AT or more are held, emptying
    // their entries; true when it did.
    static bool trimWindowCache();

private:
    void closeEverything();
    bool playsIntro();
    std::shared_ptr<CityWnd> showCityWindow();
    // The tutorial's overlay, made and started on the first entry of a login that has one.
    void startGuide();
    void openAnnouncements();
    void playCityMusic();
    void placeArrow(CityWnd& city);
    void unloadGroup(std::string_view name);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<LevelItemConfig> m_levelItemConfig;
    std::shared_ptr<FightModel> m_fightModel;
    std::shared_ptr<GuildModel> m_guildModel;
    std::shared_ptr<platform::MovieClip> m_arrow;
    std::shared_ptr<platform::LoaderQueue> m_loaders;
    std::shared_ptr<platform::SoundManager> m_sounds;
    std::shared_ptr<platform::Juggler> m_juggler;
    std::shared_ptr<platform::AppRuntime> m_runtime;
    std::shared_ptr<GuideConfig> m_guideConfig;
};

} // namespace vexar
