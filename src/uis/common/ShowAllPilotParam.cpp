/*
 * Derives the button caption from the mode, so no opener supplies one that could contradict it.
 */
#include "uis/common/ShowAllPilotParam.h"

#include "global/GlobalString.h"

namespace vexar {

ShowAllPilotParam::ShowAllPilotParam(Mode listMode, std::uint32_t mechDBID)
    : btn(listMode == Mode::Change ? GlobalString::BTNNAME_CHANGE : GlobalString::BTNNAME_002), ms(mechDBID),
      mode(listMode) {}

} // namespace vexar
