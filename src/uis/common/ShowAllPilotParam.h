// What SHOW_ALLPILOT carries to the pilot list: which mode the list runs in (chosen by the mode,
// never by comparing the caption), the database id of the mech a pilot is to be put into in
// change mode, and the caption of its cards' action button, which follows from the mode.
#pragma once

#include <cstdint>
#include <string>

namespace vexar {

struct ShowAllPilotParam {
    // Study: each card opens the pilot's wash pane and picks a mech for it. Change: each card
    // puts its pilot into the mech `ms`.
    enum class Mode { Study, Change };

    // The mode and the mech are required, so an opener that forgets either does not compile
    // instead of opening the list in study mode for no mech. Study mode takes 0.
    ShowAllPilotParam(Mode listMode, std::uint32_t mechDBID);

    // "Study" or "Change" in the language of the run.
    std::string btn;
    std::uint32_t ms;
    Mode mode;
};

} // namespace vexar
