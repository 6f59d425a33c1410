/*
 * Runs the status changes that files and groups share and passes their results upwards. The public
 * calls set the new status first and then call the steps of the derived class, which later answers
 * through the report functions. A report goes to the loader's own listeners, then to each group it
 * still belongs to. Since listeners may release loaders or change groups, reports hold this loader
 * and its groups by shared pointers and check membership again before each call.
 */
#include "platform/loader/Loader.h"

#include "platform/loader/FileLoader.h"
#include "platform/loader/LoaderGroup.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace platform {

Loader::Loader(std::string name, std::int64_t estimatedBytes)
    : m_name(std::move(name)), m_estimatedBytes(std::max<std::int64_t>(1, estimatedBytes)),
      m_progress("progress of loader " + m_name), m_complete("completion of loader " + m_name),
      m_fail("failure of loader " + m_name), m_unload("unload of loader " + m_name) {}

Loader::~Loader() = default;

double Loader::progress() const {
    if (m_status == LoaderStatus::Completed) {
        return 1.0;
    }
    const std::int64_t total = bytesTotal();
    // A group without children has a total of 0 and stays at 0 until it completes.
    if (total <= 0) {
        return 0.0;
    }
    return std::clamp(static_cast<double>(bytesLoaded()) / static_cast<double>(total), 0.0, 1.0);
}

void Loader::load() {
    switch (m_status) {
    case LoaderStatus::Disposed:
        logWarning("loader " + m_name + " is disposed and cannot load");
        return;
    case LoaderStatus::Loading:
        return;
    case LoaderStatus::Completed:
        // Only this loader's listeners hear it again; its groups are not told.
        m_complete.dispatch();
        return;
    default:
        m_status = LoaderStatus::Loading;
        startLoading();
    }
}

void Loader::pause() {
    if (m_status != LoaderStatus::Loading) {
        return;
    }
    // A listener may drop the last outside reference, so the loader holds itself until the call
    // ends.
    const auto self = weak_from_this().lock();
    m_status = LoaderStatus::Paused;
    stopLoading();
    reportReset();
}

void Loader::unload() {
    if (m_status == LoaderStatus::Disposed) {
        return;
    }
    const auto self = weak_from_this().lock();
    // Ready first, so that what the content's release reports restarts nothing.
    m_status = LoaderStatus::Ready;
    dropContent();
    reportReset();
}

void Loader::dispose() {
    if (m_status == LoaderStatus::Disposed) {
        return;
    }
    const auto self = weak_from_this().lock();
    // Disposed first, so that no group takes it up again while it leaves them.
    m_status = LoaderStatus::Disposed;
    // The content goes while the loader is still in its groups, so they hear of its release before
    // it leaves them.
    disposeContent();
    leaveAllGroups();
}

std::vector<std::shared_ptr<LoaderGroup>> Loader::lockedParents() const {
    std::vector<std::shared_ptr<LoaderGroup>> locked;
    for (LoaderGroup* parent : m_parents) {
        // A group that is being destroyed can no longer be locked and is left out.
        if (auto owner = parent->weak_from_this().lock()) {
            locked.push_back(std::static_pointer_cast<LoaderGroup>(owner));
        }
    }
    return locked;
}

bool Loader::isChildOf(const LoaderGroup* group) const {
    return std::find(m_parents.begin(), m_parents.end(), group) != m_parents.end();
}

void Loader::reportProgress() {
    const double now = progress();
    if (now == m_reportedProgress) {
        return;
    }
    // Stored before the dispatch, so a listener that causes another report does not get the same
    // value twice.
    m_reportedProgress = now;
    const auto self = weak_from_this().lock();
    m_progress.dispatch(now);
    for (const auto& parent : lockedParents()) {
        if (isChildOf(parent.get())) {
            parent->childProgressed();
        }
    }
}

void Loader::reportComplete() {
    const auto self = weak_from_this().lock();
    // The status is already Completed, so listeners see progress 1 before the completion signal.
    reportProgress();
    m_complete.dispatch();
    const auto item = std::dynamic_pointer_cast<FileLoader>(self);
    for (const auto& parent : lockedParents()) {
        if (item && isChildOf(parent.get())) {
            // The file is announced before childCompleted(), which may complete the group, so a
            // group's listeners hear of its last file first. Those listeners may remove the
            // loader, hence the second membership check.
            parent->itemCompleted(item);
        }
        if (isChildOf(parent.get())) {
            parent->childCompleted(*this);
        }
    }
}

void Loader::reportFail(const LoadFailure& failure) {
    const auto self = weak_from_this().lock();
    reportProgress();
    m_fail.dispatch(failure);
    // True only for the file itself. A group passing on a child's failure skips itemFailed(),
    // which has already climbed through the outer groups on its own.
    const bool isItem = failure.item.get() == this;
    for (const auto& parent : lockedParents()) {
        if (isItem && isChildOf(parent.get())) {
            parent->itemFailed(failure);
        }
        if (isChildOf(parent.get())) {
            parent->childFailed(*this, failure);
        }
    }
}

void Loader::reportReset() {
    const auto self = weak_from_this().lock();
    reportProgress();
    for (const auto& parent : lockedParents()) {
        if (isChildOf(parent.get())) {
            parent->childReset();
        }
    }
}

void Loader::leaveAllGroups() {
    const auto self = weak_from_this().lock();
    for (const auto& parent : lockedParents()) {
        // remove() also erases the group from m_parents, so the loop runs over the locked copy.
        parent->remove(*this);
    }
    m_parents.clear();
}

} // namespace platform
