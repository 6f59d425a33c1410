// The chapter window's behaviour: a chosen chapter opens the stage map on it, closing leads to
// the city, returning hides the window over the family window, and campaign updates refill it
// on the family it shows (also while it is hidden in the cache).
#pragma once

#include "mediators/WndMediator.h"
#include "uis/transcript/TranscriptChapterWnd.h"

#include <memory>

namespace vexar {

class BattleModel;

class TranscriptChapterWndMediator : public WndMediator<TranscriptChapterWnd> {
public:
    TranscriptChapterWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void refill();

    std::shared_ptr<BattleModel> m_battleModel;
};

} // namespace vexar
