#include "global/NewLoginHooks.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace vexar {

namespace {

// An added hook has no holder.
constexpr std::uint64_t NO_HOLDER = 0;

struct Hook {
    std::string owner;
    NewLoginHooks::Turn turn;
    std::function<void()> clear;
    std::uint64_t holder = NO_HOLDER;
    // Set when its holder goes, so that a run in progress skips it.
    bool gone = false;
};

using HookList = std::vector<std::shared_ptr<Hook>>;

HookList& hooks() {
    static HookList registered;
    return registered;
}

HookList::iterator findAdded(const std::string& owner) {
    auto& list = hooks();
    return std::find_if(list.begin(), list.end(), [&owner](const auto& hook) {
        return hook->holder == NO_HOLDER && hook->owner == owner;
    });
}

// After every hook of the same turn or an earlier one.
void insertInTurn(std::shared_ptr<Hook> hook) {
    auto& list = hooks();
    const auto later = std::find_if(list.begin(), list.end(),
                                    [turn = hook->turn](const auto& other) { return other->turn > turn; });
    list.insert(later, std::move(hook));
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

NewLoginHooks::Held::~Held() {
    auto& list = hooks();
    const auto found =
        std::find_if(list.begin(), list.end(), [this](const auto& hook) { return hook->holder == m_id; });
    if (found != list.end()) {
        (*found)->gone = true;
        list.erase(found);
    }
}

bool NewLoginHooks::add(const std::string& owner, std::function<void()> clear) {
    if (!clear) {
        platform::logError("new login: no hook given for " + owner);
        return true;
    }
    auto hook = std::make_shared<Hook>(Hook{owner, Turn::Received, std::move(clear)});
    const auto found = findAdded(owner);
    if (found != hooks().end()) {
        *found = std::move(hook);
    } else {
        insertInTurn(std::move(hook));
    }
    return true;
}

NewLoginHooks::Held NewLoginHooks::hold(Turn turn, const std::string& owner, std::function<void()> clear) {
    static std::uint64_t lastHolder = NO_HOLDER;
    const std::uint64_t holder = ++lastHolder;
    if (!clear) {
        platform::logError("new login: no hook given for " + owner);
        return Held(holder);
    }
    insertInTurn(std::make_shared<Hook>(Hook{owner, turn, std::move(clear), holder}));
    return Held(holder);
}

bool NewLoginHooks::remove(const std::string& owner) {
    const auto found = findAdded(owner);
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
    const HookList snapshot = hooks();
    for (const auto& hook : snapshot) {
        if (!hook->gone) {
            runLogged(*hook);
        }
    }
}

} // namespace vexar
