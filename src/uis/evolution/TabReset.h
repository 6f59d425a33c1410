// The evolution chamber's mech reset pane.
#pragma once

#include "uis/evolution/ChamberPane.h"

namespace vexar {

class TabReset : public ChamberPane {
public:
    TabReset() : ChamberPane("spr_reset_frame") {}
};

} // namespace vexar
