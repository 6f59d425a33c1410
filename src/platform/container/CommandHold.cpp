/*
 * Parks a command in the container's waiting map under its own address and takes it out again. The
 * map is reached through a weak pointer, so once it is gone, holding does nothing and releasing
 * yields null.
 */
#include "platform/container/CommandHold.h"

#include <utility>

namespace platform {

void CommandHold::hold(std::shared_ptr<Command> command) {
    const auto waiting = m_waiting.lock();
    if (!waiting || !command) {
        return;
    }
    m_held = command.get();
    waiting->insert_or_assign(m_held, std::move(command));
}

std::shared_ptr<Command> CommandHold::release() {
    const auto waiting = m_waiting.lock();
    const Command* held = std::exchange(m_held, nullptr);
    if (!waiting || held == nullptr) {
        return nullptr;
    }
    const auto found = waiting->find(held);
    if (found == waiting->end()) {
        return nullptr;
    }
    // Moved out before the erase, so that removing the entry cannot destroy the command, which may
    // be the very object making this call.
    auto command = std::move(found->second);
    waiting->erase(found);
    return command;
}

bool CommandHold::holds() const {
    const auto waiting = m_waiting.lock();
    return waiting && m_held != nullptr && waiting->contains(m_held);
}

} // namespace platform
