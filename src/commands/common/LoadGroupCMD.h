// Loads a resource group (LOADGROUP with a std::shared_ptr<LoadGroupVO>) behind the modal loading
// window, registers every texture and atlas of it in the shared texture store under its loader's
// name (each leaves the store again when its loader is unloaded), reports LOADGROUP_PROGRESS and
// LOADGROUP_COMPLETE and then raises the request's follow-up event: always after "commongroup"
// and "logingroup", after any other group only while the game server is connected, so that no
// feature window opens without a connection.
//
// A file that fails raises the load-failure alert and the request stops following its group, so
// nothing opens behind the alert; its OK quits to the zone list with a platform logout, or in the
// "cn_t" edition loads the whole group again, which then completes as a first load does. The
// container holds the command from the request until its group completes, fails or is unloaded;
// a client that goes away first lets go of it, and its load stops unless another request waits
// for the group.
#pragma once

#include "platform/container/CommandHold.h"
#include "platform/container/TypedCommand.h"
#include "platform/signal/Connection.h"

#include <memory>

namespace platform {
class EventDispatcher;
class FileLoader;
class LoaderGroup;
struct LoadFailure;
} // namespace platform

namespace vexar {

class LoadGroupVO;
class SocketService;
class TQViewManager;
struct WindowEnvironment;

class LoadGroupCMD : public platform::TypedCommand<std::shared_ptr<LoadGroupVO>>,
                     public std::enable_shared_from_this<LoadGroupCMD> {
public:
    ~LoadGroupCMD() override;

    void inject(platform::Injector& injector) override;
    void execute(const std::shared_ptr<LoadGroupVO>& request) override;

private:
    void showLoadingWindow();
    void listen();
    void registerTexture(const std::shared_ptr<platform::FileLoader>& item);
    void onComplete();
    void onItemFail(const platform::LoadFailure& failure);
    // The group was unloaded before it completed (quitting unloads the feature groups): the
    // request is void, and a later request for the group is the only one that follows it.
    void onUnload();
    void reload();
    bool mayFollowUp() const;
    // Stops listening and lets go of the command, handing it back so that it lives until the
    // running handler returns.
    std::shared_ptr<platform::Command> stop();

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SocketService> m_socketService;
    std::shared_ptr<WindowEnvironment> m_windows;
    std::shared_ptr<LoadGroupVO> m_request;
    std::shared_ptr<platform::LoaderGroup> m_group;
    platform::ConnectionBag m_listening;
    platform::CommandHold m_hold;
    // A file of the current pass failed: its alert is up and the pass counts for nothing.
    bool m_failed = false;
    // The failed group is unloaded to load again; that unload does not void the request.
    bool m_reloading = false;
};

} // namespace vexar
