#include "commands/fight/FightPrelude.h"

#include "global/GlobalVar.h"
#include "platform/display/DisplayObject.h"
#include "platform/loader/LoaderGroup.h"
#include "platform/loader/LoaderQueue.h"

#include <algorithm>

namespace vexar {

namespace {

bool listed(std::span<const std::string_view> names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

template <typename Kept> void disposeCachedWindowsBut(Kept kept) {
    for (auto& [name, window] : GlobalVar::g_Views) {
        if (window && !kept(name)) {
            // Taken out of the cache first: disposing may raise handlers that look at it.
            const auto disposed = std::move(window);
            window = nullptr;
            disposed->removeFromParent(true);
        }
    }
}

} // namespace

void FightPrelude::closeCachedWindows(std::span<const std::string_view> extraKept) {
    disposeCachedWindowsBut(
        [extraKept](const std::string& name) { return listed(BASE_KEPT_WINDOWS, name) || listed(extraKept, name); });
}

void FightPrelude::closeCachedWindowsExcept(std::span<const std::string_view> kept) {
    disposeCachedWindowsBut([kept](const std::string& name) { return listed(kept, name); });
}

void FightPrelude::unloadGroups(platform::LoaderQueue& loaders, std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        if (const auto group = loaders.group(name)) {
            group->unload();
        }
    }
}

} // namespace vexar
