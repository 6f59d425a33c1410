/*
 * Turns a tap on a mech into a SHOW_VIEWMS request that sets only the target and leaves the button
 * settings at their defaults.
 */
#include "mediators/hangar/TabBookMediator.h"

#include "enums/EnumEventType.h"
#include "models/vo/VexarVO.h"
#include "platform/events/EventDispatcher.h"
#include "uis/common/ViewMSParam.h"

namespace vexar {

TabBookMediator::TabBookMediator() {
    onClick(TabBook::CLICK_MS, [this](const std::shared_ptr<VexarVO>& mech) {
        ViewMSParam request;
        request.target = mech;
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWMS, request);
    });
}

} // namespace vexar
