/*
 * Runs the entry to the city as a fixed sequence: the old windows close, playsIntro() may end the
 * entry before a city window is made, and then the window, music, guide and arrow follow, with the
 * loader groups near the end. The steps share the player record of SelfModel. Its freshtask steers
 * the intro, the announcements and the guide, and playsIntro() may change it before the other two
 * read it.
 */
#include "commands/city/ShowCityCMD.h"

#include "common/LoadGroupVO.h"
#include "configs/GuideConfig.h"
#include "enums/EnumEventType.h"
#include "global/ContentLocation.h"
#include "global/GlobalConfig.h"
#include "global/GlobalFunction.h"
#include "global/GlobalVar.h"
#include "configs/LevelItemConfig.h"
#include "models/CityBadges.h"
#include "models/FightModel.h"
#include "models/GuildModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/app/AppRuntime.h"
#include "platform/container/Injector.h"
#include "platform/display/MovieClip.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loader/LoaderGroup.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/sound/Music.h"
#include "platform/sound/SoundManager.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/chat/ChatPanel.h"
#include "uis/city/CityWnd.h"
#include "uis/guide/GuideWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <cctype>

namespace vexar {
namespace {

constexpr const char* LOGIN_GROUP = "logingroup";
constexpr const char* ANNOUNCEMENT_GROUP = "vipgroup";

// The model words of the iOS devices, searched from the end of the system text, and the lowest
// generation of each that plays the clip.
struct IosModel {
    std::string_view word;
    int firstCapable;
};
// The order decides: the first word found in the text settles the answer, and the later ones are
// not looked at.
constexpr std::array<IosModel, 3> IOS_MODELS = {{{"iPad", 2}, {"iPod", 5}, {"iPhone", 4}}};

} // namespace

void ShowCityCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_selfModel);
    injector.inject(m_levelItemConfig);
    injector.inject(m_fightModel);
    injector.inject(m_guildModel);
    injector.inject("mc_arrow", m_arrow);
    injector.inject(m_loaders);
    injector.inject(m_sounds);
    injector.inject(m_juggler);
    injector.inject(m_runtime);
    injector.inject(m_guideConfig);
}

bool ShowCityCMD::canPlayIntro(std::string_view osType, std::string_view osText) {
    if (osType != "ios") {
        return true;
    }
    for (const IosModel& model : IOS_MODELS) {
        // rfind takes the last occurrence, so an earlier mention of the same word does not count.
        const std::size_t at = osText.rfind(model.word);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::size_t digitAt = at + model.word.size();
        const char next = digitAt < osText.size() ? osText[digitAt] : '\0';
        // "iPad3,1" gives 3, which passes the 2 asked of an iPad, while "iPhone3,1" gives 3 and
        // fails the 4 asked of an iPhone. A word that ends the text or has no digit after it gives
        // 0 and fails. The cast is needed because isdigit is undefined for negative char values.
        const int generation = std::isdigit(static_cast<unsigned char>(next)) ? next - '0' : 0;
        return generation >= model.firstCapable;
    }
    return false;
}

void ShowCityCMD::execute(const std::shared_ptr<LoadGroupVO>& followUp) {
    closeEverything();
    // The windows are already closed here, and bFirst stays as it was, so the announcements can
    // still open on a later entry.
    if (playsIntro()) {
        return;
    }
    const auto city = showCityWindow();
    PlayerVO& player = *m_selfModel->playerVO;
    city->setData(m_selfModel->playerVO);
    city->showActivifyNotify(CityBadges::activityBadge(player.bsignup, player.level, m_levelItemConfig->badgeGifts(), std::nullopt));
    // Uses the same limit as startGuide(), so the board and the tutorial do not start in one
    // entry. While the tutorial runs bFirst stays set, and the board opens on the first entry
    // after its end.
    if (m_selfModel->bFirst && player.freshtask >= GlobalVar::g_totalStep) {
        m_selfModel->bFirst = false;
        openAnnouncements();
    }
    playCityMusic();
    startGuide();
    m_fightModel->fightResult.reset();
    placeArrow(*city);
    // Either a follow-up loads or the cache is trimmed, not both: trimming could unload the very
    // group the follow-up needs, such as arenagroup. The groups go only after trimWindowCache()
    // has disposed the windows outside the keep list.
    if (followUp) {
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, followUp);
    } else if (trimWindowCache()) {
        for (const std::string_view group : TRIMMED_GROUPS) {
            unloadGroup(group);
        }
    }
    unloadGroup(LOGIN_GROUP);
    if (const auto& anniversary = city->btnYearfete()) {
        anniversary->setVisible(CityBadges::anniversaryVisible(m_selfModel->arrGift, m_selfModel->arrAwardedGift));
    }
}

