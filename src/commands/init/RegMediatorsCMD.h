// The start-up step that adds the mediators, run once on INIT_MEDIATOR, after everything they
// inject. The registration order is the order in which mediators that handle the same event
// hear it. rows() is generated from registry/mediators.txt, where each feature marks its
// mediators built, and registers its window classes in their view groups, when it lands.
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
