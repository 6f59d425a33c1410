// What the mech book does with a tap on an owned or seen mech: the mech preview of that mech,
// without action buttons.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/hangar/TabBook.h"

namespace vexar {

class TabBookMediator : public WndMediator<TabBook> {
public:
    TabBookMediator();
};

} // namespace vexar
