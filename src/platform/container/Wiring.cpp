#include "platform/container/Wiring.h"

#include "platform/container/Container.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

// The handler runs only while its bean lives, and keeps it alive while it runs: a handler may
// well cause the last other holder of its bean to let go.
template <typename Handler>
auto whileAlive(std::weak_ptr<void> owner, Handler handler) {
    return [owner = std::move(owner), handler = std::move(handler)](const auto& argument) {
        if (auto alive = owner.lock()) {
            handler(argument);
        }
    };
}

} // namespace

void Wiring::on(const std::string& eventName, EventDispatcher::Listener handler) {
    auto guarded = whileAlive(m_owner, std::move(handler));
    m_handlers += m_container.m_dispatcher.addEventListener(eventName, guarded);
    m_handlers += m_container.m_root.addEventListener(eventName, guarded);
}

void Wiring::reportMissingData(const Event& event) {
    logError("event " + event.type + " arrived without the data its handler reads");
}

void Wiring::addViewHandler(ViewMoment moment, std::type_index viewClass, ViewHandler handler) {
    m_handlers += m_container.connectView(moment, viewClass, whileAlive(m_owner, std::move(handler)));
}

} // namespace platform
