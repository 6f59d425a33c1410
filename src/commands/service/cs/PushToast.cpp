/*
 * Builds and raises the toast for a changed amount.
 */
#include "commands/service/cs/PushToast.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

std::string PushToast::text(std::string_view name, std::int64_t difference) {
    // to_string() brings the minus sign itself, so only gains need one added; 0 would read as a
    // bare "0".
    return std::string(name) + (difference > 0 ? "+" : "") + std::to_string(difference);
}

void PushToast::showDifference(platform::EventDispatcher& dispatcher, std::string_view name,
                               std::int32_t before, std::int32_t after) {
    if (before == after) {
        return;
    }
    auto message = ObjectPool::borrow<MessageVO>();
    // Widened first: from -1 to 2147483647 is 2147483648, too large for 32 bits.
    message->init(text(name, std::int64_t{after} - before));
    dispatcher.dispatch(EnumEventType::SHOW_ALERT, message);
}

} // namespace vexar
