// What the formation window's own buttons do: closing goes back to the city (moving the tutorial
// on), returning hides the window for reuse, help opens the help pages at the formation's topic.
// When the window leaves the display for good, its panes go with it.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/formation/FormationWnd.h"

#include <cstdint>

namespace vexar {

class FormationWndMediator : public WndMediator<FormationWnd> {
public:
    static constexpr std::int32_t HELP_TOPIC = 1;

    FormationWndMediator();

protected:
    void onRemove() override;
};

} // namespace vexar
