/*
 * Passes each pushed count to the model and turns the number of changed rows it returns into
 * events.
 */
#include "commands/service/cs/task/ActivityInfoCMD.h"

#include "enums/EnumEventType.h"
#include "models/NewServerActModel.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/task.pb.h"

namespace vexar {

void ActivityInfoCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_newServerActModel);
}

void ActivityInfoCMD::execute(const protocol::Channel2U_ActivityInfo& message) {
    for (const auto& entry : message.vactivityinfos()) {
        // An activity with three rows returns 3 and raises the event three times; a return of 0
        // raises none, so the loop needs no separate check.
        const std::int32_t changed = m_newServerActModel->updateCount(entry.nactivityid(), entry.ncount());
        for (std::int32_t row = 0; row < changed; ++row) {
            m_dispatcher->dispatch(EnumEventType::UPDATE_NEWSERVACT);
        }
    }
}

} // namespace vexar
