/*
 * Compares the closed socket's index with the game server's current one and raises the alert only
 * on a match; other sockets are ignored.
 */
#include "commands/service/DisconnectedCMD.h"

#include "global/GlobalVar.h"
#include "platform/container/Injector.h"
#include "services/SocketService.h"

#include <cstdint>

namespace vexar {

void DisconnectedCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
}

void DisconnectedCMD::execute(const std::uint32_t& index) {
    if (index == GlobalVar::g_idCS) {
        SocketService::alertLostConnection(*m_dispatcher);
    }
}

} // namespace vexar
