// One extra attribute of a piece of equipment (and the attribute of a fate): its kind and value.
#pragma once

#include "models/vo/ExAttrBaseVO.h"

#include <cstdint>

namespace vexar {

class ExAttrVO : public ExAttrBaseVO {
public:
    explicit ExAttrVO(const ExAttrBaseVO* kind = nullptr);

    // Copies the kind's fields; nothing when no kind is given.
    void clone(const ExAttrBaseVO* kind);

    std::int32_t param = 0;
};

} // namespace vexar
