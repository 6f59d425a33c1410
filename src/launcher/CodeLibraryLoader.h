// Loads the code libraries one after another, each whole before the next, all on the frame after
// load() (so that load() returns first), once "compgroup" has fetched their files. The program's
// code is linked in, so loading a library means checking its file and then making the classes
// registered under its loader name visible (LinkedClassLibraries): a file downloaded into the
// storage folder must match its listed MD5 digest first. Nothing fetched is ever run. Each
// file's bytes are released once its library is in.
#pragma once

#include "launcher/CodeLibrary.h"
#include "launcher/Lifetime.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Application;
class LoaderQueue;
} // namespace platform

namespace vexar {

class AutoUpdate;
class ClassDefinition;
class LinkedClassLibraries;

class CodeLibraryLoader {
public:
    CodeLibraryLoader(platform::Application& application, platform::LoaderQueue& loaders,
                      LinkedClassLibraries& libraries, const AutoUpdate& update);

    // Loads the libraries in their order. Progress runs once from 0 to 1 over all of them;
    // onLoaded follows the last. A library whose file is missing or does not match its digest
    // is not loaded and stops the loading there (logged): onLoaded never comes, and when the
    // file was downloaded (the update can fetch it again), onDamaged gets the library.
    void load(std::vector<CodeLibrary> libraries, std::function<void(double)> onProgress,
              std::function<void()> onLoaded, std::function<void(const CodeLibrary&)> onDamaged);

    // A class of the shared class space: the application's own definition first (the
    // launcher's copy of a class wins), then the first loaded library's, in loading order.
    std::shared_ptr<const ClassDefinition> findClass(const std::string& name) const;

    // The loader names of the libraries loaded so far, in order.
    const std::vector<std::string>& loaded() const { return m_loaded; }

private:
    void loadNext();
    bool loadLibrary(const CodeLibrary& library);
    bool wasDownloaded(const CodeLibrary& library) const;

    platform::Application& m_application;
    platform::LoaderQueue& m_loaders;
    LinkedClassLibraries& m_libraries;
    const AutoUpdate& m_update;
    std::deque<CodeLibrary> m_pending;
    std::size_t m_count = 0;
    std::vector<std::string> m_loaded;
    std::function<void(double)> m_onProgress;
    std::function<void()> m_onLoaded;
    std::function<void(const CodeLibrary&)> m_onDamaged;
    Lifetime m_lifetime;
};

} // namespace vexar
