// The evolution chamber's charge pane, reached only with an advanced mech.
#pragma once

#include "uis/evolution/ChamberPane.h"

namespace vexar {

class TabCharge : public ChamberPane {
public:
    TabCharge() : ChamberPane("spr_charge_frame") {}
};

} // namespace vexar