void ShowCityCMD::closeEverything() {
    m_dispatcher->dispatch(EnumEventType::REMOVE_LOGIN);
    m_dispatcher->dispatch(EnumEventType::REMOVE_FIGHT);
    m_viewManager->removeAll(TQViewManager::UI_LAYER, {.keepHidden = true});
    m_viewManager->removeAll(TQViewManager::SCENE_LAYER, {.release = true});
}

// Acts as well as answers. At freshtask 0 it either raises PLAY_CG and returns true, or, in audit
// mode or on a device that cannot play the clip, moves freshtask on and lets the entry continue.
bool ShowCityCMD::playsIntro() {
    PlayerVO& player = *m_selfModel->playerVO;
    if (player.freshtask != 0) {
        return false;
    }
    if (!GlobalConfig::g_bForAudit && canPlayIntro(GlobalFunction::osType(), m_runtime->os())) {
        m_dispatcher->dispatch(EnumEventType::PLAY_CG);
        return true;
    }
    // Left at 0, the value would bring the next entry back to the intro test.
    player.freshtask = 1;
    return false;
}

std::shared_ptr<CityWnd> ShowCityCMD::showCityWindow() {
    const auto city = openWindow<CityWnd>(*m_viewManager, {});
    const auto chat = cachedOrNewWindow<ChatPanel>();
    // Set again on every entry, because the panel is reused and the player may have joined or left
    // a guild since.
    chat->setHasGuild(m_guildModel->userGuildVO != nullptr);
    city->initChat(chat);
    return city;
}

// A guide already cached stays where it is: the system-information layer is not cleared here.
void ShowCityCMD::startGuide() {
    if (m_selfModel->playerVO->freshtask >= GlobalVar::g_totalStep || GlobalConfig::g_bForAudit ||
        cachedWindow<GuideWnd>()) {
        return;
    }
    const auto guide = cachedOrNewWindow<GuideWnd>();
    // The guide gets its table and its place on the layer before NEXT_GUIDE is raised, so the
    // event finds a guide that is ready.
    guide->initGuide(m_guideConfig->dict);
    m_viewManager->addView(guide, TQViewManager::SYSINFO_LAYER);
    m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, true);
}

void ShowCityCMD::openAnnouncements() {
    if (GlobalConfig::g_bForAudit) {
        return;
    }
    auto request = ObjectPool::borrow<LoadGroupVO>();
    // SHOW_35YEAR travels inside the request, to be raised once the group is loaded; Show35YearCMD
    // then opens the board.
    request->init(ANNOUNCEMENT_GROUP, platform::DeferredEvent(EnumEventType::SHOW_35YEAR));
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
}

// Music that already plays goes on untouched; otherwise it starts silent and fades in.
void ShowCityCMD::playCityMusic() {
    // The sound is registered on the first entry only; later entries find it by its key.
    if (!m_sounds->hasSound(CITY_MUSIC)) {
        const std::string path = CITY_MUSIC_PATH;
        m_sounds->addExternalSound(CITY_MUSIC, contentLocation(path));
    }
    if (m_sounds->isPlaying(CITY_MUSIC)) {
        return;
    }
    platform::playMusic(*m_sounds, *m_juggler, CITY_MUSIC, CITY_MUSIC_FADE_SECONDS);
}

void ShowCityCMD::placeArrow(CityWnd& city) {
    const std::int32_t level = m_selfModel->playerVO->level;
    // At level 11 the arrow is added with true, at 12 with false unless the arena was opened
    // before, and from 13 on not at all.
    if (level < ARROW_MENU_LEVEL) {
        city.addArrow(m_arrow, true);
    } else if (level == ARROW_MENU_LEVEL && !m_selfModel->clickedArena) {
        city.addArrow(m_arrow, false);
    }
}

bool ShowCityCMD::trimWindowCache() {
    // Counts the entries that hold a window, since disposing leaves empty entries behind: with 25
    // entries of which 19 are filled, nothing is trimmed.
    const auto held = std::ranges::count_if(GlobalVar::g_Views, [](const auto& entry) { return entry.second != nullptr; });
    if (static_cast<std::size_t>(held) < TRIM_AT) {
        return false;
    }
    // The predicate returns true for a window to keep, by its whole cache key. CityWnd, ChatPanel
    // and GuideWnd must stay on the list, because execute() may have just put them to use.
    disposeCachedWindows(
        [](const std::string& name) { return std::ranges::find(KEPT_WINDOWS, name) != KEPT_WINDOWS.end(); });
    return true;
}

void ShowCityCMD::unloadGroup(std::string_view name) {
    // A group the loader queue does not know is passed over.
    if (const auto group = m_loaders->group(name)) {
        group->unload();
    }
}

} // namespace vexar
