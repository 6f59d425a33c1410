// The evolution chamber's smelting pane.
#pragma once

#include "uis/evolution/ChamberPane.h"

namespace vexar {

class TabSmelt : public ChamberPane {
public:
    TabSmelt() : ChamberPane("spr_smelt_frame") {}
};

} // namespace vexar
