// The studio's mediator: a levy is asked for only when the player has the gold for its price
// (tested first) and levies left today; the lottery button closes the dialog and opens the
// lottery once its resources are in; the dialog follows the levy counters and the draws left. The
// levy button takes no tap while a levy waits for its answer.
#pragma once

#include "mediators/PaidRequestGate.h"
#include "mediators/WndMediator.h"
#include "uis/studio/StudioWnd.h"

#include <memory>

namespace vexar {

class CollectVO;
class LotteryModel;
class SelfModel;

class StudioWndMediator : public WndMediator<StudioWnd> {
public:
    StudioWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void collect();
    void openLottery();
    void showCollect(const std::shared_ptr<CollectVO>& collect);
    void showLotteryCount();

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<LotteryModel> m_lotteryModel;
    PaidRequestGate m_paidRequests;
};

} // namespace vexar
