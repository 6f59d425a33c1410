// The common part of everything in the loader queue: a file loader or a group of loaders.
// A loader has a name (found anywhere in the queue by LoaderQueue), a status, byte counts for
// progress and four signals. Every signal runs on the main thread, from the frame loop's polls,
// or at once from load() for a loader that has already completed.
//
// Loaders live in std::shared_ptr (made by LoaderQueue or LoaderGroup::create); a group owns its
// children and a child knows its groups by plain back-pointers. A loader may belong to several
// groups; what happens to it is reported to each of them.
#pragma once

#include "platform/signal/Signal.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class FileLoader;
class LoaderGroup;

enum class LoaderStatus { Ready, Loading, Completed, Paused, Failed, Disposed };

// Why a load failed; item is the file that failed, also when a group reports it.
struct LoadFailure {
    std::shared_ptr<FileLoader> item;
    std::string message;
};

class Loader : public std::enable_shared_from_this<Loader> {
public:
    virtual ~Loader();
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    const std::string& name() const { return m_name; }
    LoaderStatus status() const { return m_status; }
    // The size announced for progress before the real one is known (at least 1).
    std::int64_t estimatedBytes() const { return m_estimatedBytes; }

    virtual std::int64_t bytesLoaded() const = 0;
    virtual std::int64_t bytesTotal() const = 0;
    // 1 once completed, else bytesLoaded / bytesTotal.
    double progress() const;

    // Starts loading; a loader that has completed reports completion again at once, one that
    // is loading goes on, a disposed one is refused with a warning.
    void load();
    // Stops a load in progress; load() starts again from what has not completed.
    void pause();
    // Drops the content (the unload signal runs for what had completed); load() fetches again.
    void unload();
    // Unloads, leaves every group and is never loaded again.
    void dispose();

    Signal<double>& onProgress() { return m_progress; }
    Signal<>& onComplete() { return m_complete; }
    Signal<const LoadFailure&>& onFail() { return m_fail; }
    Signal<>& onUnload() { return m_unload; }

    const std::vector<LoaderGroup*>& parents() const { return m_parents; }

protected:
    Loader(std::string name, std::int64_t estimatedBytes);

    // The steps of load(), pause(), unload() and dispose() that differ between files and
    // groups; each runs with the new status already set.
    virtual void startLoading() = 0;
    virtual void stopLoading() = 0;
    virtual void dropContent() = 0;
    virtual void disposeContent() { dropContent(); }

    void setStatus(LoaderStatus status) { m_status = status; }
    // Each reports to this loader's own listeners and then to its groups.
    void reportProgress();
    void reportComplete();
    void reportFail(const LoadFailure& failure);
    // The loader lost its completion or stopped loading (paused, unloaded).
    void reportReset();
    void leaveAllGroups();

private:
    friend class LoaderGroup;

    // The groups, held alive for the duration of a report; a group that this loader left
    // while the report ran is skipped.
    std::vector<std::shared_ptr<LoaderGroup>> lockedParents() const;
    bool isChildOf(const LoaderGroup* group) const;

    std::string m_name;
    std::int64_t m_estimatedBytes;
    LoaderStatus m_status = LoaderStatus::Ready;
    double m_reportedProgress = 0;
    std::vector<LoaderGroup*> m_parents;
    Signal<double> m_progress;
    Signal<> m_complete;
    Signal<const LoadFailure&> m_fail;
    Signal<> m_unload;
};

} // namespace platform
