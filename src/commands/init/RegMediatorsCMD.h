// The start-up step that adds the mediators, run once on INIT_MEDIATOR, after everything they
// inject. The registration order is the order in which mediators that handle the same event
// hear it. rows() and registerViews() are generated from registry/mediators.txt, where each
// feature marks its mediator built, with the view group of its window, when it lands.
#pragma once

#include "commands/init/BeanListCMD.h"

#include <span>

namespace platform {
class ViewGroups;
}

namespace vexar {

class RegMediatorsCMD : public BeanListCMD {
public:
    static std::span<const BeanRow> rows();
    // Registers the window of each built mediator in its view group, so that the container
    // announces it to its mediator.
    static void registerViews(platform::ViewGroups& groups);

protected:
    std::span<const BeanRow> list() const override { return rows(); }
};

} // namespace vexar
