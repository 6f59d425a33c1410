/*
 * Loads a list of children in order, a limited number at a time, and completes once each has
 * completed or been skipped. Everything that can free a slot or settle a child ends in advance(),
 * which starts what it can and then checks for completion. Children report back through the child
 * functions, which drive the group's status, while the item functions relay single files to the
 * listeners of this group and its outer groups. Signals can call back into the group at any point,
 * so advance() turns nested calls into another round and loops that pause or drop children walk a
 * copy of the list.
 */
#include "platform/loader/LoaderGroup.h"

#include "platform/loader/FileLoader.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace platform {

std::shared_ptr<LoaderGroup> LoaderGroup::create(std::string name, GroupOptions options) {
    return std::make_shared<LoaderGroup>(std::move(name), options);
}

LoaderGroup::LoaderGroup(std::string name, GroupOptions options)
    : Loader(std::move(name), 1), m_options(options),
      m_childComplete("child completion in group " + this->name()),
      m_childFail("child failure in group " + this->name()) {
    // With a limit of 0, startChildren() would return at once and the group would load for ever.
    m_options.maxConnections = std::max(1, m_options.maxConnections);
}

LoaderGroup::~LoaderGroup() {
    for (const auto& child : m_children) {
        // Children may live on with other owners, so their plain pointers to this group must go.
        std::erase(child->m_parents, this);
    }
}

bool LoaderGroup::append(const std::shared_ptr<Loader>& child) {
    if (!child) {
        logError("loader group " + name() + ": cannot add an empty loader");
        return false;
    }
    if (child->status() == LoaderStatus::Disposed) {
        logError("loader group " + name() + ": cannot add the disposed loader " + child->name());
        return false;
    }
    const auto* childGroup = dynamic_cast<const LoaderGroup*>(child.get());
    // If A holds B, adding A to B is refused because A contains B. Without this, find() and the
    // byte counts would recurse without end.
    if (child.get() == this || (childGroup != nullptr && childGroup->contains(*this))) {
        logError("loader group " + name() + ": adding " + child->name() +
                 " would make it contain itself; ignored");
        return false;
    }
    // A child is held once; adding it again changes nothing and returns false.
    if (child->isChildOf(this)) {
        return false;
    }
    m_children.push_back(child);
    child->m_parents.push_back(this);
    if (status() == LoaderStatus::Completed && child->status() != LoaderStatus::Completed) {
        // A completed group stays completed only if the new child has completed too. Otherwise it
        // falls back to Ready and needs another load().
        loseCompletion();
    } else if (status() == LoaderStatus::Loading) {
        advance();
    }
    reportProgress();
    return true;
}

bool LoaderGroup::remove(Loader& child) {
    const auto found = std::find_if(m_children.begin(), m_children.end(),
                                    [&](const auto& candidate) { return candidate.get() == &child; });
    if (found == m_children.end()) {
        return false;
    }
    // The list may hold the last reference, and the child is still used below.
    const std::shared_ptr<Loader> keepAlive = *found;
    m_children.erase(found);
    std::erase(child.m_parents, this);
    // Skips are kept by address, so a stale entry could match another loader created there later.
    m_skipped.erase(&child);
    if (status() == LoaderStatus::Loading) {
        // The child may have held a slot or been the last one unsettled, so its removal can start
        // another or complete the group.
        advance();
    }
    reportProgress();
    return true;
}

std::shared_ptr<Loader> LoaderGroup::child(std::string_view name) const {
    const auto found = std::find_if(m_children.begin(), m_children.end(),
                                    [&](const auto& candidate) { return candidate->name() == name; });
    return found == m_children.end() ? nullptr : *found;
}

std::shared_ptr<Loader> LoaderGroup::find(std::string_view name) const {
    for (const auto& candidate : m_children) {
        // Depth first: a match inside an earlier group wins over a later direct child of the same
        // name.
        if (candidate->name() == name) {
            return candidate;
        }
        if (const auto* group = dynamic_cast<const LoaderGroup*>(candidate.get())) {
            if (auto found = group->find(name)) {
                return found;
            }
        }
    }
    return nullptr;
}

bool LoaderGroup::contains(const Loader& loader) const {
    if (&loader == this) {
        return true;
    }
    return std::any_of(m_children.begin(), m_children.end(), [&](const auto& candidate) {
        const auto* group = dynamic_cast<const LoaderGroup*>(candidate.get());
        return candidate.get() == &loader || (group != nullptr && group->contains(loader));
    });
}

void LoaderGroup::setMaxConnections(int connections) {
    m_options.maxConnections = std::max(1, connections);
    if (status() == LoaderStatus::Loading) {
        advance();
    }
}

// For two children of 100 bytes, one completed and one skipped, this gives 100 + 100 of 200. The
// failed child alone would report 0.
std::int64_t LoaderGroup::bytesLoaded() const {
    std::int64_t loaded = 0;
    for (const auto& child : m_children) {
        // A skipped failure counts as done, so the group reaches 1 when it completes.
        loaded += m_skipped.contains(child.get()) ? child->bytesTotal() : child->bytesLoaded();
    }
    return loaded;
}

std::int64_t LoaderGroup::bytesTotal() const {
    std::int64_t total = 0;
    for (const auto& child : m_children) {
        total += child->bytesTotal();
    }
    return total;
}

void LoaderGroup::startLoading() {
    // Forgetting the skips gives children that failed in an earlier run another try.
    m_skipped.clear();
    advance();
}

void LoaderGroup::stopLoading() {
    for (const auto& child : std::vector(m_children)) {
        if (child->status() == LoaderStatus::Loading) {
            // The group is no longer Loading here, so the childReset() this causes does not start
            // the child again.
            child->pause();
        }
    }
}

