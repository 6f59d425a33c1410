// What the mine robbery log does: close hides it; Strike Back on a row finds the attacker's mine
// in the mine list of the event's grade, hides the log, turns the map to that mine's page and
// opens its detail window for the counter-attack, or says the attacker holds no mine.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/mine/MineBattleInfoWnd.h"

#include <memory>

namespace vexar {

class MineModel;
class MsgEventVO;
class SelfModel;

class MineBattleInfoWndMedaitor : public WndMediator<MineBattleInfoWnd> {
public:
    MineBattleInfoWndMedaitor();

protected:
    void onInject(platform::Injector& injector) override;

private:
    void beatBack(const MsgEventVO& event);

    std::shared_ptr<MineModel> m_mineModel;
    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
