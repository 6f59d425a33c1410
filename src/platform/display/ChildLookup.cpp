/*
 * Resolves a dotted path one name at a time, with two overloads that call each other: one checks
 * that the object reached is a container, the other takes the next name off the path. Lookups stay
 * silent; misses are logged separately, once per window and path for the whole run.
 */
#include "platform/display/ChildLookup.h"

#include "platform/container/TypeName.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/log/Log.h"

#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace platform {
namespace {

// Whether the window and path are logged for the first time.
bool firstReport(std::string_view window, std::string_view path) {
    static std::mutex mutex;
    static std::set<std::pair<std::string, std::string>, std::less<>> reported;
    // The set is shared by all callers, so the check and the insertion happen under one lock.
    const std::lock_guard lock(mutex);
    return reported.emplace(std::string(window), std::string(path)).second;
}

} // namespace

std::shared_ptr<DisplayObject> childAtPath(const std::shared_ptr<DisplayObject>& root,
                                           std::string_view path) {
    if (!root || path.empty()) {
        return root;
    }
    const DisplayObjectContainer* container = root->asContainer();
    return container ? childAtPath(*container, path) : nullptr;
}

std::shared_ptr<DisplayObject> childAtPath(const DisplayObjectContainer& root, std::string_view path) {
    if (path.empty()) {
        return nullptr;
    }
    // For "reg.txtpwd" dot is 3: reg is looked up here and txtpwd below it. Without a dot, substr
    // takes the whole path.
    const std::size_t dot = path.find('.');
    const auto child = root.getChildByName(path.substr(0, dot));
    if (dot == std::string_view::npos) {
        return child;
    }
    // A trailing dot leaves an empty rest, so "reg." gives reg itself.
    return child ? childAtPath(child, path.substr(dot + 1)) : nullptr;
}

void reportMissingChild(std::string_view window, const DisplayObject& root, std::string_view path,
                        const std::type_info& wanted, const DisplayObject* found) {
    if (!firstReport(window, path)) {
        return;
    }
    std::string line = std::string(window) + ": not found: " + std::string(path) + " in " + root.name();
    if (found) {
        line += " as a " + readableTypeName(wanted) + " (it is a " + readableTypeName(typeid(*found)) + ")";
    }
    logWarning(line);
}

} // namespace platform
