// The resource update: reads the content server's version file (maintenance, a forced
// application update, the store-review mode), keeps the local resource list in the storage
// folder, compares it with the server's list and downloads every changed file, one at a time,
// into the storage folder, then records the resource version reached. Its entries then tell
// where each resource lies for the rest of the run (getFileUrl, getFileSize). The launcher
// makes it once the loading screen is up and goes on to load the game on finishSig.
//
// Nothing is lost on the way: the local list is written before the downloads, on every failed
// download and at the end, and a write replaces the file only once complete. Paths from the
// lists and the server are checked before they touch the storage folder.
#pragma once

#include "launcher/FileList.h"
#include "launcher/Lifetime.h"
#include "launcher/ResourceFolder.h"
#include "platform/http/HttpClient.h"
#include "platform/signal/Connection.h"
#include "platform/signal/Signal.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {
class FileLoader;
class LoaderGroup;
struct LoadFailure;
} // namespace platform

namespace vexar {

class TolqueExtension;
class vxrGame;

class AutoUpdate {
public:
    // The content base URL: the content server, "/android/", the platform key and "/". Set by
    // the constructor.
    static std::string GAMEURL;

    // The code libraries; on iOS the update never replaces a file whose path contains one.
    static const std::vector<std::string>& codeLibraryNames();

    explicit AutoUpdate(vxrGame& parent);
    ~AutoUpdate();
    AutoUpdate(const AutoUpdate&) = delete;
    AutoUpdate& operator=(const AutoUpdate&) = delete;

    // Starts the update.
    void checkVersion();

    // Where a listed resource lies: the path itself (packaged) or the storage folder's copy,
    // or the content server for a mech texture not in the storage folder; with "?ver=" and the
    // digest. Empty and unlisted paths come back unchanged.
    std::string getFileUrl(const std::string& path) const;
    // The listed byte count; 1 for unlisted paths.
    std::int32_t getFileSize(const std::string& path) const;
    bool writeFile(std::span<const std::uint8_t> bytes, const std::string& path);
    void deleteFile(const std::string& path);
    // Starts the download queue again, from the first file that has not arrived.
    void reUpdate();

    // The resource version the local resources are at; once ended, the version reached.
    const std::string& version() const { return m_version; }
    bool bForAudit() const { return m_bForAudit; }
    bool bTaobao() const { return m_bTaobao; }
    const std::string& pf() const { return m_pf; }

    // The entry of a listed path, or null.
    const FileInfo* entry(const std::string& path) const { return m_entries.find(path); }
    const ResourceFolder& storage() const { return m_storage; }

    // Raised once, when the update has ended.
    platform::Signal<>& finishSig() { return m_finishSig; }
    // The progress of the downloads, 0 to 1.
    platform::Signal<double>& progressSig() { return m_progressSig; }
    // The downloads begin.
    platform::Signal<>& startUpdateSig() { return m_startUpdateSig; }

private:
    struct Download {
        std::string path;
        std::string md5;
        std::string sizeText;
    };

    std::string localListName() const;
    std::string versionFileName() const;
    void fetch(const std::string& url, std::function<void(const platform::HttpResponse&)> onAnswer);

    void readVersionFile(std::string text);
    void readVersionFields(const std::vector<std::string>& fields);
    void readStoredVersion();
    void forceApplicationUpdate();
    void prepareLocalList();
    void readLocalList();
    bool markBrokenEntries();
    void fetchServerList();
    void compareServerList(const platform::HttpResponse& answer);
    void compareServerLine(const std::string& line);
    void downloadOrDrop(const std::string& path, const std::string& md5, const std::string& sizeText);
    void startDownloads();
    void downloaded(const std::shared_ptr<platform::FileLoader>& item);
    void downloadFailed(const std::string& url);
    void downloadsComplete();
    void storeVersionReached();
    void writeLocalList();
    void finish();

    void showAlert(const std::string& title, const std::string& text, std::vector<std::string> buttons,
                   std::function<void(std::int32_t)> onClose);
    void failureAlert();
    void exitApplication();
    void log(const std::string& line);

    vxrGame& m_parent;
    TolqueExtension& m_tqExt;
    std::string m_pf;
    std::string m_appVersion;
    ResourceFolder m_storage;
    std::string m_version;
    std::string m_newVersion;
    bool m_bForAudit = false;
    bool m_bTaobao = false;
    bool m_finished = false;
    FileList m_entries;
    std::vector<Download> m_downloads;
    // Loader name ("update_" and the position) to position in m_downloads.
    std::map<std::string, std::size_t> m_downloadIndex;
    std::shared_ptr<platform::LoaderGroup> m_queue;
    platform::ConnectionBag m_queueConnections;
    platform::HttpRequestId m_request = 0;
    platform::Signal<> m_finishSig{"finishSig"};
    platform::Signal<double> m_progressSig{"progressSig"};
    platform::Signal<> m_startUpdateSig{"startUpdateSig"};
    Lifetime m_lifetime;
};

} // namespace vexar
