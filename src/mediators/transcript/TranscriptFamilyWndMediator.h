// The family window's behaviour: a chosen family opens the chapter window on it, closing leads
// to the city, and an opened stage refills the families (the window stays cached meanwhile).
#pragma once

#include "mediators/WndMediator.h"
#include "uis/transcript/TranscriptFamilyWnd.h"

#include <memory>

namespace vexar {

class BattleModel;

class TranscriptFamilyWndMediator : public WndMediator<TranscriptFamilyWnd> {
public:
    TranscriptFamilyWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    std::shared_ptr<BattleModel> m_battleModel;
};

} // namespace vexar
