/*
 * Derives the cache keys from class names and clears the window cache selectively.
 */
#include "views/WindowOpener.h"

#include "platform/container/TypeName.h"
#include "platform/display/DisplayObject.h"

#include <vector>

namespace vexar {

std::string windowCacheKey(std::type_index windowClass) {
    std::string name = platform::readableTypeName(windowClass);
    // The last scope mark counts, so nested namespaces drop too: a::b::BindWnd gives BindWnd.
    // Classes of equal short name share one cache entry.
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void disposeCachedWindows(const std::function<bool(const std::string&)>& kept) {
    std::vector<std::string> keys;
    keys.reserve(GlobalVar::g_Views.size());
    for (const auto& entry : GlobalVar::g_Views) {
        keys.push_back(entry.first);
    }
    for (const std::string& key : keys) {
        // Looked up afresh, since an earlier disposal may have erased this entry; kept is asked
        // only about entries that still hold a window.
        const auto found = GlobalVar::g_Views.find(key);
        if (found == GlobalVar::g_Views.end() || !found->second || kept(key)) {
            continue;
        }
        // Taken out of the cache first: disposing may raise handlers that look at it.
        const auto disposed = std::move(found->second);
        found->second = nullptr;
        disposed->removeFromParent(true);
    }
}

} // namespace vexar
