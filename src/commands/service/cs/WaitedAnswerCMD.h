// What an answer to a waited request does first: the wait window goes, and a result code other
// than 0 is raised as ERROR_CODE and ends the answer. Each answer command is its own class over
// this and says only what it does with a good answer (answered) and, where it does more than show
// the error, with a refused one (refused). The pair of WaitedRequestCMD. Each answer's .cpp
// includes WaitedAnswerCMDImpl.h beside its message's header.
#pragma once

#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/MessageCommand.h"

#include <cstdint>

namespace vexar {

// The field of an answer that carries the server's result code (0 is success).
enum class AnswerCode { NRET, ERET, NCODE, NENTERRET };

template <typename M, AnswerCode Code = AnswerCode::NRET> class WaitedAnswerCMD : public MessageCommand<M> {
public:
    void inject(platform::Injector& injector) final {
        m_dispatcher = &injector.dispatcher();
        injectRest(injector);
    }

    // Defined in WaitedAnswerCMDImpl.h, which the answer's own .cpp includes: only there is the
    // message's class complete.
    void execute(const M& answer) final;

protected:
    // What the command takes from the container beside the dispatcher.
    virtual void injectRest(platform::Injector&) {}
    // A good answer, the wait window already gone.
    virtual void answered(const M& answer) = 0;
    // A refused answer, once its error has been raised.
    virtual void refused(const M&) {}

    platform::EventDispatcher* m_dispatcher = nullptr;

private:
    static std::int32_t codeOf(const M& answer);
};

} // namespace vexar
