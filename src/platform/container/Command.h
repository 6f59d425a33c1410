// The base of the commands the container runs for bound events. Each event gets a fresh
// instance: injected, executed once, then dropped, so a command keeps nothing between runs. A
// command that has to wait for something (a load, a reply) has the container hold it
// (Injector::commandHold), never a shared pointer to itself, so that a client that goes away
// takes its waiting commands with it.
#pragma once

#include "platform/events/Event.h"

namespace platform {

class Injector;

class Command {
public:
    virtual ~Command() = default;

    virtual void inject(Injector&) {}
    virtual void execute(const Event& event) = 0;
};

} // namespace platform
