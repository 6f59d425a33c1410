// Opens the stage map on SHOW_TRANSCRIPT: the last fight's screen, scene and map files go, the
// cached map (made with the table's stage counts) is filled on the kind and chapter chosen, or
// as it was shown before, reveals the newest stage when one has opened since it last showed it,
// and stands full screen over the hidden windows below it. The fight's result is cleared, and a
// fresh chapter chosen on the chapter window shows its poster. While the sixth normal stage is the
// newest and not yet won, the normal tab starts the tutorial's two-step boss guide.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstddef>
#include <memory>

namespace platform {
class EventDispatcher;
class LoaderQueue;
}

namespace vexar {

class BattleConfig;
class BattleModel;
class FightModel;
class GuideConfig;
class GoChapterVO;
class SelfModel;
class TQViewManager;
class TranscriptWnd;

class ShowTranscriptCMD : public platform::TypedCommand<std::shared_ptr<GoChapterVO>> {
public:
    // The normal stages the player holds when the newest of them is the first boss.
    static constexpr std::size_t BOSS_STAGE_COUNT = 6;

    void inject(platform::Injector& injector) override;
    void execute(const std::shared_ptr<GoChapterVO>& choice) override;

private:
    void leaveTheFight();
    void showPosterOfFreshChapter(TranscriptWnd& map, std::int32_t chapterID);
    bool bossStageAwaits(std::int32_t tab);
    void startBossGuide();

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<platform::LoaderQueue> m_loaders;
    std::shared_ptr<BattleConfig> m_battleConf;
    std::shared_ptr<BattleModel> m_battleModel;
    std::shared_ptr<FightModel> m_fightModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<GuideConfig> m_guideConfig;
};

} // namespace vexar
