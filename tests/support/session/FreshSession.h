// The fresh session each test of the game starts with: GameSession put back as the process starts
// it, and every hook of NewLoginHooks run, the same list quitting to the zone list runs, so neither
// a value of the session nor a model's or a command's state of one test's login reaches the next.
#pragma once

#include "global/GameSession.h"
#include "global/NewLoginHooks.h"

namespace testsupport {

inline void startFreshSession() {
    vexar::GameSession::startFresh();
    vexar::NewLoginHooks::runAll();
}

} // namespace testsupport
