#include "commands/init/RegMediatorsCMD.h"

#include <vector>

namespace vexar {

std::span<const BeanRow> RegMediatorsCMD::rows() {
    static const std::vector<BeanRow> rows = {};
    return rows;
}

} // namespace vexar
