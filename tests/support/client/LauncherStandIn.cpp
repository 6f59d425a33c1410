/*
 * Records the loading-screen calls, with progress values kept apart from the notes.
 */
#include "support/client/LauncherStandIn.h"

namespace testsupport {

LauncherStandIn::LauncherStandIn() : m_platformExt(m_natives), m_iosKit(m_natives), m_tolqueExt(m_natives) {}

void LauncherStandIn::setLoadingState(std::int32_t state) {
    note("state " + std::to_string(state));
}

void LauncherStandIn::setLoadProgress(double value) {
    progress.push_back(value);
}

void LauncherStandIn::removeLoading() {
    note("removeLoading");
}

void LauncherStandIn::note(const std::string& entry) {
    notes.push_back(entry);
    // The entry is stored first, so a callback already finds it in the notes; without a callback
    // it is only stored.
    if (onNote) {
        onNote(entry);
    }
}

} // namespace testsupport
