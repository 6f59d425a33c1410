#include "commands/fight/FightPrelude.h"

#include "global/GlobalVar.h"
#include "platform/display/DisplayObject.h"
#include "platform/loader/LoaderGroup.h"
#include "platform/loader/LoaderQueue.h"

#include <algorithm>

namespace vexar {

void FightPrelude::closeCachedWindows(std::span<const std::string_view> extraKept) {
    for (auto& [name, window] : GlobalVar::g_Views) {
        const bool kept = std::ranges::find(BASE_KEPT_WINDOWS, name) != BASE_KEPT_WINDOWS.end() ||
                          std::ranges::find(extraKept, name) != extraKept.end();
        if (window && !kept) {
            // Taken out of the cache first: disposing may raise handlers that look at it.
            const auto disposed = std::move(window);
            window = nullptr;
            disposed->removeFromParent(true);
        }
    }
}

void FightPrelude::unloadGroups(platform::LoaderQueue& loaders, std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        if (const auto group = loaders.group(name)) {
            group->unload();
        }
    }
}

} // namespace vexar
