/*
 * Runs HTTP requests on one curl multi handle, each as a Transfer kept in a map by id. send() sets
 * a transfer up and starts it, moveTransfers() lets curl work and marks what ended through
 * finish(), and poll() applies the deadlines and has deliver() run the callbacks. A failure is
 * first recorded on its transfer, even one found in send(), so it leaves by the same path as an
 * answer. Destroying a Transfer detaches it from curl and frees its handles.
 */
#include "platform/http/HttpClient.h"

#include "platform/log/Log.h"
#include "platform/log/UncaughtError.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr long kMaxRedirects = 5;

// curl's global set-up belongs to the process, so several clients share this one call.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The prefix must be in lower case, since only the text is folded: "Location:" matches the prefix
// "location:", but a prefix with a capital would match nothing.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char given) {
               return wanted == std::tolower(static_cast<unsigned char>(given));
           });
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    // Text of blanks alone gives an empty view. For " /a\r\n" first is 1 and last is 2, so the
    // length is 2 - 1 + 1 = 2.
    return first == std::string_view::npos ? std::string_view() : text.substr(first, last - first + 1);
}

CURLM* multiOf(void* handle) {
    return static_cast<CURLM*>(handle);
}

bool isSecurityFailure(CURLcode code) {
    switch (code) {
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
        return true;
    default:
        return false;
    }
}

template <typename Callback, typename... Args>
void invokeGuarded(const Callback& callback, const std::string& url, const Args&... args) {
    // Handlers are optional, and calling an empty std::function would throw.
    if (callback) {
        runGuarded("HTTP callback for " + url, [&] { callback(args...); });
    }
}

} // namespace

// One request with all that curl reads and writes for it. curl holds raw pointers to this object
// and its error buffer, so it must stay at one address and be detached before it goes; that is why
// it cannot be copied.
struct HttpClient::Transfer {
    HttpRequestId id = 0;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // True only while easy is in the multi handle, which lets detach() be called more than once.
    bool attached = false;
    std::string url;
    HttpHandlers handlers;
    std::vector<std::uint8_t> body;
    // Negative means no deadline; poll() skips the check then.
    std::int64_t deadlineMs = -1;
    std::int64_t timeoutMs = 0;
    std::int64_t reportedLoaded = 0;
    std::int64_t reportedTotal = 0;
    bool done = false;
    bool failed = false;
    HttpError error;
    int status = 0;
    bool sendsForm = false;
    // Set by header() because curl itself reports only a write error; finish() looks at it first
    // to give the real reason.
    bool redirectRefused = false;
    char errorText[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // The order matters: the easy handle leaves the multi handle before it is cleaned up, and the
    // header list must last as long as the handle that uses it.
    ~Transfer() {
        detach();
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
        curl_slist_free_all(headers);
    }

    void detach() {
        if (attached) {
            curl_multi_remove_handle(multi, easy);
            attached = false;
        }
    }

    // Each header line of every answer on the way, redirects included. A redirect from https to
    // plain http, or one that would take a form (which may carry a token or a password digest)
    // to plain http, ends the transfer here: curl then stops with a write error.
    static std::size_t header(char* data, std::size_t size, std::size_t count, void* self) {
        auto* transfer = static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        const std::string_view line(data, bytes);
        constexpr std::string_view locationField = "location:";
        if (startsWithIgnoringCase(line, locationField) &&
            transfer->refusesRedirectTo(trimmed(line.substr(locationField.size())))) {
            transfer->redirectRefused = true;
            // A count that differs from the bytes offered is how a curl callback asks for a stop.
            // The line holds at least the field name here, so 0 always differs.
            return 0;
        }
        return bytes;
    }

    bool refusesRedirectTo(std::string_view location) const {
        long code = 0;
        // Other answers may carry a Location too: a 201 gives 201 / 100 = 2 and is let through, as
        // curl does not follow it.
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        // A location without a scheme keeps the scheme of the answer it came with.
        if (code / 100 != 3 || !startsWithIgnoringCase(location, "http:")) {
            return false;
        }
        const char* current = nullptr;
        curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &current);
        // The effective URL is that of the hop which sent this answer, so a chain that reaches
        // https later is checked as well.
        return sendsForm || (current != nullptr && startsWithIgnoringCase(current, "https:"));
    }

    // Only records the failure; deliver() reports it. The error copies status as it is now, so
    // callers set status first.
    void fail(HttpErrorKind kind, std::string message) {
        done = true;
        failed = true;
        error = HttpError{kind, url, status, std::move(message)};
    }

