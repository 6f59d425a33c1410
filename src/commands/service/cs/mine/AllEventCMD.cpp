/*
 * Rebuilds the mine log by feeding converted events to MineModel one at a time.
 */
#include "commands/service/cs/mine/AllEventCMD.h"

#include "commands/service/cs/mine/MineWire.h"
#include "models/MineModel.h"
#include "platform/container/Injector.h"
#include "protocol/mine.pb.h"

#include <algorithm>
#include <vector>

namespace vexar {

void AllEventCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_mineModel);
}

void AllEventCMD::execute(const protocol::Channel2U_AllEvent& answer) {
    // Without the reset the new events would pile onto the old log and repeat those already in it.
    m_mineModel->resetEvents();
    std::vector<const protocol::msgEvent*> events;
    events.reserve(static_cast<std::size_t>(answer.vevents_size()));
    for (const auto& event : answer.vevents()) {
        events.push_back(&event);
    }
    // addEvent puts each event at the front, so times 30, 10, 20 are added as 10, 20, 30 and read
    // 30, 20, 10. Events of equal time are added in the server's order.
    std::stable_sort(events.begin(), events.end(),
                     [](const protocol::msgEvent* a, const protocol::msgEvent* b) { return a->ntime() < b->ntime(); });
    for (const auto* event : events) {
        m_mineModel->addEvent(MineWire::eventOf(*event));
    }
}

} // namespace vexar
