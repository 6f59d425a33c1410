// The victory window's mediator: refills the window on late awards, closes it when the level-up
// window asks, leads back by the fight's kind (for the campaign through the city into the
// campaign windows), fights the stage again under its checks and previews the awards.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/fight/FightWinWnd.h"

#include <cstdint>
#include <memory>

namespace vexar {

class BattleModel;
class FightModel;
class SelfModel;

class FightWinWndMediator : public WndMediator<FightWinWnd> {
public:
    // The player level from which the retry and the campaign's family window are offered.
    static constexpr std::int32_t RETRY_LEVEL = 6;
    static constexpr std::int32_t FAMILY_LEVEL = 4;

    FightWinWndMediator();

    // Whether the campaign has just entered a new chapter: the first chapter with a normal stage
    // without a star, of the first family not yet passed, has no passed stage; never before a
    // normal stage has opened.
    static bool checkNewChapterOpen(BattleModel& battleModel);

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void goBack();
    void backToCampaign();
    void retry();
    void previewAward(const FightAwardEntry& entry);
    void close();

    std::shared_ptr<FightModel> m_fightModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<BattleModel> m_battleModel;
};

} // namespace vexar
