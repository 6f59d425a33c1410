#include "launcher/AutoUpdate.h"

#include "global/GlobalFunction.h"
#include "launcher/LauncherCookie.h"
#include "launcher/LoadingScreen.h"
#include "launcher/Md5.h"
#include "launcher/ResourcePath.h"
#include "launcher/ServerListComparison.h"
#include "launcher/TolqueExtension.h"
#include "launcher/VersionFile.h"
#include "launcher/lang/Languages.h"
#include "launcher/vxrGame.h"
#include "platform/app/AppRuntime.h"
#include "platform/app/Application.h"
#include "platform/console/Trace.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"

#include <algorithm>
#include <cmath>

namespace vexar {
namespace {

constexpr const char* VERSION_KEY = "version";

// The last part of a file's URL after its last "/": the file name with its query.
std::string lastPartOf(const std::string& url) {
    return url.substr(url.rfind('/') + 1);
}

bool showsBackgroundForAudit(const std::string& pf) {
    static const std::vector<std::string> keys = {"ios", "ios_t", "and_t", "and_mycard", "and_en", "and_eur"};
    return std::find(keys.begin(), keys.end(), pf) != keys.end();
}

StorageDisk& storageDiskOf(const LauncherEnvironment& environment) {
    return environment.storageDisk ? *environment.storageDisk : StorageDisk::local();
}

} // namespace

std::string AutoUpdate::GAMEURL;

const std::vector<std::string>& AutoUpdate::codeLibraryNames() {
    static const std::vector<std::string> names = {
        "vxrGame.swf",     "vxrClient.swf", "vxruidll.swf", "vxrdsdll_s.swf", "vxrdsdll_t.swf",
        "vxrdsdll_en.swf", "sfdll.swf",     "font.swf",     "mvcdll.swf",     "ConsoleDLL.swf"};
    return names;
}

AutoUpdate::AutoUpdate(vxrGame& parent)
    : m_parent(parent), m_tqExt(parent.getTolqueExt()), m_pf(parent.environment().settings.platformKey),
      m_appVersion(parent.environment().settings.resourceVersion),
      m_storage(vxrGame::storageFolderFor(parent.environment().runtime, parent.environment().settings),
                storageDiskOf(parent.environment())),
      m_version(m_appVersion) {
    GAMEURL = parent.environment().settings.contentServer + "/android/" + m_pf + "/";
}

AutoUpdate::~AutoUpdate() {
    if (m_request != 0) {
        m_parent.environment().http.abort(m_request);
    }
    if (m_retryTimer != 0) {
        m_parent.environment().application.clearTimeout(m_retryTimer);
    }
    releaseQueue();
}

std::string AutoUpdate::localListName() const {
    return "filelist_" + m_appVersion + ".bin";
}

std::string AutoUpdate::stampsName() const {
    return "filestamps_" + m_appVersion + ".txt";
}

std::string AutoUpdate::versionFileName() const {
    if (m_pf == "ios" || m_pf == "ios_t") {
        return "version_" + m_parent.environment().settings.applicationId + ".txt";
    }
    return "version.txt";
}

void AutoUpdate::fetch(const std::string& url, std::function<void(const platform::HttpResponse&)> onAnswer) {
    platform::HttpRequest request;
    request.url = url;
    request.bypassCache = true;
    platform::HttpHandlers handlers;
    handlers.onComplete = m_lifetime.guard([this, onAnswer](const platform::HttpResponse& answer) {
        m_request = 0;
        onAnswer(answer);
    });
    handlers.onFail = m_lifetime.guard([this](const platform::HttpError& error) {
        m_request = 0;
        platform::logWarning("resource update: " + error.url + " failed: " + error.message);
        failureAlert();
    });
    m_request = m_parent.environment().http.send(request, std::move(handlers));
}

void AutoUpdate::checkVersion() {
    fetch(GAMEURL + versionFileName(),
          [this](const platform::HttpResponse& answer) { readVersionFile(answer.text()); });
}

void AutoUpdate::readVersionFile(const std::string& text) {
    log("new version = " + text);
    const auto read = VersionFile::parse(text);
    if (!read) {
        failureAlert();
        return;
    }
    if (!read->minimumVersion) {
        m_newVersion = read->serverVersion;
        prepareLocalList();
        return;
    }
    readVersionFields(*read);
}

void AutoUpdate::readVersionFields(const VersionFile& read) {
    const Languages& texts = m_parent.texts();
    if (read.maintenance) {
        showAlert(texts.TITLE, texts.MAINTAIN, {texts.OK}, [this](std::int32_t) { exitApplication(); });
        return;
    }
    m_bTaobao = read.outsideShop;
    // Audit mode is on exactly when the server's resources are older than the packaged ones:
    // the store reviewers test a package that is not released yet.
    const std::string& serverVersion = read.serverVersion;
    m_bForAudit = VersionFile::isLater(m_appVersion, serverVersion);
    if (showsBackgroundForAudit(m_pf) && m_parent.spLoading) {
        m_parent.spLoading->setBgFrame(m_bForAudit ? 1 : 3);
    }
    if (!m_bForAudit) {
        readStoredVersion();
    }
    if (VersionFile::isLater(*read.minimumVersion, m_appVersion)) {
        if (m_bForAudit) {
            finish();
        } else {
            showAlert(texts.WARNING, texts.NEED_FORCEUPDATE, {texts.OK},
                      [this](std::int32_t) { forceApplicationUpdate(); });
        }
        return;
    }
    m_newVersion = serverVersion;
    prepareLocalList();
}

void AutoUpdate::readStoredVersion() {
    m_version = LauncherCookie::readText(VERSION_KEY).value_or("");
    log("apk version = " + m_appVersion + " lastest version = " + m_version);
    if (VersionFile::isLater(m_appVersion, m_version)) {
        m_version = m_appVersion;
    }
}

void AutoUpdate::forceApplicationUpdate() {
    // The launcher stays on the loading screen from here on; the store page is the way out.
    fetch(GAMEURL + "update.txt", [this](const platform::HttpResponse& answer) {
        m_parent.environment().runtime.openUrl(std::string(VersionFile::lineOf(answer.text())));
    });
}

void AutoUpdate::prepareLocalList() {
    if (m_storage.exists(localListName())) {
        readLocalList();
        return;
    }
    // First start of this application version: the packaged files are the newest there are.
    m_version = m_appVersion;
    m_storage.deleteFolder("res");
    const auto packaged = m_parent.environment().runtime.applicationFolder() / "filelist.bin";
    const auto copied = m_storage.copyIn(packaged, localListName());
    if (copied.storageFault()) {
        storageFault([this] { prepareLocalList(); });
        return;
    }
    if (!copied) {
        failureAlert();
        return;
    }
    readLocalList();
}

void AutoUpdate::readLocalList() {
    const auto packed = m_storage.readFile(localListName());
    std::string error = "cannot read the file";
    const auto lines = packed ? FileList::unpackLines(*packed, error) : std::nullopt;
    if (!lines) {
        platform::logError("resource update: the local resource list is damaged: " + error);
        failureAlert();
        return;
    }
    for (const auto& refused : m_entries.readLocalLines(*lines)) {
        platform::logWarning("resource update: the local list names " + refused +
                             ", which the storage folder cannot hold; ignored");
    }
    const bool forced = markBrokenEntries();
    if (m_bForAudit || !(VersionFile::isLater(m_newVersion, m_version) || forced)) {
        finish();
        return;
    }
    if (m_parent.environment().runtime.onWifi()) {
        fetchServerList();
        return;
    }
    const Languages& texts = m_parent.texts();
    showAlert(texts.WARNING, texts.CONTINUE_UPDATE, {texts.CONTINUE, texts.CANCEL},
              [this](std::int32_t button) {
                  if (button == 0) {
                      fetchServerList();
                  } else {
                      exitApplication();
                  }
              });
}

// A file listed in the storage folder but missing there, or no longer with its digest, is
// fetched again. Mech textures are not kept there and come from the content server.
bool AutoUpdate::markBrokenEntries() {
    m_stamps.read(m_storage, stampsName());
    bool forced = false;
    for (const auto& listed : m_entries.entries()) {
        if (listed.bStorageDir && !ResourcePath::isMechTexture(listed.path) && !isWhole(listed)) {
            platform::trace("file incorrect " + listed.path);
            m_entries.find(listed.path)->md5.clear();
            m_stamps.forget(listed.path);
            forced = true;
        }
    }
    writeStamps();
    return forced;
}

// Only a file in doubt is read: one whose stamp still agrees is whole as it was found.
bool AutoUpdate::isWhole(const FileInfo& listed) {
    const auto file = m_storage.locate(listed.path);
    const auto now = file ? FileStamps::of(*file, listed.md5) : std::nullopt;
    if (!now) {
        return false;
    }
    if (m_stamps.agrees(listed.path, *now)) {
        return true;
    }
    const auto bytes = m_storage.readFile(listed.path);
    if (!bytes || !Md5::matches(*bytes, listed.md5)) {
        platform::logWarning("resource update: the stored " + listed.path + " no longer has its digest " +
                             listed.md5 + "; fetched again");
        return false;
    }
    m_stamps.record(listed.path, *now);
    return true;
}

void AutoUpdate::fetchServerList() {
    fetch(GAMEURL + "filelist.bin?ver=" + m_newVersion,
          [this](const platform::HttpResponse& answer) { compareServerList(answer); });
}

void AutoUpdate::compareServerList(const platform::HttpResponse& answer) {
    std::string error;
    const auto lines = FileList::unpackLines(answer.body, error);
    if (!lines) {
        platform::logError("resource update: the server's resource list is damaged: " + error);
        failureAlert();
        return;
    }
    releaseQueue();
    m_downloads.clear();
    m_downloadIndex.clear();
    const bool keepsCodeLibraries = GlobalFunction::osType() == "ios";
    const auto asked = ServerListComparison::compare(
        *lines, m_entries, keepsCodeLibraries ? codeLibraryNames() : std::span<const std::string>());
    for (const auto& line : asked) {
        actOn(line);
    }
    log("update files count is " + std::to_string(m_downloads.size()));
    writeLocalListThen([this] { downloadsOrFinish(); });
}

void AutoUpdate::downloadsOrFinish() {
    if (m_downloads.empty()) {
        storeVersionReached();
        finish();
        return;
    }
    m_startUpdateSig.dispatch();
    startDownloads();
}

void AutoUpdate::actOn(const ServerListComparison::Line& line) {
    using Verdict = ServerListComparison::Verdict;
    switch (line.verdict) {
    case Verdict::Refused:
        platform::logWarning("resource update: the server lists " + line.path +
                             ", which the storage folder cannot hold; ignored");
        return;
    case Verdict::Incomplete:
        platform::logWarning("resource update: the server's line for " + line.path +
                             " lacks its digest or size; ignored");
        return;
    case Verdict::MechTexture:
        recordMechTexture(line);
        return;
    case Verdict::Download:
        queueDownload(line);
        return;
    }
}

// Loaded on demand from the content server; a stale copy must not shadow it.
void AutoUpdate::recordMechTexture(const ServerListComparison::Line& line) {
    if (m_storage.exists(line.path)) {
        m_storage.deleteFile(line.path);
    }
    m_entries.put({line.path, line.md5, FileList::readCount(line.sizeText), true});
}

void AutoUpdate::queueDownload(const ServerListComparison::Line& line) {
    if (line.isNew) {
        // Recorded before it arrives, so that an interrupted update fetches it next time.
        m_entries.put({line.path, "", FileList::readCount(line.sizeText), true});
    }
    log(line.isNew ? line.path + " need update" : line.path + ", " + line.md5 + " need update");
    m_downloadIndex.emplace("update_" + std::to_string(m_downloads.size()), m_downloads.size());
    m_downloads.push_back({line.path, line.md5, line.sizeText});
}

void AutoUpdate::startDownloads() {
    auto& loaders = m_parent.environment().loaders;
    // The next file is asked for while the one that arrived is checked and stored.
    m_queue =
        loaders.createGroup("update", {.maxConnections = 1, .skipFailed = false, .startsNextEarly = true});
    for (std::size_t position = 0; position < m_downloads.size(); ++position) {
        const Download& download = m_downloads[position];
        const std::string url = GAMEURL + download.path + "?sig=" + download.md5 + "_" + download.sizeText;
        m_queue->append(loaders.createLoader(platform::LoaderKind::Binary,
                                             "update_" + std::to_string(position), url,
                                             std::max(1, FileList::readCount(download.sizeText))));
    }
    m_queueConnections +=
        m_queue->onProgress().add([this](double progress) { m_progressSig.dispatch(progress); });
    m_queueConnections += m_queue->onChildComplete().add(
        [this](const std::shared_ptr<platform::FileLoader>& item) { downloaded(item); });
    m_queueConnections += m_queue->onFail().add([this](const platform::LoadFailure& failure) {
        downloadFailed(failure.item ? failure.item->url() : std::string());
    });
    m_queueConnections += m_queue->onComplete().add([this] { downloadsComplete(); });
    m_queue->load();
}

void AutoUpdate::releaseQueue() {
    m_queueConnections.disconnectAll();
    if (const auto queue = std::move(m_queue)) {
        queue->dispose();
    }
}

void AutoUpdate::downloaded(const std::shared_ptr<platform::FileLoader>& item) {
    const auto found = m_downloadIndex.find(item->name());
    if (found == m_downloadIndex.end()) {
        return;
    }
    Download& download = m_downloads[found->second];
    if (!arrivedWhole(*item, download)) {
        rejectDownload(item, download);
        return;
    }
    const auto written = m_storage.writeFile(item->bytes(), download.path);
    if (written.storageFault()) {
        m_queue->pause();
        item->unload();
        storageFault([this] { reUpdate(); });
        return;
    }
    if (!written) {
        log("write file " + download.path + " failed");
        return;
    }
    keepDownload(download);
}

bool AutoUpdate::arrivedWhole(const platform::FileLoader& item, const Download& download) const {
    const auto& bytes = item.bytes();
    if (static_cast<double>(bytes.size()) != platform::num::toNumber(download.sizeText)) {
        platform::logWarning("resource update: " + item.url() + " came with " + std::to_string(bytes.size()) +
                             " bytes, listed with " + download.sizeText);
        return false;
    }
    if (!Md5::matches(bytes, download.md5)) {
        platform::logWarning("resource update: " + item.url() + " came with the digest " + Md5::hex(bytes) +
                             ", listed with " + download.md5);
        return false;
    }
    return true;
}

// The file is dropped; the first failed check is the player's to retry, and a file that fails
// again sends the update back to the version file and the list.
void AutoUpdate::rejectDownload(const std::shared_ptr<platform::FileLoader>& item, Download& download) {
    m_queue->pause();
    item->unload();
    if (++download.checkFailures < CHECK_FAILURES_BEFORE_REREAD) {
        downloadFailed(item->url());
        return;
    }
    log(download.path + " keeps failing its check; reading the lists again");
    writeLocalListThen([this] { retryLater([this] { rereadLists(); }); });
}

void AutoUpdate::keepDownload(const Download& download) {
    m_failureStreak = 0;
    m_entries.put({download.path, download.md5, FileList::readCount(download.sizeText), true});
    recordStamp(download.path, download.md5);
}

void AutoUpdate::downloadFailed(const std::string& url) {
    writeLocalListThen([this, url] {
        platform::trace("autoupdate onUpdateError");
        const Languages& texts = m_parent.texts();
        showAlert(texts.ERROR, texts.UPDATE_1 + lastPartOf(url) + ")" + texts.UPDATE_2, {texts.OK},
                  [this](std::int32_t) { retryLater([this] { reUpdate(); }); });
    });
}

void AutoUpdate::reUpdate() {
    if (m_queue) {
        m_queue->load();
    }
}

void AutoUpdate::rereadLists() {
    fetch(GAMEURL + versionFileName(),
          [this](const platform::HttpResponse& answer) { readRepublishedVersion(answer.text()); });
}

// Only the server's resource version counts here: the decisions of the first reading (audit
// mode, maintenance, the minimum version) stand for the rest of the run.
void AutoUpdate::readRepublishedVersion(const std::string& text) {
    log("new version = " + text);
    const auto read = VersionFile::parse(text);
    if (!read) {
        failureAlert();
        return;
    }
    m_newVersion = read->serverVersion;
    fetchServerList();
}

void AutoUpdate::downloadsComplete() {
    releaseQueue();
    writeLocalListThen([this] {
        storeVersionReached();
        finish();
    });
}

void AutoUpdate::markDamaged(const std::string& path) {
    FileInfo* listed = m_entries.find(path);
    if (listed == nullptr || !listed->bStorageDir) {
        return;
    }
    platform::trace("file incorrect " + path);
    listed->md5.clear();
    m_stamps.forget(path);
    writeLocalList();
}

void AutoUpdate::storeVersionReached() {
    LauncherCookie::writeText(VERSION_KEY, m_newVersion);
    m_version = m_newVersion;
}

WriteResult AutoUpdate::writeLocalList() {
    const auto packed = m_entries.pack();
    const auto written = packed.empty() ? WriteResult{WriteResult::Kind::Failed}
                                        : m_storage.writeFile(packed, localListName());
    if (!written) {
        platform::logError("resource update: the local resource list cannot be written");
        return written;
    }
    writeStamps();
    return written;
}

void AutoUpdate::writeLocalListThen(std::function<void()> next) {
    if (writeLocalList().storageFault()) {
        storageFault([this, next] { writeLocalListThen(next); });
        return;
    }
    next();
}

// The stamps only spare reading: without them the next start reads the stored files again.
void AutoUpdate::writeStamps() {
    if (!m_stamps.write(m_storage, stampsName())) {
        platform::logWarning("resource update: the stamps of the stored files cannot be kept");
    }
}

void AutoUpdate::recordStamp(const std::string& path, const std::string& md5) {
    const auto file = m_storage.locate(path);
    if (auto stamp = file ? FileStamps::of(*file, md5) : std::nullopt) {
        m_stamps.record(path, std::move(*stamp));
    }
}

void AutoUpdate::finish() {
    if (m_finished) {
        return;
    }
    m_finished = true;
    m_finishSig.dispatch();
}

std::string AutoUpdate::getFileUrl(const std::string& path) const {
    const FileInfo* listed = path.empty() ? nullptr : m_entries.find(path);
    if (listed == nullptr) {
        return path;
    }
    const std::string query = "?ver=" + listed->md5;
    if (ResourcePath::isMechTexture(path)) {
        return (m_storage.exists(path) ? ResourceFolder::url(path) : GAMEURL + path) + query;
    }
    return (listed->bStorageDir ? ResourceFolder::url(path) : path) + query;
}

std::int32_t AutoUpdate::getFileSize(const std::string& path) const {
    const FileInfo* listed = m_entries.find(path);
    return listed != nullptr ? listed->size : 1;
}

bool AutoUpdate::writeFile(std::span<const std::uint8_t> bytes, const std::string& path) {
    return static_cast<bool>(m_storage.writeFile(bytes, path));
}

void AutoUpdate::deleteFile(const std::string& path) {
    m_storage.deleteFile(path);
}

void AutoUpdate::showAlert(const std::string& title, const std::string& text,
                           std::vector<std::string> buttons, std::function<void(std::int32_t)> onClose) {
    m_parent.environment().runtime.showAlert({title, text, std::move(buttons)},
                                             m_lifetime.guard(std::move(onClose)));
}

void AutoUpdate::failureAlert() {
    platform::trace("autoupdate onLoadFail");
    const Languages& texts = m_parent.texts();
    showAlert(texts.ERROR, texts.GETVER_ERROR, {texts.OK}, [this](std::int32_t) { exitApplication(); });
}

void AutoUpdate::storageFault(std::function<void()> retry) {
    platform::trace("autoupdate onStorageError");
    const Languages& texts = m_parent.texts();
    showAlert(texts.ERROR, texts.STORAGE_ERROR, {texts.RETRY, texts.QUIT},
              [this, retry = std::move(retry)](std::int32_t button) {
                  if (button == 0) {
                      retryLater(retry);
                  } else {
                      exitApplication();
                  }
              });
}

void AutoUpdate::retryLater(std::function<void()> step) {
    const double doublings = std::min<double>(m_failureStreak, 16);
    ++m_failureStreak;
    const double delay = std::min(RETRY_DELAY_MS * std::exp2(doublings), MAX_RETRY_DELAY_MS);
    m_retryTimer =
        m_parent.environment().application.setTimeout(delay, m_lifetime.guard([this, step = std::move(step)] {
            m_retryTimer = 0;
            step();
        }));
}

void AutoUpdate::exitApplication() {
    m_parent.environment().runtime.exit(0);
}

void AutoUpdate::log(const std::string& line) {
    m_tqExt.trace(line);
}

} // namespace vexar
