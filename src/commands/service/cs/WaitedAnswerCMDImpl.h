// The run of a waited answer, for the .cpp of each answer command (after its message's header):
// the message's class has to be complete to read its result code, and the command headers only
// name it.
#pragma once

#include "commands/service/cs/WaitedAnswerCMD.h"
#include "enums/EnumEventType.h"

namespace vexar {

template <typename M, AnswerCode Code> void WaitedAnswerCMD<M, Code>::execute(const M& answer) {
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    if (const std::int32_t code = codeOf(answer); code != 0) {
        m_dispatcher->dispatch(EnumEventType::ERROR_CODE, code);
        refused(answer);
        return;
    }
    answered(answer);
}

template <typename M, AnswerCode Code> std::int32_t WaitedAnswerCMD<M, Code>::codeOf(const M& answer) {
    if constexpr (Code == AnswerCode::ERET) {
        return answer.eret();
    } else if constexpr (Code == AnswerCode::NCODE) {
        return answer.ncode();
    } else if constexpr (Code == AnswerCode::NENTERRET) {
        return answer.nenterret();
    } else {
        return answer.nret();
    }
}

} // namespace vexar
