// Opens the stage map on SHOW_TRANSCRIPT: the last fight's screen, scene and map files go, the
// cached map (made with the table's stage counts) is filled on the kind and chapter chosen, or
// as it was shown before, reveals the newest stage when one has opened since it last showed it,
// and stands full screen over the hidden windows below it. The fight's result is cleared, and a
// fresh chapter chosen on the chapter window shows its poster.
#pragma once

#include "platform/container/TypedCommand.h"

#include <memory>

namespace platform {
class LoaderQueue;
}

namespace vexar {

class BattleConfig;
class BattleModel;
class FightModel;
class GoChapterVO;
class SelfModel;
class TQViewManager;
class TranscriptWnd;

class ShowTranscriptCMD : public platform::TypedCommand<std::shared_ptr<GoChapterVO>> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::shared_ptr<GoChapterVO>& choice) override;

private:
    void leaveTheFight();
    void showPosterOfFreshChapter(TranscriptWnd& map, std::int32_t chapterID);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<platform::LoaderQueue> m_loaders;
    std::shared_ptr<BattleConfig> m_battleConf;
    std::shared_ptr<BattleModel> m_battleModel;
    std::shared_ptr<FightModel> m_fightModel;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
