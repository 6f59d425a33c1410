// The new-server activity window's mediator: a claim goes out as the activity's gift id, a tap on
// the reward opens the preview of its first reward, closing leads back to the city (the window
// stays cached), and new gift lists or quota counts refresh the claim state.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/task/NewServerActWnd.h"

#include <memory>

namespace vexar {

class GiftItemVO;
class SelfModel;

class NewServerActMediator : public WndMediator<NewServerActWnd> {
public:
    NewServerActMediator();

private:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

    void refreshGifts();
    void preview(const GiftItemVO& reward);

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
