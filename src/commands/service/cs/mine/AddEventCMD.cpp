/*
 * Converts a single pushed event with MineWire::eventOf and hands it to MineModel, which keeps the
 * log; no wait window is touched here.
 */
#include "commands/service/cs/mine/AddEventCMD.h"

#include "commands/service/cs/mine/MineWire.h"
#include "models/MineModel.h"
#include "platform/container/Injector.h"
#include "protocol/mine.pb.h"

namespace vexar {

void AddEventCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_mineModel);
}

void AddEventCMD::execute(const protocol::Channel2U_AddEvent& answer) {
    m_mineModel->addEvent(MineWire::eventOf(answer.vevents()));
}

} // namespace vexar
