/*
 * Makes each row's bean only when its turn comes, after the previous row's addBean has returned.
 */
#include "commands/init/BeanListCMD.h"

#include "platform/container/Injector.h"

namespace vexar {

void BeanListCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
}

void BeanListCMD::execute() {
    for (const auto& row : list()) {
        platform::addBean(*m_dispatcher, row.make());
    }
}

} // namespace vexar
