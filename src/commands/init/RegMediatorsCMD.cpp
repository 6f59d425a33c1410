/*
 * Supplies the mediators that the inherited execute() makes and adds, one after another.
 */
#include "commands/init/RegMediatorsCMD.h"

#include "mediators/account/BindMobileWndMediator.h"
#include "mediators/account/BindWndMediator.h"
#include "mediators/account/ChangePwdWndMediator.h"
#include "mediators/common/LoadingWndMediator.h"
#include "mediators/common/MessageBoxMediator.h"
#include "mediators/common/ViewGiftWndMediator.h"
#include "mediators/common/WaitWndMediator.h"
#include "mediators/login/LoginWndMediator.h"
#include "mediators/login/RegCharWndMediator.h"
#include "mediators/login/RolesWndMediator.h"
#include "mediators/login/SelectServerWndMediator.h"

#include <vector>

namespace vexar {

// The vector is static because the span only points into it. Moving a row changes who hears a
// shared event first: LoginWndMediator comes before SelectServerWndMediator, and RolesWndMediator
// last. The mediators are made later, when each row's function runs.
std::span<const BeanRow> RegMediatorsCMD::rows() {
    static const std::vector<BeanRow> rows = {
        BeanRow::of<LoginWndMediator>(),     BeanRow::of<SelectServerWndMediator>(),
        BeanRow::of<RegCharWndMediator>(),   BeanRow::of<WaitWndMediator>(),
        BeanRow::of<LoadingWndMediator>(),   BeanRow::of<MessageBoxMediator>(),
        BeanRow::of<ViewGiftWndMediator>(),  BeanRow::of<BindMobileWndMediator>(),
        BeanRow::of<ChangePwdWndMediator>(), BeanRow::of<BindWndMediator>(),
        BeanRow::of<RolesWndMediator>(),
    };
    return rows;
}

} // namespace vexar
