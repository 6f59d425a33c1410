// Guards callbacks that outlive the call that handed them out (HTTP answers, alerts, delayed
// calls): a guarded callback does nothing once its owner, which holds the Lifetime, is gone.
#pragma once

#include <memory>
#include <utility>

namespace vexar {

class Lifetime {
public:
    template <typename Callback> auto guard(Callback callback) const {
        return [alive = std::weak_ptr<const char>(m_token), callback = std::move(callback)](auto&&... args) {
            if (alive.lock()) {
                callback(std::forward<decltype(args)>(args)...);
            }
        };
    }

    // Expires with the owner: asked after a call that may have ended it.
    std::weak_ptr<const char> watch() const { return m_token; }

private:
    std::shared_ptr<const char> m_token = std::make_shared<const char>('\0');
};

} // namespace vexar
