// A loader of one file: fetched over HTTP for "http://" and "https://" locations, read from the
// local folders otherwise (see LocalFiles). Keeps the file's bytes once completed; binary,
// image, texture and sound loaders are plain FileLoaders, XmlLoader and AtlasLoader also decode.
// Completion and failure always arrive from a later poll (HTTP client or loader queue).
#pragma once

#include "platform/http/HttpClient.h"
#include "platform/loader/Loader.h"
#include "platform/loader/LoaderKind.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class LoaderContext;

class FileLoader : public Loader {
public:
    // Made by LoaderQueue::createLoader.
    FileLoader(std::shared_ptr<LoaderContext> context, LoaderKind kind, std::string name, std::string url,
               std::int64_t estimatedBytes);
    ~FileLoader() override;

    LoaderKind kind() const { return m_kind; }
    const std::string& url() const { return m_url; }
    // Where the loader fetches from when it next loads.
    void setUrl(std::string url) { m_url = std::move(url); }
    // The file's bytes once completed, else empty.
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

    // The estimate until the transfer announces the real size; the real size once completed.
    std::int64_t bytesLoaded() const override;
    std::int64_t bytesTotal() const override;

protected:
    // Turns the bytes just fetched into the kind's content; an error text when they do not fit
    // it, which fails the load.
    virtual std::string decode() { return {}; }
    virtual void dropDecoded() {}

private:
    void startLoading() override;
    void stopLoading() override;
    void dropContent() override;

    void startFetch();
    void fetchOverHttp();
    void readLocalFile();
    void stopFetch();
    void transferred(std::int64_t loaded, std::int64_t total);
    void received(std::vector<std::uint8_t> bytes);
    void failed(const std::string& reason);
    // Runs the action only while the fetch it belongs to is the current one.
    template <typename Action> auto forCurrentFetch(Action action);

    std::shared_ptr<LoaderContext> m_context;
    LoaderKind m_kind;
    std::string m_url;
    std::vector<std::uint8_t> m_bytes;
    bool m_hasContent = false;
    std::int64_t m_loaded = 0;
    std::int64_t m_announcedTotal = 0;
    std::uint64_t m_fetch = 0;
    HttpRequestId m_request = 0;
};

} // namespace platform
