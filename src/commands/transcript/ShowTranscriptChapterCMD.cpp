/*
 * Puts the chapter window on screen first, then settles which family to fill it on: the request's
 * own, or for a chained request the one traced from the stage last attacked. The trace goes from
 * stage id to stage, to its chapter id, to that chapter's place, and ends at family 0 with a
 * warning when a link is missing.
 */
#include "commands/transcript/ShowTranscriptChapterCMD.h"

#include "enums/EnumEventType.h"
#include "models/BattleModel.h"
#include "models/SelfModel.h"
#include "models/vo/BattleVO.h"
#include "platform/container/Injector.h"
#include "platform/display/MovieClip.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "uis/transcript/TranscriptChapterWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <string>

namespace vexar {

void ShowTranscriptChapterCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_battleModel);
    injector.inject(m_selfModel);
    injector.inject("mc_arrow", m_arrow);
}

void ShowTranscriptChapterCMD::execute(const ShowBattleChapterParam& request) {
    const auto window = cachedOrNewWindow<TranscriptChapterWnd>(m_arrow);
    m_viewManager->addView(window, TQViewManager::UI_LAYER, {.modal = true, .hideOthers = true});
    window->setPlayervo(m_selfModel->playerVO);
    std::int32_t family = request.familyID;
    // A chained request's familyID is not used: after the next link is dispatched, the family last
    // played replaces it.
    if (request.chain) {
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request.chain);
        family = lastPlayedFamily();
    }
    window->setData(m_battleModel->getBattleFamily(), family);
}

std::int32_t ShowTranscriptChapterCMD::lastPlayedFamily() const {
    const auto id = static_cast<std::uint32_t>(m_battleModel->lastAttackBattleID);
    const auto stage = m_battleModel->getBattleInfoByID(id);
    // An unknown stage and a chapter id without a place both end as an empty optional, so one test
    // below covers the two.
    const auto place = stage ? BattleModel::chapterPlace(stage->chapterID) : std::nullopt;
    if (!place) {
        platform::logWarning("ShowTranscriptChapterCMD: no chapter of the stage " + std::to_string(id) +
                             " last played; the first family shows");
        return 0;
    }
    // This is an index into getBattleFamily(), the list that setData receives, so the fallback 0
    // means its first entry.
    return static_cast<std::int32_t>(place->family);
}

} // namespace vexar
