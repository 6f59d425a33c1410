// The toasts of the money and player-data pushes: a currency's name directly followed by the
// signed difference ("Diamond+50", "Silver-500"), raised as a plain SHOW_ALERT.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class EventDispatcher;
}

namespace vexar {

class PushToast final {
public:
    PushToast() = delete;

    // "+" and the number for a gain, the number with its minus sign for a loss.
    static std::string text(std::string_view name, std::int64_t difference);
    // Raises the toast when the value changed; nothing otherwise.
    static void showDifference(platform::EventDispatcher& dispatcher, std::string_view name,
                               std::int32_t before, std::int32_t after);
};

} // namespace vexar
