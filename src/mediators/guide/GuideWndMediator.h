// The tutorial's step rules, over the guide overlay. Every control the guide can point at raises
// NEXT_GUIDE when it is used, whether a tutorial runs or not; this mediator alone decides from the
// player's step (PlayerVO::freshtask) what that means: the next step shown, the level gates that
// hide the overlay until the player has grown, the steps skipped, and the resume points reported
// to the game server (the event "4257", FreshTaskCMD). NEXT_GUIDE with true shows the current
// step again instead of moving on. A tap on the overlay's full-screen button counts as a
// NEXT_GUIDE, but on the last step it ends the tutorial. REMOVE_GUIDE takes the overlay away.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/guide/GuideWnd.h"

#include <cstdint>
#include <memory>

namespace platform {
class MovieClip;
}

namespace vexar {

class SelfModel;

class GuideWndMediator : public WndMediator<GuideWnd> {
public:
    GuideWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRegister() override;
    void onRemove() override;

private:
    enum class Flow { Show, Stop };

    void onNext(bool reshow);
    void onTap();
    // The rule of the current step; Stop ends the handling there.
    Flow applyRule(bool reshow);
    // Below the level the overlay hides and the arrow shows; from it the overlay shows again.
    Flow levelGate(std::int32_t level);
    Flow secondPilotRule(bool reshow);
    void washRule();
    void weaponRule();
    void showStep(bool reshow);
    void removeGuide();

    void report(std::int32_t step);
    void hide();
    void makeVisible();
    void showArrow(bool shown);
    std::int32_t& step();

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<platform::MovieClip> m_arrow;
};

} // namespace vexar
