/*
 * Disposes cached windows through a predicate that answers true for a name to keep, and unloads
 * loader groups by name.
 */
#include "commands/fight/FightPrelude.h"

#include "platform/loader/LoaderGroup.h"
#include "platform/loader/LoaderQueue.h"
#include "views/WindowOpener.h"

#include <algorithm>

namespace vexar {

namespace {

// Compares whole names, case included; an empty list keeps nothing.
bool listed(std::span<const std::string_view> names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace

void FightPrelude::closeCachedWindows(std::span<const std::string_view> extraKept) {
    disposeCachedWindows(
        [extraKept](const std::string& name) { return listed(BASE_KEPT_WINDOWS, name) || listed(extraKept, name); });
}

void FightPrelude::closeCachedWindowsExcept(std::span<const std::string_view> kept) {
    // The base list does not count here: even WaitWnd is disposed unless the caller names it.
    disposeCachedWindows([kept](const std::string& name) { return listed(kept, name); });
}

void FightPrelude::unloadGroups(platform::LoaderQueue& loaders, std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        // A name without a group gives null and is skipped, so callers may pass names that this
        // queue lacks.
        if (const auto group = loaders.group(name)) {
            group->unload();
        }
    }
}

} // namespace vexar
