// A group of loaders that loads its children in order, at most maxConnections at a time (a
// child group takes one connection while it loads). Groups nest: a group can hold groups, and
// a loader can belong to several groups. The child signals report every file anywhere inside
// the group, as it completes or fails, also when it was loaded on its own.
//
// A failed file is skipped when skipFailed is set (the group still completes); otherwise the
// group stops, pauses what else is loading and fails with that file. load() after a failure
// or a pause starts again from the first child that has not completed. The loader
// configuration, the launcher's downloads, the client's resource groups and the fight's
// per-fight groups are all groups.
#pragma once

#include "platform/loader/Loader.h"

#include <string_view>
#include <unordered_set>

namespace platform {

struct GroupOptions {
    int maxConnections = 2;
    bool skipFailed = true;
    // A file that completes frees its connection before its completion is reported: the next
    // child starts first, so that its request is on its way while the listeners work on the
    // file that arrived. The reports keep their order; a listener that pauses the group also
    // stops the child that started early.
    bool startsNextEarly = false;
};

class LoaderGroup final : public Loader {
public:
    static std::shared_ptr<LoaderGroup> create(std::string name, GroupOptions options = {});
    ~LoaderGroup() override;

    // Adds a child at the end. Refused with an error log when it would make the group contain
    // itself or the child is disposed; false (silently) when it is a child already.
    bool append(const std::shared_ptr<Loader>& child);
    // Takes a child out without stopping it; false when it is not a child.
    bool remove(Loader& child);

    const std::vector<std::shared_ptr<Loader>>& children() const { return m_children; }
    // A direct child by name, or nullptr.
    std::shared_ptr<Loader> child(std::string_view name) const;
    // The first loader of that name anywhere below the group (depth first), or nullptr.
    std::shared_ptr<Loader> find(std::string_view name) const;
    // True when the loader is this group or lies anywhere below it.
    bool contains(const Loader& loader) const;

    int maxConnections() const { return m_options.maxConnections; }
    void setMaxConnections(int connections);
    bool skipFailed() const { return m_options.skipFailed; }
    void setSkipFailed(bool skip) { m_options.skipFailed = skip; }

    std::int64_t bytesLoaded() const override;
    std::int64_t bytesTotal() const override;

    Signal<const std::shared_ptr<FileLoader>&>& onChildComplete() { return m_childComplete; }
    Signal<const LoadFailure&>& onChildFail() { return m_childFail; }

    // Use create().
    LoaderGroup(std::string name, GroupOptions options);

private:
    friend class Loader;

    void startLoading() override;
    void stopLoading() override;
    void dropContent() override;
    // Disposing a group disposes every child with it ("the group with its content").
    void disposeContent() override;

    // Reports from the children (see Loader).
    void childProgressed();
    void childCompleted(Loader& child);
    void childFailed(Loader& child, const LoadFailure& failure);
    void childReset();
    void itemCompleted(const std::shared_ptr<FileLoader>& item);
    // With startsNextEarly, starts children in the connection that the completed child freed.
    void startNextEarly(const Loader& completed);
    void itemFailed(const LoadFailure& failure);

    // Starts children up to the connection limit and completes when all are done. Re-entered
    // from a child's report, it only asks the running pass for another round.
    void advance();
    void startChildren();
    bool isStartable(const Loader& child) const;
    std::shared_ptr<Loader> nextToStart() const;
    bool isSettled(const Loader& child) const;
    bool allSettled() const;
    void fail(const LoadFailure& failure);
    void loseCompletion();

    GroupOptions m_options;
    std::vector<std::shared_ptr<Loader>> m_children;
    // Children that failed during the current pass and are skipped until the next load().
    std::unordered_set<const Loader*> m_skipped;
    bool m_advancing = false;
    bool m_advanceAgain = false;
    Signal<const std::shared_ptr<FileLoader>&> m_childComplete;
    Signal<const LoadFailure&> m_childFail;
};

} // namespace platform
