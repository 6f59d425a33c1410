#include "commands/init/RegConfigsCMD.h"

#include "platform/container/Injector.h"

#include <vector>

namespace vexar {

std::span<const BeanRow> RegConfigsCMD::rows() {
    static const std::vector<BeanRow> rows = {};
    return rows;
}

void RegConfigsCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
}

void RegConfigsCMD::execute(const platform::Event&) {
    addRows(*m_dispatcher, rows());
}

} // namespace vexar
