// The base of the views that are not windows (the fight's unit and effect layers): a container
// of the display tree with named signals that carry one value. Disposing it cuts every listener
// before the container releases its children, so nothing hears from a view that is gone.
#pragma once

#include "platform/display/Sprite.h"
#include "tqfw/signal/SignalDispatcher.h"

namespace vexar {

class BaseView : public platform::Sprite, public SignalDispatcher {
public:
    BaseView() = default;

    void dispose() override;
};

} // namespace vexar
