/*
 * Turns a result code into text, logs it and sends it on as SHOW_ALERT in a pooled MessageVO. The
 * static textOf does the lookup alone, for callers that want the words without an alert.
 */
#include "commands/common/ErrorCodeCMD.h"

#include "common/MessageVO.h"
#include "configs/ErrorConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/vo/ErrorVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "tqfw/util/ObjectPool.h"

#include <string>

namespace vexar {

void ErrorCodeCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_errorConfig);
}

std::string ErrorCodeCMD::textOf(const ErrorConfig& errorConfig, std::int32_t code) {
    // Table texts are the game's own and may carry colour markup; the code is a number.
    const auto row = errorConfig.getErrorByID(code);
    return row ? row->text : GlobalString::generateString(GlobalString::UNKNOWN_ERROR, code);
}

void ErrorCodeCMD::execute(const std::int32_t& code) {
    const auto row = m_errorConfig->getErrorByID(code);
    // A row of another type ends here without log or alert, while a code with no row goes on and
    // gets the generic text.
    if (row && row->type != ErrorVO::TYPE_ALERT) {
        return;
    }
    const std::string text = textOf(*m_errorConfig, code);
    platform::logInfo(text);
    auto alert = ObjectPool::borrow<MessageVO>();
    alert->init(text);
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
}

} // namespace vexar
