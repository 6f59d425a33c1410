#include "launcher/CodeLibraryLoader.h"

#include "launcher/AutoUpdate.h"
#include "launcher/Md5.h"
#include "platform/app/Application.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/log/Log.h"
#include "tqfw/util/ClassSpace.h"
#include "tqfw/util/LinkedClassLibraries.h"

namespace vexar {

CodeLibraryLoader::CodeLibraryLoader(platform::Application& application, platform::LoaderQueue& loaders,
                                     LinkedClassLibraries& libraries, const AutoUpdate& update)
    : m_application(application), m_loaders(loaders), m_libraries(libraries), m_update(update) {}

void CodeLibraryLoader::load(std::vector<CodeLibrary> libraries, std::function<void(double)> onProgress,
                             std::function<void()> onLoaded,
                             std::function<void(const CodeLibrary&)> onDamaged) {
    m_pending.assign(libraries.begin(), libraries.end());
    m_count = m_pending.size();
    m_onProgress = std::move(onProgress);
    m_onLoaded = std::move(onLoaded);
    m_onDamaged = std::move(onDamaged);
    m_application.setTimeout(0, m_lifetime.guard([this] { loadNext(); }));
}

void CodeLibraryLoader::loadNext() {
    // Each library goes in whole before the next is taken, all in one go: a frame's wait between
    // two of them held the start back by a frame a library.
    // A listener may end this loader (a damaged library ends the run); nothing is touched after.
    const auto alive = m_lifetime.watch();
    while (!m_pending.empty()) {
        const CodeLibrary library = m_pending.front();
        m_pending.pop_front();
        if (!loadLibrary(library)) {
            if (wasDownloaded(library)) {
                m_onDamaged(library);
            }
            return;
        }
        const double count = static_cast<double>(m_count);
        const double remaining = static_cast<double>(m_pending.size());
        // The bar runs once from empty to full over all libraries; each goes in whole, so it
        // stands at the end of the library's share.
        m_onProgress((count - remaining) / count);
        if (alive.expired()) {
            return;
        }
    }
    m_onLoaded();
}

bool CodeLibraryLoader::loadLibrary(const CodeLibrary& library) {
    const auto file = m_loaders.find<platform::FileLoader>(library.name);
    const auto* bytes = m_loaders.content(library.name);
    if (!file || bytes == nullptr) {
        platform::logError("code library " + library.name + " (" + library.path +
                           ") was not fetched; not loaded");
        return false;
    }
    const FileInfo* listed = m_update.entry(library.path);
    if (wasDownloaded(library) && !Md5::matches(*bytes, listed->md5)) {
        platform::logError("code library " + library.name + " (" + library.path +
                           ") does not match its listed digest; not loaded");
        return false;
    }
    m_libraries.markLoaded(library.name);
    m_loaded.push_back(library.name);
    file->unload();
    return true;
}

bool CodeLibraryLoader::wasDownloaded(const CodeLibrary& library) const {
    const FileInfo* listed = m_update.entry(library.path);
    return listed != nullptr && listed->bStorageDir;
}

std::shared_ptr<const ClassDefinition> CodeLibraryLoader::findClass(const std::string& name) const {
    if (auto own = ClassSpace::application().getDefinition(name)) {
        return own;
    }
    for (const auto& library : m_loaded) {
        if (auto found = m_libraries.getClass(library, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace vexar
