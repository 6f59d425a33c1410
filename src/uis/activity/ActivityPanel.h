// What the activity window asks of each of its panels: to be filled with its slot's record.
#pragma once

#include "uis/activity/ActivitySlotData.h"

namespace vexar {

class ActivityPanel {
public:
    virtual ~ActivityPanel() = default;
    // The slot's record (the panel's own Data); a record of another kind is logged and ignored.
    virtual void fillSlot(const ActivitySlotData& data) = 0;
    // Frees the panel's pages and layout; the panel is not used afterwards.
    virtual void destroyPanel() = 0;
};

} // namespace vexar
