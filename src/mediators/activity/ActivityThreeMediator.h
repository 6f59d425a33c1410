// The level-gift panel's mediator: showing the panel moves the tutorial on; a picture button
// previews its gift; a claim goes out only for the first open gift of the ladder once the
// player's level reaches it, else a plain alert says it cannot be taken. RETURN_GIFT of a
// ladder gift redraws the claimed marks.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/activity/ActivityThree.h"

#include <memory>

namespace vexar {

class LevelItemConfig;
class SelfModel;

class ActivityThreeMediator : public WndMediator<ActivityThree> {
public:
    ActivityThreeMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;

private:
    void preview(const LevelItemVO& gift);
    void claim(const LevelItemVO& gift);
    void giftReturned(std::int32_t id);

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<LevelItemConfig> m_levelItemConfig;
};

} // namespace vexar
