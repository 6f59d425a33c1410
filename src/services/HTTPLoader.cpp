/*
 * Sends HTTP form requests one after another and hands their outcome to two callbacks. A load is
 * either sent at once or queued; send puts one request on the wire, and its end arrives in
 * onComplete or onFail. Outside a batch these end the load and call back; in a batch (m_multi)
 * they continue with goOn, which sends the next waiting URL or delivers the collected results.
 * State is reset before the closing callback, because that callback may start a new load or
 * destroy the loader.
 */
#include "services/HTTPLoader.h"

#include "platform/http/HttpResponse.h"
#include "platform/log/Log.h"
#include "platform/log/UncaughtError.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace vexar {

namespace {

// A name already present keeps its place in the list and takes the new value; a new name goes to
// the end.
void setVariable(HTTPLoader::Variables& variables, const std::string& name, const std::string& value) {
    const auto found = std::find_if(variables.begin(), variables.end(),
                                    [&name](const auto& variable) { return variable.first == name; });
    if (found != variables.end()) {
        found->second = value;
    } else {
        variables.emplace_back(name, value);
    }
}

// Gives -1 for anything but a hexadecimal digit. Two digits make at most 15 * 16 + 15 = 255, so a
// pair fits one byte.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// "+" is a blank and "%41" the byte 0x41; a "%" without two hexadecimal digits stays as it is.
std::string decodeComponent(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
            continue;
        }
        // Both digits must lie inside the text: in "ab%4" the "%" is at 2, and 2 + 2 is not below
        // the size 4, so it is copied as it stands.
        if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
            continue;
        }
        out += c;
    }
    return out;
}

// "a=1&b=two" as variables; a piece without "=" is a name with an empty value, and empty pieces
// are skipped.
HTTPLoader::Variables decodeVariables(std::string_view text) {
    HTTPLoader::Variables variables;
    while (!text.empty()) {
        const std::size_t end = text.find('&');
        const std::string_view piece = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (piece.empty()) {
            continue;
        }
        // Split at the first "=" and before decoding, so "a=b=c" gives a the value "b=c", and an
        // encoded "%26" or "%3D" stays part of its piece.
        const std::size_t equals = piece.find('=');
        const std::string name = decodeComponent(piece.substr(0, equals));
        const std::string value =
            equals == std::string_view::npos ? std::string() : decodeComponent(piece.substr(equals + 1));
        setVariable(variables, name, value);
    }
    return variables;
}

std::string_view errorType(platform::HttpErrorKind kind) {
    switch (kind) {
    case platform::HttpErrorKind::Security:
        return HTTPLoader::ERROR_SECURITY;
    case platform::HttpErrorKind::Timeout:
        return HTTPLoader::ERROR_TIMEROUT;
    case platform::HttpErrorKind::Io:
        break;
    }
    return HTTPLoader::ERROR_IO;
}

std::string errorMessage(const std::string& url, const platform::HttpError& error) {
    if (error.kind == platform::HttpErrorKind::Timeout) {
        return "载入【" + url + "】超时！";
    }
    return "载入【" + url + "】失败，错误信息：" + error.message;
}

} // namespace

HTTPLoader::HTTPLoader(platform::HttpClient& http, LoadDone onLoadDone, LoadError onLoadError)
    : m_http(http), m_funLoadDone(std::move(onLoadDone)), m_funLoadError(std::move(onLoadError)) {}

// The handlers given to the client capture this, so a request still running must not outlive the
// object.
HTTPLoader::~HTTPLoader() {
    if (m_requestId != 0) {
        m_http.abort(m_requestId);
    }
}

template <typename Callback, typename Argument>
bool HTTPLoader::callBack(const Callback& member, const Argument& argument) {
    // Called through a copy: the callback may destroy this object, and with it the member.
    const Callback callback = member;
    const std::weak_ptr<bool> alive = m_lifetime;
    const std::string url = m_curUrl;
    if (callback) {
        platform::runGuarded("HTTPLoader: the callback for " + url, [&] { callback(argument); });
    }
    // The order matters: once the callback has deleted the object, m_destroyed can no longer be
    // read, and the expired pointer ends the test before it.
    return !alive.expired() && !m_destroyed;
}

void HTTPLoader::load(const std::string& url, std::optional<Variables> variables) {
    if (url.empty()) {
        throw std::invalid_argument("必须提供URL参数!");
    }
    if (refusedAfterDestroy()) {
        return;
    }
    if (m_loading) {
        m_urls.push_back({url, std::move(variables)});
        // Also changes how the request already on the wire ends: its answer is collected instead
        // of being delivered alone.
        m_multi = true;
        return;
    }
    m_multi = false;
    m_results.clear();
    send(url, variables);
}

