// The gift-code window's mediator: a typed code goes to the game server as typed; closing or
// cancelling forgets and disposes the window, so the next opening starts with an empty input.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/task/ExchangeCodeWnd.h"

namespace vexar {

class ExchangeCodeMediator : public WndMediator<ExchangeCodeWnd> {
public:
    ExchangeCodeMediator();
};

} // namespace vexar