void LoaderGroup::dropContent() {
    m_skipped.clear();
    for (const auto& child : std::vector(m_children)) {
        // A child shared with another group is unloaded for that group as well.
        child->unload();
    }
    onUnload().dispatch();
}

void LoaderGroup::disposeContent() {
    // The copy is needed because each disposed child removes itself from m_children.
    for (const auto& child : std::vector(m_children)) {
        child->dispose();
    }
    onUnload().dispatch();
}

void LoaderGroup::childProgressed() {
    reportProgress();
}

void LoaderGroup::childCompleted(Loader&) {
    if (status() == LoaderStatus::Loading) {
        advance();
    }
}

void LoaderGroup::childFailed(Loader& child, const LoadFailure& failure) {
    // A child loaded on its own may fail without failing a group that is not loading.
    if (status() != LoaderStatus::Loading) {
        return;
    }
    if (m_options.skipFailed) {
        // Marked first, so that the progress report counts it as done and advance() does not pick
        // the failed child again.
        m_skipped.insert(&child);
        reportProgress();
        advance();
    } else {
        fail(failure);
    }
}

void LoaderGroup::childReset() {
    if (status() == LoaderStatus::Completed) {
        loseCompletion();
    } else if (status() == LoaderStatus::Loading) {
        // A child paused or unloaded on its own becomes startable again, so a loading group takes
        // it up when a slot is free.
        advance();
    }
}

void LoaderGroup::itemCompleted(const std::shared_ptr<FileLoader>& item) {
    startNextEarly(*item);
    m_childComplete.dispatch(item);
    for (const auto& parent : lockedParents()) {
        if (isChildOf(parent.get())) {
            parent->itemCompleted(item);
        }
    }
}

void LoaderGroup::itemFailed(const LoadFailure& failure) {
    m_childFail.dispatch(failure);
    for (const auto& parent : lockedParents()) {
        if (isChildOf(parent.get())) {
            parent->itemFailed(failure);
        }
    }
}

// Only starts: whether the group has completed is decided once the child's completion has been
// reported (childCompleted), so the group never completes before its last file is reported.
void LoaderGroup::startNextEarly(const Loader& completed) {
    // A file deeper down also arrives here through itemCompleted(), but only its direct parent has
    // gained a slot, as the nested group itself still counts as loading.
    if (!m_options.startsNextEarly || m_advancing || status() != LoaderStatus::Loading ||
        !completed.isChildOf(this)) {
        return;
    }
    const auto self = weak_from_this().lock();
    // While this is set, a nested advance() only raises m_advanceAgain, so the group cannot
    // complete from here.
    m_advancing = true;
    startChildren();
    m_advancing = false;
}

void LoaderGroup::advance() {
    if (m_advancing) {
        // The outer call picks this up in another round, which keeps starts and completion from
        // nesting.
        m_advanceAgain = true;
        return;
    }
    const auto self = weak_from_this().lock();
    m_advancing = true;
    do {
        // Cleared before the work, so a request made during this round is kept for the next.
        m_advanceAgain = false;
        if (status() != LoaderStatus::Loading) {
            break;
        }
        startChildren();
        // An empty group is settled at once and so completes inside load(). The status is checked
        // again because starting children can pause or fail the group.
        if (status() == LoaderStatus::Loading && allSettled()) {
            setStatus(LoaderStatus::Completed);
            reportComplete();
        }
    } while (m_advanceAgain);
    m_advancing = false;
}

void LoaderGroup::startChildren() {
    while (status() == LoaderStatus::Loading) {
        // Counted afresh each round, as load() may change other children. With a limit of 2 and
        // one child loading, one more starts and the next count returns. A nested group takes one
        // slot, however many files it loads.
        const auto loading = std::count_if(m_children.begin(), m_children.end(), [](const auto& child) {
            return child->status() == LoaderStatus::Loading;
        });
        if (loading >= m_options.maxConnections) {
            return;
        }
        const auto next = nextToStart();
        if (!next) {
            return;
        }
        next->load();
        // Guards the loop: a child that neither started nor finished would be picked for ever.
        if (status() == LoaderStatus::Loading && next->isChildOf(this) && isStartable(*next)) {
            logError("loader group " + name() + ": " + next->name() + " did not start; skipped");
            m_skipped.insert(next.get());
        }
    }
}

bool LoaderGroup::isStartable(const Loader& child) const {
    switch (child.status()) {
    case LoaderStatus::Ready:
    case LoaderStatus::Paused:
        return true;
    // A failure not yet skipped may be retried, so loading a failed group again starts its failed
    // child anew.
    case LoaderStatus::Failed:
        return !m_skipped.contains(&child);
    default:
        return false;
    }
}

std::shared_ptr<Loader> LoaderGroup::nextToStart() const {
    const auto found = std::find_if(m_children.begin(), m_children.end(),
                                    [&](const auto& child) { return isStartable(*child); });
    return found == m_children.end() ? nullptr : *found;
}

bool LoaderGroup::isSettled(const Loader& child) const {
    return child.status() == LoaderStatus::Completed || m_skipped.contains(&child);
}

bool LoaderGroup::allSettled() const {
    return std::all_of(m_children.begin(), m_children.end(),
                       [&](const auto& child) { return isSettled(*child); });
}

void LoaderGroup::fail(const LoadFailure& failure) {
    // Set before stopping the others, so that their resets do not make this group start them
    // again.
    setStatus(LoaderStatus::Failed);
    stopLoading();
    reportFail(failure);
}

void LoaderGroup::loseCompletion() {
    // Ready before the report, so that progress is counted from the children again and outer
    // groups see a child that can be started.
    setStatus(LoaderStatus::Ready);
    reportReset();
}

} // namespace platform
