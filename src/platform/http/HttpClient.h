// HTTP requests for the one-threaded client: requests run over curl's multi interface. send()
// puts a request on its way at once; after that, transfers make progress only when the frame
// loop calls poll(). Every callback runs from poll() on the main thread, never from inside
// send(), also for a request sent from inside a callback. Time-outs are measured on the
// injected clock, so tests drive them by hand.
// Redirects are followed, except from https to plain http and, for a POST, to plain http at
// all: such a request fails as a security error and its form is never sent in the clear.
// Used by the loader queue and by the game's HTTP services.
#pragma once

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace platform {

class MonotonicClock;

using HttpRequestId = std::uint64_t;

struct HttpHandlers {
    std::function<void(const HttpResponse&)> onComplete;
    std::function<void(const HttpError&)> onFail;
    // Bytes received so far and the announced size (0 while unknown); reported from poll()
    // when they changed, and once more with the final count before onComplete.
    std::function<void(std::int64_t loaded, std::int64_t total)> onProgress;
};

class HttpClient {
public:
    explicit HttpClient(const MonotonicClock& clock);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a request; exactly one of onComplete and onFail follows from a later poll(),
    // unless the request is aborted first. Ids start at 1 and are never reused.
    HttpRequestId send(const HttpRequest& request, HttpHandlers handlers);

    // Drops a request that has not yet been delivered; none of its callbacks runs afterwards.
    // False when the id names no such request.
    bool abort(HttpRequestId id);
    void abortAll();

    // Moves every transfer on, then delivers progress, answers, failures and time-outs in the
    // order the requests were sent. A callback that throws is logged and the others still run.
    void poll();

    // Blocks until some transfer has data to move or maxMs pass; returns at once with no
    // request running or with an answer or failure waiting for poll(). For loops with nothing
    // else to do between frames, and for tests.
    void waitForActivity(int maxMs);

    bool isActive(HttpRequestId id) const;
    std::size_t activeCount() const;

private:
    struct Transfer;

    // Runs curl's transfers and marks those that ended.
    void moveTransfers();
    void deliver(Transfer& transfer);

    const MonotonicClock& m_clock;
    void* m_multi = nullptr;
    HttpRequestId m_nextId = 1;
    bool m_polling = false;
    std::map<HttpRequestId, std::shared_ptr<Transfer>> m_transfers;
};

} // namespace platform
