// What SHOW_ALLPILOT carries to the pilot list: the caption of its cards' action button, which
// mode the list runs in (chosen by the mode, never by comparing the caption) and, in change mode,
// the database id of the mech a pilot is to be put into.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

struct ShowAllPilotParam {
    // Study: each card opens the pilot's wash pane and picks a mech for it. Change: each card
    // puts its pilot into the mech `ms`.
    enum class Mode { Study, Change };

    std::string btn;
    std::uint32_t ms = 0;
    Mode mode = Mode::Study;
};

} // namespace vexar
