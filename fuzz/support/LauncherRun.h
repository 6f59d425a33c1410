// Starts the launcher again and again in one process, one input a start, against the loopback
// content server of the launcher's tests (launchertest::LauncherHarness): the version file, the
// resource lists and the files are what the target serves and packages. Every start finds the
// storage folder as the target left it (empty unless the target wrote into it) and no stored
// resource version, so one input's start does not depend on the ones before.
#pragma once

#include "LauncherHarness.h"

#include <functional>

namespace vexarfuzz {

class LauncherRun {
public:
    // A resource version of the server one day after the packaged one (LauncherHarness::APP_VERSION).
    static constexpr const char* LATER_VERSION = "2016061401";

    LauncherRun();

    launchertest::LauncherHarness& harness() { return m_harness; }

    // Forgets the last start; then prepare() serves and writes what this start meets, and the
    // launcher runs until its update has ended, an alert waits for the player, or nothing has
    // moved for a while.
    void start(const std::function<void(launchertest::LauncherHarness&)>& prepare);

private:
    bool settled(std::size_t alertsBefore, int& quietFrames) const;

    launchertest::LauncherHarness m_harness;
};

} // namespace vexarfuzz