    void finish(CURLcode result) {
        detach();
        long code = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        status = static_cast<int>(code);
        if (redirectRefused) {
            status = 0;
            fail(HttpErrorKind::Security, "a redirect to plain http was refused");
        } else if (result != CURLE_OK) {
            // The connection may break after a 200 header came in. That is no complete answer, so
            // the code is dropped.
            status = 0;
            // curl does not fill the buffer for every error; the general text for the code stands
            // in then.
            const std::string detail = errorText[0] != '\0' ? errorText : curl_easy_strerror(result);
            const HttpErrorKind kind = result == CURLE_OPERATION_TIMEDOUT ? HttpErrorKind::Timeout
                                       : isSecurityFailure(result)        ? HttpErrorKind::Security
                                                                          : HttpErrorKind::Io;
            fail(kind, detail);
        } else if (status < 200 || status > 299) {
            // The status is kept here, so onFail can tell a 404 from a 500.
            fail(HttpErrorKind::Io, "HTTP status " + std::to_string(status));
        } else {
            done = true;
        }
    }

    // Used when the client's own clock passes the deadline. Detaching stops curl's work on the
    // request, so no result arrives for it later.
    void timeOut() {
        detach();
        status = 0;
        fail(HttpErrorKind::Timeout, "no answer within " + std::to_string(timeoutMs) + " ms");
    }

    std::int64_t announcedTotal() const {
        curl_off_t length = -1;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // curl gives -1 for an unknown length; callers see 0 instead.
        return length > 0 ? static_cast<std::int64_t>(length) : 0;
    }

    // True when the numbers are to be reported: while running when they changed, and always
    // once an answer is complete. Takes them as reported.
    bool takeProgress(std::int64_t& loaded, std::int64_t& total) {
        loaded = static_cast<std::int64_t>(body.size());
        const bool answered = done && !failed;
        // A complete answer counts as its own total. With 300 bytes and no announced length, the
        // report goes from (300, 0) while running to (300, 300) at the end.
        total = answered ? loaded : announcedTotal();
        if (!answered && loaded == reportedLoaded && total == reportedTotal) {
            return false;
        }
        reportedLoaded = loaded;
        reportedTotal = total;
        return true;
    }

    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* self) {
        auto* transfer = static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        // curl hands over the body in pieces, so each is appended.
        transfer->body.insert(transfer->body.end(), data, data + bytes);
        return bytes;
    }
};

HttpClient::HttpClient(const MonotonicClock& clock) : m_clock(clock) {
    initialiseCurlOnce();
    m_multi = curl_multi_init();
    if (m_multi == nullptr) {
        logError("HTTP: the transfer engine could not be started; every request will fail");
    }
}

HttpClient::~HttpClient() {
    // Transfers go first, because each removes itself from the multi handle, which must still
    // exist.
    m_transfers.clear();
    if (m_multi != nullptr) {
        curl_multi_cleanup(multiOf(m_multi));
    }
}

HttpRequestId HttpClient::send(const HttpRequest& request, HttpHandlers handlers) {
    auto transfer = std::make_shared<Transfer>();
    transfer->id = m_nextId++;
    transfer->multi = multiOf(m_multi);
    transfer->url = request.url;
    transfer->handlers = std::move(handlers);
    transfer->timeoutMs = request.timeoutMs;
    if (request.timeoutMs > 0) {
        transfer->deadlineMs = m_clock.nowMs() + request.timeoutMs;
    }
    // Entered before curl is set up, so that the early returns below leave a failed transfer for
    // poll() to deliver.
    m_transfers.emplace(transfer->id, transfer);

    transfer->easy = m_multi != nullptr ? curl_easy_init() : nullptr;
    CURL* easy = transfer->easy;
    if (easy == nullptr) {
        // Reported from the next poll() like every other failure.
        transfer->fail(HttpErrorKind::Io, "the request could not be prepared");
        return transfer->id;
    }
    const std::string target = request.targetUrl();
    // curl copies this string, so the local may end with the call.
    curl_easy_setopt(easy, CURLOPT_URL, target.c_str());
    // Leads moveTransfers() from a finished easy handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::header);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    if (request.method == HttpMethod::Post) {
        transfer->sendsForm = true;
        const std::string body = request.encodedForm();
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The size must be set before COPYPOSTFIELDS, which uses it to know how much to copy.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    }
    if (request.bypassCache) {
        transfer->headers = curl_slist_append(transfer->headers, "Cache-Control: no-cache");
        transfer->headers = curl_slist_append(transfer->headers, "Pragma: no-cache");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    }
    if (curl_multi_add_handle(multiOf(m_multi), easy) != CURLM_OK) {
        transfer->fail(HttpErrorKind::Io, "the request could not be started");
        return transfer->id;
    }
    // Set only after the add worked, so detach() never removes a handle that was not added.
    transfer->attached = true;
    // On its way at once, also when sent from a callback: its answer is delivered by a later poll().
    moveTransfers();
    return transfer->id;
}

