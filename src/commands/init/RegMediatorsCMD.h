// The start-up step that adds the mediators, run once on INIT_MEDIATOR, after everything they
// inject. The registration order is the order in which mediators that handle the same event
// hear it. The list is data (rows()); each feature adds the rows of its mediators in their
// place, and registers its window classes in their view groups, when it lands.
#pragma once

#include "commands/init/BeanListCMD.h"

#include <span>

namespace vexar {

class RegMediatorsCMD : public BeanListCMD {
public:
    static std::span<const BeanRow> rows();

protected:
    std::span<const BeanRow> list() const override { return rows(); }
};

} // namespace vexar
