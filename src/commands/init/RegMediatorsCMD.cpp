#include "commands/init/RegMediatorsCMD.h"

#include "mediators/login/LoginWndMediator.h"
#include "mediators/login/RegCharWndMediator.h"
#include "mediators/login/RolesWndMediator.h"
#include "mediators/login/SelectServerWndMediator.h"

#include <vector>

namespace vexar {

std::span<const BeanRow> RegMediatorsCMD::rows() {
    static const std::vector<BeanRow> rows = {
        BeanRow::of<LoginWndMediator>(),
        BeanRow::of<SelectServerWndMediator>(),
        BeanRow::of<RegCharWndMediator>(),
        BeanRow::of<RolesWndMediator>(),
    };
    return rows;
}

} // namespace vexar
