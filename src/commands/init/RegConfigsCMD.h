// The start-up step that adds the configuration tables, run once on INIT_CONFIGS. Each table
// reads its data from its loaders while it is added, and the list is ordered so that every
// table finds the tables it injects. rows() is generated from registry/tables.txt, where each
// feature marks the rows of its tables built when they land.
#pragma once

#include "commands/init/BeanListCMD.h"

#include <span>

namespace vexar {

class RegConfigsCMD : public BeanListCMD {
public:
    static std::span<const BeanRow> rows();

protected:
    std::span<const BeanRow> list() const override { return rows(); }
};

} // namespace vexar
