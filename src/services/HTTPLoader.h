// HTTP requests with form variables, one on the wire at a time, each with a time-out; the answers
// go to the success callback and the failures to the failure callback given at construction.
// A load asked for while one runs waits in a queue and turns the load into a batch: the queued
// requests go out one after another and the success callback then receives one list of the
// answers that arrived, in the order sent, while each failure has had its own failure callback.
// The account services and the gift-code window make their POST requests through it.
//
// Callbacks run from the HTTP client's poll() on the frame loop. When a single request ends, the
// load has ended before its callback runs, whichever callback it is, so a callback may start the
// next load (a retry after a failure, say) and that load goes out as a fresh single request.
#pragma once

#include "platform/http/HttpClient.h"
#include "platform/http/HttpRequest.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vexar {

class HTTPLoader {
public:
    static constexpr const char* ERROR_TIMEROUT = "timeout";
    static constexpr const char* ERROR_IO = "ioError";
    static constexpr const char* ERROR_SECURITY = "securityError";

    static constexpr std::uint32_t DEFAULT_TIMEOUT_MS = 5000;

    // Names and values, in the order they were given; a name appears once.
    using Variables = std::vector<platform::HttpRequest::Field>;

    enum class DataFormat {
        Text,
        Binary,
        // The answer read as URL-encoded variables ("a=1&b=two").
        Variables,
    };
    using ResultData = std::variant<std::string, std::vector<std::uint8_t>, Variables>;

    struct ResultRecord {
        // In a batch, a copy of the request's own variables; otherwise nothing.
        std::optional<Variables> returnData;
        ResultData resultData;
        std::string url;
    };
    struct ErrorRecord {
        std::optional<Variables> returnData;
        // ERROR_IO, ERROR_SECURITY or ERROR_TIMEROUT.
        std::string type;
        std::string message;
    };

    // A single request's record, or a batch's list.
    using Answer = std::variant<ResultRecord, std::vector<ResultRecord>>;
    using LoadDone = std::function<void(const Answer&)>;
    using LoadError = std::function<void(const ErrorRecord&)>;

    // The client must outlive this object.
    HTTPLoader(platform::HttpClient& http, LoadDone onLoadDone, LoadError onLoadError);
    ~HTTPLoader();
    HTTPLoader(const HTTPLoader&) = delete;
    HTTPLoader& operator=(const HTTPLoader&) = delete;

    // Sends the request, or queues it while a load is in progress. An empty URL throws
    // std::invalid_argument.
    void load(const std::string& url, std::optional<Variables> variables = std::nullopt);
    // Sends the URLs as a batch, each with the record at its position (none past the end of
    // variables); while a load is in progress they are queued. An empty list throws
    // std::invalid_argument.
    void load(const std::vector<std::string>& urls,
              const std::vector<std::optional<Variables>>& variables = {});

    // Goes with every request until the current load ends; a later value of a name replaces the
    // earlier one, and a request's own variable of that name wins over it.
    void addVariable(const std::string& name, const std::string& value);
    void addReturnVar(const std::string& name, const std::string& value) { addVariable(name, value); }

    // Stops the request on the wire without calling back, drops every variable and waiting URL
    // and both callbacks; later loads are refused with an error log.
    void destroy();

    // The URLs waiting to be sent.
    std::size_t requestNum() const { return m_urls.size(); }
    bool loading() const { return m_loading; }
    std::uint32_t timeout() const { return m_timeout; }
    void timeout(std::uint32_t milliseconds) { m_timeout = milliseconds; }
    platform::HttpMethod method() const { return m_method; }
    void method(platform::HttpMethod method) { m_method = method; }
    DataFormat dataFormat() const { return m_dataFormat; }
    void dataFormat(DataFormat format) { m_dataFormat = format; }
    // The last URL sent; it stays set after its answer, so a callback can tell which URL answered.
    const std::string& curUrl() const { return m_curUrl; }

private:
    struct Waiting {
        std::string url;
        std::optional<Variables> variables;
    };

    bool refusedAfterDestroy() const;
    void send(const std::string& url, const std::optional<Variables>& variables);
    void onComplete(const platform::HttpResponse& response);
    void onFail(const platform::HttpError& error);
    void goOn();
    void endLoad();
    ResultData resultOf(const platform::HttpResponse& response) const;
    // False when the callback destroyed or deleted this object. A callback that throws is logged.
    template <typename Callback, typename Argument>
    bool callBack(const Callback& member, const Argument& argument);

    platform::HttpClient& m_http;
    LoadDone m_funLoadDone;
    LoadError m_funLoadError;
    std::uint32_t m_timeout = DEFAULT_TIMEOUT_MS;
    platform::HttpMethod m_method = platform::HttpMethod::Get;
    DataFormat m_dataFormat = DataFormat::Text;
    bool m_loading = false;
    bool m_multi = false;
    bool m_destroyed = false;
    // The request on the wire, 0 while none.
    platform::HttpRequestId m_requestId = 0;
    Variables m_submitVar;
    std::optional<Variables> m_curReturnVar;
    std::string m_curUrl;
    std::deque<Waiting> m_urls;
    std::vector<ResultRecord> m_results;
    // Expires with this object, so code after a callback knows whether it still exists.
    std::shared_ptr<bool> m_lifetime = std::make_shared<bool>(true);
};

} // namespace vexar
