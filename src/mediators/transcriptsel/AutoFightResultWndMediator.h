// The sweep result window's mediator: each round's award becomes a row, the close button hides the
// window for reuse and clears it, and a touched reward opens the preview of its kind.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/transcriptsel/AutoFightResultWnd.h"

namespace vexar {

class AutoFightResultWndMediator : public WndMediator<AutoFightResultWnd> {
public:
    AutoFightResultWndMediator();

protected:
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;

private:
    void preview(const AutoBattleAwardVO::Reward& reward);
};

} // namespace vexar
