// The stage window's mediator: refreshes the window on UPDATE_BATTLE and UPDATE_SELFINFO, and
// turns its clicks into the local checks, each refused with its own alert, then into the
// confirmations and requests of starting, sweeping, buying back the day's count and buying
// energy, and into the award previews. Every request leaves as its message id's event.
// The two buy buttons take no tap while a purchase waits for its answer.
#pragma once

#include "mediators/PaidRequestGate.h"
#include "mediators/WndMediator.h"
#include "uis/transcriptsel/TranscriptSelWnd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class DeferredEvent;
}

namespace vexar {

class BattleModel;
class SelfModel;

class TranscriptSelWndMediator : public WndMediator<TranscriptSelWnd> {
public:
    // The player level from which stages may be swept.
    static constexpr std::int32_t WIPEOUT_LEVEL = 10;
    static constexpr std::int32_t WIPEOUT_STARS = 3;

    TranscriptSelWndMediator();

    // The gold that buying back a stage's count costs after that many purchases today.
    static std::int32_t countPrice(std::int32_t purchasesToday);

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void start(std::int32_t stageID);
    void wipeout(const AutoFightBattleVO& sweep);
    void buyCount(const std::shared_ptr<BattleVO>& stage);
    void buyEnergy();
    void previewAward(const BattleAward& award);
    // The stage the window shows, or null (logged) when the campaign does not hold it.
    std::shared_ptr<BattleVO> stageOf(std::int32_t stageID) const;
    // A confirmation of the text whose OK raises the request.
    void confirm(const std::string& text, platform::DeferredEvent request);
    void refresh();

    std::shared_ptr<BattleModel> m_battleModel;
    std::shared_ptr<SelfModel> m_selfModel;
    PaidRequestGate m_paidRequests;
};

} // namespace vexar
