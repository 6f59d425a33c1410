/*
 * Fetches one file and carries it from bytes to content. A start takes a new fetch number and
 * either sends an HTTP request or schedules a local read; both end in received() or failed(),
 * which set the status before reporting. Callbacks are tied to the fetch number, so whatever
 * arrives after a stop or a restart is dropped. The base class decides when to start, stop and
 * drop, and passes the reports on to the groups.
 */
#include "platform/loader/FileLoader.h"

#include "platform/loader/LoaderContext.h"
#include "platform/log/Log.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

namespace platform {

namespace {

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path,
                                                       std::string& error) {
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code)) {
        error = "no file at " + path.string();
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A stream that could not be opened is neither good nor at its end. An empty file passes and
    // gives no bytes.
    if (!in.good() && !in.eof()) {
        error = "could not read " + path.string();
        return std::nullopt;
    }
    return bytes;
}

} // namespace

FileLoader::FileLoader(std::shared_ptr<LoaderContext> context, LoaderKind kind, std::string name,
                       std::string url, std::int64_t estimatedBytes)
    : Loader(std::move(name), estimatedBytes), m_context(std::move(context)), m_kind(kind),
      m_url(std::move(url)) {}

FileLoader::~FileLoader() {
    stopFetch();
}

std::int64_t FileLoader::bytesLoaded() const {
    switch (status()) {
    case LoaderStatus::Completed:
        return static_cast<std::int64_t>(m_bytes.size());
    case LoaderStatus::Loading:
        return m_loaded;
    default:
        return 0;
    }
}

std::int64_t FileLoader::bytesTotal() const {
    if (status() == LoaderStatus::Completed) {
        return static_cast<std::int64_t>(m_bytes.size());
    }
    if (status() == LoaderStatus::Loading && m_announcedTotal > 0) {
        // A transfer may run past its announced size: with 1000 announced and 1200 loaded the
        // total becomes 1200, so progress stays within 1.
        return std::max(m_announcedTotal, m_loaded);
    }
    return std::max(estimatedBytes(), bytesLoaded());
}

void FileLoader::startLoading() {
    m_loaded = 0;
    m_announcedTotal = 0;
    startFetch();
}

void FileLoader::stopLoading() {
    stopFetch();
    m_loaded = 0;
}

void FileLoader::dropContent() {
    // The fetch is stopped before the bytes go, so no late answer can fill them again.
    stopLoading();
    m_bytes.clear();
    m_bytes.shrink_to_fit();
    dropDecoded();
    // Set only by a successful received(), so a load that failed or was stopped midway sends no
    // unload signal. The flag is cleared before the dispatch, so a nested call does not send it
    // twice.
    if (std::exchange(m_hasContent, false)) {
        onUnload().dispatch();
    }
}

template <typename Action> auto FileLoader::forCurrentFetch(Action action) {
    // Holds the loader weakly, so a pending callback does not keep it alive. The fetch number is
    // copied now, which is why startFetch() raises it first. For example, a first load is fetch 1,
    // a pause makes it 2 and the next load 3, so an answer still carrying 1 is ignored.
    return [weak = weak_from_this(), fetch = m_fetch, action](auto&&... args) {
        const auto self = std::static_pointer_cast<FileLoader>(weak.lock());
        if (self && self->m_fetch == fetch && self->status() == LoaderStatus::Loading) {
            action(*self, args...);
        }
    };
}

void FileLoader::startFetch() {
    ++m_fetch;
    if (LocalFiles::isHttp(m_url)) {
        fetchOverHttp();
    } else {
        readLocalFile();
    }
}

void FileLoader::fetchOverHttp() {
    HttpClient* http = m_context->http();
    if (http == nullptr) {
        m_context->schedule(forCurrentFetch([](FileLoader& self) { self.failed("no HTTP client"); }));
        return;
    }
    HttpRequest request;
    request.url = m_url;
    HttpHandlers handlers;
    handlers.onProgress = forCurrentFetch(
        [](FileLoader& self, std::int64_t loaded, std::int64_t total) { self.transferred(loaded, total); });
    handlers.onComplete = forCurrentFetch([](FileLoader& self, const HttpResponse& response) {
        // The request is over; with the id at 0, a listener that unloads the loader does not abort
        // it.
        self.m_request = 0;
        self.received(response.body);
    });
    handlers.onFail = forCurrentFetch([](FileLoader& self, const HttpError& error) {
        self.m_request = 0;
        self.failed(error.message);
    });
    m_request = http->send(request, std::move(handlers));
}

void FileLoader::readLocalFile() {
    m_context->schedule(forCurrentFetch([](FileLoader& self) {
        // The location is resolved when the task runs, not when the load starts.
        const auto path = self.m_context->files().resolve(self.m_url);
        if (!path) {
            self.failed("refused location: absolute, climbing out of its folder, or of an unknown scheme");
            return;
        }
        std::string error;
        auto bytes = readWholeFile(*path, error);
        if (!bytes) {
            self.failed(error);
            return;
        }
        self.received(std::move(*bytes));
    }));
}

void FileLoader::stopFetch() {
    // Raising the number also cancels a scheduled local read, which has no request to abort.
    ++m_fetch;
    if (m_request != 0 && m_context->http() != nullptr) {
        m_context->http()->abort(m_request);
    }
    m_request = 0;
}

void FileLoader::transferred(std::int64_t loaded, std::int64_t total) {
    m_loaded = loaded;
    m_announcedTotal = total;
    reportProgress();
}

void FileLoader::received(std::vector<std::uint8_t> bytes) {
    // Stored before decoding, because decode() reads them through bytes().
    m_bytes = std::move(bytes);
    const std::string error = decode();
    if (!error.empty()) {
        // Dropped before the failure is reported, so listeners find neither bytes nor half-decoded
        // content.
        m_bytes.clear();
        dropDecoded();
        failed(error);
        return;
    }
    m_hasContent = true;
    setStatus(LoaderStatus::Completed);
    reportComplete();
}

void FileLoader::failed(const std::string& reason) {
    // Keeps the loader alive while listeners run and names it as the failed item, by which
    // reportFail() recognises a file's own failure.
    const auto self = std::static_pointer_cast<FileLoader>(weak_from_this().lock());
    setStatus(LoaderStatus::Failed);
    m_loaded = 0;
    const LoadFailure failure{self, m_url + ": " + reason};
    logWarning("loader " + name() + " failed: " + failure.message);
    reportFail(failure);
}

} // namespace platform