bool HttpClient::abort(HttpRequestId id) {
    return m_transfers.erase(id) > 0;
}

void HttpClient::abortAll() {
    m_transfers.clear();
}

void HttpClient::poll() {
    if (m_polling) {
        logWarning("HTTP: poll() called from inside an HTTP callback; ignored");
        return;
    }
    m_polling = true;
    // Clears the flag on every way out, an exception included; otherwise each later poll() would
    // be ignored.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_polling};

    if (m_multi != nullptr && !m_transfers.empty()) {
        moveTransfers();
    }

    // Read after curl has moved, so an answer that came in during this call wins over its
    // deadline.
    const std::int64_t now = m_clock.nowMs();
    // Callbacks may send or abort, so the loop runs over a copy of the ids. Ids only grow and the
    // map is sorted, which gives the order of sending; a request sent by a callback waits for the
    // next poll().
    std::vector<HttpRequestId> ids;
    ids.reserve(m_transfers.size());
    for (const auto& entry : m_transfers) {
        ids.push_back(entry.first);
    }
    for (const HttpRequestId id : ids) {
        const auto found = m_transfers.find(id);
        if (found == m_transfers.end()) {
            continue; // aborted by an earlier callback
        }
        // This copy keeps the transfer alive while its callbacks run, even after deliver() or an
        // abort has erased it from the map.
        const std::shared_ptr<Transfer> transfer = found->second;
        if (!transfer->done && transfer->deadlineMs >= 0 && now >= transfer->deadlineMs) {
            transfer->timeOut();
        }
        deliver(*transfer);
    }
}

// A transfer that ends here is marked done at once, so that waitForActivity() does not wait on
// the network for an answer that is already in.
void HttpClient::moveTransfers() {
    // Callers make sure that the multi handle exists.
    int running = 0;
    curl_multi_perform(multiOf(m_multi), &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multiOf(m_multi), &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        char* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        if (owner != nullptr) {
            // The result is passed by value, because finish() detaches the handle and the message
            // is no longer valid after that.
            reinterpret_cast<Transfer*>(owner)->finish(message->data.result);
        }
    }
}

void HttpClient::deliver(Transfer& transfer) {
    std::int64_t loaded = 0;
    std::int64_t total = 0;
    // Progress must come before the body is moved out below, since its size is the count reported.
    if (!transfer.failed && transfer.takeProgress(loaded, total)) {
        invokeGuarded(transfer.handlers.onProgress, transfer.url, loaded, total);
    }
    // onProgress may have aborted this very request; it is then out of the map, and no final
    // callback may run.
    if (!transfer.done || !isActive(transfer.id)) {
        return;
    }
    // Take the request out before its callback runs, so the callback sees a settled client.
    m_transfers.erase(transfer.id);
    if (transfer.failed) {
        invokeGuarded(transfer.handlers.onFail, transfer.url, transfer.error);
        return;
    }
    const HttpResponse response{transfer.url, transfer.status, std::move(transfer.body)};
    invokeGuarded(transfer.handlers.onComplete, transfer.url, response);
}

void HttpClient::waitForActivity(int maxMs) {
    // An ended transfer is no longer with curl, so waiting could last the full maxMs although a
    // callback is due, for example after a failure in send().
    const bool awaitsDelivery = std::any_of(m_transfers.begin(), m_transfers.end(),
                                            [](const auto& entry) { return entry.second->done; });
    if (m_multi == nullptr || m_transfers.empty() || awaitsDelivery) {
        return;
    }
    curl_multi_poll(multiOf(m_multi), nullptr, 0, maxMs, nullptr);
}

bool HttpClient::isActive(HttpRequestId id) const {
    return m_transfers.contains(id);
}

// Requests that have ended but are not yet delivered count too.
std::size_t HttpClient::activeCount() const {
    return m_transfers.size();
}

} // namespace platform
