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
//
// Nothing damaged is kept: a download must have its listed size and digest before it replaces
// the stored file and before the local list records it, and at start a stored file in doubt
// (FileStamps) must still have its recorded digest, or it is fetched again. A failed file is
// fetched again after the player's OK, each retry in a row waiting longer (so that a run that
// answers alerts at once does not spin); a file that keeps failing its checks was most likely
// republished under the running update, so the version file and the list are read again and
// the update goes on from the new list. A storage folder that takes nothing (full, read-only)
// is told to the player as such, with a retry, and the update does not end before it is over.
#pragma once

#include "launcher/FileList.h"
#include "launcher/FileStamps.h"
#include "launcher/Lifetime.h"
#include "launcher/ResourceFolder.h"
#include "launcher/ServerListComparison.h"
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
class VersionFile;
class vxrGame;

class AutoUpdate {
public:
    // The content base URL: the content server, "/android/", the platform key and "/". Set by
    // the constructor.
    static std::string GAMEURL;

    // The code libraries; on iOS the update never replaces a file whose path contains one.
    static const std::vector<std::string>& codeLibraryNames();

    // A file that fails its size or digest check this many times in a row makes the update read
    // the version file and the list again.
    static constexpr std::uint32_t CHECK_FAILURES_BEFORE_REREAD = 2;
    // The n-th attempt in a row after a failure waits RETRY_DELAY_MS × 2^(n−1), at most
    // MAX_RETRY_DELAY_MS; a file that arrives whole starts the count again.
    static constexpr double RETRY_DELAY_MS = 1000;
    static constexpr double MAX_RETRY_DELAY_MS = 60000;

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
    // A downloaded file found damaged after the start's check (a code library that does not
    // match its digest as it loads): its entry loses its digest in the local list, so that the
    // next start fetches it again.
    void markDamaged(const std::string& path);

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
        std::uint32_t checkFailures = 0;
    };

    std::string localListName() const;
    std::string stampsName() const;
    std::string versionFileName() const;
    void fetch(const std::string& url, std::function<void(const platform::HttpResponse&)> onAnswer);

    void readVersionFile(const std::string& text);
    void readVersionFields(const VersionFile& read);
    void readStoredVersion();
    void forceApplicationUpdate();
    void prepareLocalList();
    void readLocalList();
    bool markBrokenEntries();
    bool isWhole(const FileInfo& listed);
    void fetchServerList();
    void compareServerList(const platform::HttpResponse& answer);
    void actOn(const ServerListComparison::Line& line);
    void recordMechTexture(const ServerListComparison::Line& line);
    void queueDownload(const ServerListComparison::Line& line);
    void downloadsOrFinish();
    void startDownloads();
    void releaseQueue();
    void downloaded(const std::shared_ptr<platform::FileLoader>& item);
    bool arrivedWhole(const platform::FileLoader& item, const Download& download) const;
    void rejectDownload(const std::shared_ptr<platform::FileLoader>& item, Download& download);
    void keepDownload(const Download& download);
    void downloadFailed(const std::string& url);
    void rereadLists();
    void readRepublishedVersion(const std::string& text);
    void downloadsComplete();
    void storeVersionReached();
    WriteResult writeLocalList();
    // Writes the local list, then goes on; when the storage takes nothing, the player is told
    // and a retry writes it again before going on.
    void writeLocalListThen(std::function<void()> next);
    void recordStamp(const std::string& path, const std::string& md5);
    void writeStamps();
    void finish();

    void showAlert(const std::string& title, const std::string& text, std::vector<std::string> buttons,
                   std::function<void(std::int32_t)> onClose);
    void failureAlert();
    // The storage alert: its retry runs the step again after the growing delay.
    void storageFault(std::function<void()> retry);
    void retryLater(std::function<void()> step);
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
    FileStamps m_stamps;
    // Failed attempts since a file last arrived whole; sets the next retry's delay.
    std::uint32_t m_failureStreak = 0;
    std::uint32_t m_retryTimer = 0;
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
