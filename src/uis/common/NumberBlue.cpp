#include "uis/common/NumberBlue.h"

namespace vexar {

// The value is shown here, once this class's digit clips are the ones getNumMc makes.
NumberBlue::NumberBlue(std::int32_t value, std::string align) : NumberGold(-1, std::move(align)) {
    if (value >= 0) {
        setData(value);
    }
}

std::shared_ptr<platform::MovieClip> NumberBlue::getNumMc(std::size_t position) {
    return numMc(position, "mc_blue_num", false);
}

} // namespace vexar
