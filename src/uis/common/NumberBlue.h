// NumberGold in blue digits ("mc_blue_num", which does not loop).
#pragma once

#include "uis/common/NumberGold.h"

namespace vexar {

class NumberBlue : public NumberGold {
public:
    explicit NumberBlue(std::int32_t value = -1, std::string align = LEFT);

protected:
    std::shared_ptr<platform::MovieClip> getNumMc(std::size_t position) override;
};

} // namespace vexar
