#include "commands/init/RegMediatorsCMD.h"

#include "mediators/common/LoadingWndMediator.h"
#include "mediators/common/MessageBoxMediator.h"
#include "mediators/common/ViewGiftWndMediator.h"
#include "mediators/common/WaitWndMediator.h"

#include <vector>

namespace vexar {

std::span<const BeanRow> RegMediatorsCMD::rows() {
    static const std::vector<BeanRow> rows = {
        BeanRow::of<WaitWndMediator>(),
        BeanRow::of<LoadingWndMediator>(),
        BeanRow::of<MessageBoxMediator>(),
        BeanRow::of<ViewGiftWndMediator>(),
    };
    return rows;
}

} // namespace vexar
