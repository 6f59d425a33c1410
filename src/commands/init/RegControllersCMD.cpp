/*
 * Turns each command binding into a bean addition and sends it through the same container event as
 * the other beans, in the order bindings() gives.
 */
#include "commands/init/RegControllersCMD.h"

#include "platform/container/BeanAddition.h"
#include "platform/container/Injector.h"

namespace vexar {

void RegControllersCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
}

void RegControllersCMD::execute() {
    for (const auto& binding : bindings()) {
        regController(binding);
    }
}

void RegControllersCMD::regController(const platform::CommandBinding& binding) {
    platform::addBean(*m_dispatcher, platform::BeanAddition::binding(binding));
}

} // namespace vexar
