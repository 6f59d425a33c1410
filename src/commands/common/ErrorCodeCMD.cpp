#include "commands/common/ErrorCodeCMD.h"

#include "common/MessageVO.h"
#include "configs/ErrorConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/vo/ErrorVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "tqfw/util/ObjectPool.h"

#include <optional>
#include <string>
#include <type_traits>

namespace vexar {

namespace {

template <typename T> std::optional<std::int32_t> codeAs(const std::any& data) {
    const T* value = std::any_cast<T>(&data);
    if (value == nullptr) {
        return std::nullopt;
    }
    if constexpr (std::is_floating_point_v<T>) {
        return platform::num::toInt32(static_cast<double>(*value));
    } else {
        // Modulo 2^32, as the game's int conversion wraps.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
    }
}

template <typename... Numbers> std::int32_t firstCodeOf(const std::any& data) {
    std::optional<std::int32_t> code;
    ((code = code ? code : codeAs<Numbers>(data)), ...);
    return code.value_or(0);
}

} // namespace

void ErrorCodeCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_errorConfig);
}

std::int32_t ErrorCodeCMD::codeOf(const std::any& data) {
    return firstCodeOf<std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, std::int16_t, std::uint16_t,
                       std::int8_t, std::uint8_t, double, float>(data);
}

void ErrorCodeCMD::execute(const platform::Event& event) {
    const std::int32_t code = codeOf(event.data);
    const auto row = m_errorConfig->getErrorByID(code);
    if (row && row->type != ErrorVO::TYPE_ALERT) {
        return;
    }
    // Table texts are the game's own and may carry colour markup; the code is a number.
    const std::string text =
        row ? row->text : GlobalString::generateString(GlobalString::UNKNOWN_ERROR, code);
    platform::logInfo(text);
    auto alert = ObjectPool::borrow<MessageVO>();
    alert->init(text);
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
}

} // namespace vexar
