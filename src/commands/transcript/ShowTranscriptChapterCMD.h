// Opens the chapter window on SHOW_BATTLECHAPTER: the cached window (made with the guide arrow
// "mc_arrow"), full screen over the hidden windows below it, given the player's record and
// filled on the family asked for. As a link of a chain it raises the next link first and shows
// the family of the stage last played from the stage window.
#pragma once

#include "platform/container/TypedCommand.h"
#include "uis/transcript/ShowBattleChapterParam.h"

#include <cstdint>
#include <memory>

namespace platform {
class EventDispatcher;
class MovieClip;
}

namespace vexar {

class BattleModel;
class SelfModel;
class TQViewManager;

class ShowTranscriptChapterCMD : public platform::TypedCommand<ShowBattleChapterParam> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const ShowBattleChapterParam& request) override;

private:
    // The family of the chapter of BattleModel::lastAttackBattleID; the first when no stage of
    // the player's has that id.
    std::int32_t lastPlayedFamily() const;

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<BattleModel> m_battleModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<platform::MovieClip> m_arrow;
};

} // namespace vexar
