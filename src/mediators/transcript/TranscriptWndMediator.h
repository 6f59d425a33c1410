// The stage map's behaviour: a stage opens the stage window, a tab shows its kind when the
// chapter has stages of it (else the refusal and the tab shown before), the energy button asks
// to confirm a purchase, closing leads to the city and returning hides the map over the window
// beneath. The energy text follows the player's record, and an opened stage's chapter becomes
// the one the next opening shows, also while the map is hidden in the cache.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/transcript/TranscriptWnd.h"

#include <memory>

namespace vexar {

class BattleModel;
class SelfModel;

class TranscriptWndMediator : public WndMediator<TranscriptWnd> {
public:
    TranscriptWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void changeTab();

    std::shared_ptr<BattleModel> m_battleModel;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
