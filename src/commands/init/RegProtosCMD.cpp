/*
 * Passes each registration to the injected socket service, which InitBeansCMD adds before it
 * raises any start-up event.
 */
#include "commands/init/RegProtosCMD.h"

#include "platform/container/Injector.h"

namespace vexar {

void RegProtosCMD::inject(platform::Injector& injector) {
    injector.inject(m_socketServ);
}

void RegProtosCMD::execute() {
    for (const auto& registration : registrations()) {
        m_socketServ->registerHandler(registration.id, registration.type);
    }
}

} // namespace vexar
