/*
 * Keeps one process-wide list of named clear functions, which add, remove and runAll reach through
 * hooks(). runAll sends each entry through runLogged, which stops exceptions from leaving the
 * loop.
 */
#include "commands/common/NewLoginHooks.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace vexar {

namespace {

struct Hook {
    std::string owner;
    std::function<void()> clear;
};

// Built on first use, so add may be called from another file's static initialiser whatever the
// order of initialisation.
std::vector<Hook>& hooks() {
    static std::vector<Hook> registered;
    return registered;
}

std::vector<Hook>::iterator findHook(const std::string& owner) {
    auto& list = hooks();
    return std::find_if(list.begin(), list.end(), [&owner](const Hook& hook) { return hook.owner == owner; });
}

void runLogged(const Hook& hook) {
    try {
        hook.clear();
    } catch (const std::exception& error) {
        platform::logError("new login: clearing " + hook.owner + " threw: " + error.what());
    } catch (...) {
        platform::logError("new login: clearing " + hook.owner + " threw an unknown exception");
    }
}

} // namespace

bool NewLoginHooks::add(const std::string& owner, std::function<void()> clear) {
    // An empty function would throw when called, so it is not filed; an earlier hook of the owner
    // stays.
    if (!clear) {
        platform::logError("new login: no hook given for " + owner);
        return true;
    }
    const auto found = findHook(owner);
    if (found != hooks().end()) {
        // Replaced in place, so the owner keeps its turn: after A and B, adding A again still runs
        // A first.
        found->clear = std::move(clear);
    } else {
        hooks().push_back({owner, std::move(clear)});
    }
    return true;
}

bool NewLoginHooks::remove(const std::string& owner) {
    const auto found = findHook(owner);
    if (found == hooks().end()) {
        return false;
    }
    hooks().erase(found);
    return true;
}

std::size_t NewLoginHooks::count() {
    return hooks().size();
}

void NewLoginHooks::runAll() {
    // The copy keeps the loop valid when a hook changes the list.
    const std::vector<Hook> snapshot = hooks();
    for (const Hook& hook : snapshot) {
        runLogged(hook);
    }
}

} // namespace vexar
