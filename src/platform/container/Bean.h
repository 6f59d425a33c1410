// The base of the objects the container holds and wires: configuration tables, models, services,
// mediators. A bean states what it needs in inject(), what it listens to in wire(), and finishes
// its set-up in postConstruct(); the container calls the three in that order when it adds it.
#pragma once

namespace platform {

class Injector;
class Wiring;

class Bean {
public:
    virtual ~Bean() = default;

    // Fill the fields from the beans present at the moment of the addition.
    virtual void inject(Injector&) {}
    // Listen for events and for the views this bean mediates.
    virtual void wire(Wiring&) {}
    // Called once, after inject() and wire().
    virtual void postConstruct() {}
};

} // namespace platform