void HTTPLoader::load(const std::vector<std::string>& urls,
                      const std::vector<std::optional<Variables>>& variables) {
    if (urls.empty()) {
        throw std::invalid_argument("提供的URL数组元素数量为0!");
    }
    if (refusedAfterDestroy()) {
        return;
    }
    const bool startsNow = !m_loading;
    if (startsNow) {
        m_results.clear();
    }
    for (std::size_t i = 0; i < urls.size(); ++i) {
        m_urls.push_back({urls[i], i < variables.size() ? variables[i] : std::nullopt});
    }
    // Set before send, which reads it to decide whether the record keeps the request's variables.
    m_multi = true;
    if (startsNow) {
        // Moved out first, because pop_front destroys the element that send would otherwise refer
        // to.
        const Waiting first = std::move(m_urls.front());
        m_urls.pop_front();
        send(first.url, first.variables);
    }
}

void HTTPLoader::addVariable(const std::string& name, const std::string& value) {
    setVariable(m_submitVar, name, value);
}

void HTTPLoader::destroy() {
    if (m_requestId != 0) {
        m_http.abort(m_requestId);
        // Keeps the destructor from aborting the same request again.
        m_requestId = 0;
    }
    m_submitVar.clear();
    m_curReturnVar.reset();
    m_urls.clear();
    m_results.clear();
    m_funLoadDone = nullptr;
    m_funLoadError = nullptr;
    m_loading = false;
    m_destroyed = true;
}

bool HTTPLoader::refusedAfterDestroy() const {
    if (m_destroyed) {
        platform::logError("HTTPLoader: load after destroy; nothing is sent");
    }
    return m_destroyed;
}

void HTTPLoader::send(const std::string& url, const std::optional<Variables>& variables) {
    m_curUrl = url;
    platform::HttpRequest request;
    request.url = url;
    request.method = m_method;
    // The shared variables go in first and the request's own replace those of the same name:
    // shared k=1 and own k=2 send k=2 once.
    request.form = m_submitVar;
    if (variables) {
        for (const auto& [name, value] : *variables) {
            setVariable(request.form, name, value);
        }
    }
    m_curReturnVar = m_multi ? variables : std::nullopt;
    // The client waits for ever on 0; every request here has a time-out.
    request.timeoutMs = std::max<std::int64_t>(m_timeout, 1);
    m_loading = true;
    m_requestId =
        m_http.send(request, platform::HttpHandlers{
                                 [this](const platform::HttpResponse& response) { onComplete(response); },
                                 [this](const platform::HttpError& error) { onFail(error); },
                                 nullptr,
                             });
}

void HTTPLoader::onComplete(const platform::HttpResponse& response) {
    // The request is over, so a destroy or deletion inside a callback must find nothing to abort.
    m_requestId = 0;
    // Built before endLoad, which resets m_curReturnVar.
    ResultRecord record{m_curReturnVar, resultOf(response), m_curUrl};
    if (m_multi) {
        m_results.push_back(std::move(record));
        goOn();
        return;
    }
    endLoad();
    callBack(m_funLoadDone, Answer(std::move(record)));
}

void HTTPLoader::onFail(const platform::HttpError& error) {
    m_requestId = 0;
    const ErrorRecord record{m_curReturnVar, std::string(errorType(error.kind)),
                             errorMessage(m_curUrl, error)};
    // A failure does not stop a batch: the remaining URLs are still sent, unless the callback
    // destroyed or deleted the loader.
    if (m_multi) {
        // A load asked for inside the callback joins the waiting URLs, so goOn sends it.
        if (callBack(m_funLoadError, record)) {
            goOn();
        }
        return;
    }
    endLoad();
    callBack(m_funLoadError, record);
}

void HTTPLoader::goOn() {
    if (!m_urls.empty()) {
        const Waiting next = std::move(m_urls.front());
        m_urls.pop_front();
        send(next.url, next.variables);
        return;
    }
    // Taken out before endLoad empties m_results. If every request of the batch failed, the
    // success callback still runs, with an empty list.
    const Answer answer = std::move(m_results);
    endLoad();
    callBack(m_funLoadDone, answer);
}

// Runs before the final callback, so a load started there begins without the earlier shared
// variables and has to add them again. m_curUrl is left alone.
void HTTPLoader::endLoad() {
    m_submitVar.clear();
    m_curReturnVar.reset();
    m_urls.clear();
    m_results.clear();
    m_loading = false;
    m_multi = false;
}

// The format is read when the answer arrives, not when the request is sent, so changing it during
// a load affects the answers still to come.
HTTPLoader::ResultData HTTPLoader::resultOf(const platform::HttpResponse& response) const {
    switch (m_dataFormat) {
    case DataFormat::Binary:
        return response.body;
    case DataFormat::Variables:
        return decodeVariables(response.text());
    case DataFormat::Text:
        break;
    }
    return response.text();
}

} // namespace vexar
