/*
 * Checks a pressed day against the player's sign-in state before asking to sign in, and redraws
 * the panel when SIGN_UP arrives.
 */
#include "mediators/activity/ActivityTwoMediator.h"

#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/SignItemVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/ActivityIds.h"

namespace vexar {

ActivityTwoMediator::ActivityTwoMediator() {
    onClick(ActivityTwo::CLICK_DAY, [this](const std::shared_ptr<SignItemVO>& day) { pressDay(day); });
}

void ActivityTwoMediator::onInject(platform::Injector& injector) { injector.inject(m_selfModel); }

void ActivityTwoMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::SIGN_UP, [this] {
        if (view()) {
            view()->update();
        }
    });
}

void ActivityTwoMediator::pressDay(const std::shared_ptr<SignItemVO>& day) {
    const PlayerVO& player = *m_selfModel->playerVO;
    // A null day, a day already signed and a day other than the current one all give the same
    // alert. With signupday 3, only the day whose needSignDay is 3 passes. The null test must stay
    // first, since needSignDay is read through the pointer.
    if (check(day && !player.bsignup && day->needSignDay == player.signupday, GlobalString::SIGN_NOT1)) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_Signup, 0);
    }
}

} // namespace vexar
