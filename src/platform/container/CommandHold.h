// Keeps a command alive after its run while it waits for something (a load, a reply). The
// container it ran in holds the command until the command lets go, or until the container goes
// away with the client, which takes every command still waiting with it. A command gets its hold
// from Injector::commandHold() and keeps it as a member.
#pragma once

#include <memory>
#include <unordered_map>

namespace platform {

class Command;

namespace detail {
using WaitingCommands = std::unordered_map<const Command*, std::shared_ptr<Command>>;
}

class CommandHold {
public:
    CommandHold() = default;
    explicit CommandHold(std::weak_ptr<detail::WaitingCommands> waiting) : m_waiting(std::move(waiting)) {}

    // The container holds the command from now on; nothing when the container is gone.
    void hold(std::shared_ptr<Command> command);
    // Lets go of the held command and hands it back, so that it lives on until the caller's
    // scope ends; null when nothing was held.
    std::shared_ptr<Command> release();
    bool holds() const;

private:
    std::weak_ptr<detail::WaitingCommands> m_waiting;
    const Command* m_held = nullptr;
};

} // namespace platform
