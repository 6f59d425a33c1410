#include "commands/init/RegMediatorsCMD.h"

#include "platform/container/Injector.h"

#include <vector>

namespace vexar {

std::span<const BeanRow> RegMediatorsCMD::rows() {
    static const std::vector<BeanRow> rows = {};
    return rows;
}

void RegMediatorsCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
}

void RegMediatorsCMD::execute(const platform::Event&) {
    addRows(*m_dispatcher, rows());
}

} // namespace vexar
