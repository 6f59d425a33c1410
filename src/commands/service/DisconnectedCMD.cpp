#include "commands/service/DisconnectedCMD.h"

#include "global/GlobalVar.h"
#include "platform/container/Injector.h"
#include "services/SocketService.h"

#include <cstdint>

namespace vexar {

void DisconnectedCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
}

void DisconnectedCMD::execute(const platform::Event& event) {
    const auto* index = event.dataAs<std::uint32_t>();
    if (index && *index == GlobalVar::g_idCS) {
        SocketService::alertLostConnection(*m_dispatcher);
    }
}

} // namespace vexar
