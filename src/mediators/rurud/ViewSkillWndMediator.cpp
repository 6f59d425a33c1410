/*
 * Both buttons hide the window; OK then dispatches a load request for "gnakugroup" that carries
 * the event for the mech's window.
 */
#include "mediators/rurud/ViewSkillWndMediator.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/RurudParam.h"
#include "uis/rurud/RurudWnd.h"

namespace vexar {

ViewSkillWndMediator::ViewSkillWndMediator() {
    onClick(ViewSkillWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(ViewSkillWnd::OK, [this](const std::shared_ptr<VexarVO>& mech) {
        closeView({.keepHidden = true});
        auto request = ObjectPool::borrow<LoadGroupVO>();
        // SHOW_RURUD is packed into the request instead of being dispatched here, so the mech and
        // the pane travel with the load.
        request->init("gnakugroup", platform::DeferredEvent::of(EnumEventType::SHOW_RURUD,
                                                                RurudParam{mech, RurudWnd::ADVANCED_PANE}));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
}

} // namespace vexar
