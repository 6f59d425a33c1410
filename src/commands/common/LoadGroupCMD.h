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
// command keeps itself alive from the request until its group completes or fails.
#pragma once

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

class LoadGroupCMD : public platform::TypedCommand<std::shared_ptr<LoadGroupVO>>,
                     public std::enable_shared_from_this<LoadGroupCMD> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::shared_ptr<LoadGroupVO>& request) override;

private:
    void showLoadingWindow();
    void listen();
    void registerTexture(const std::shared_ptr<platform::FileLoader>& item);
    void onComplete();
    void onItemFail(const platform::LoadFailure& failure);
    void reload();
    bool mayFollowUp() const;
    // Stops listening and lets the command go once the running handler returns.
    void stop();

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<SocketService> m_socketService;
    std::shared_ptr<LoadGroupVO> m_request;
    std::shared_ptr<platform::LoaderGroup> m_group;
    platform::ConnectionBag m_listening;
    std::shared_ptr<LoadGroupCMD> m_self;
    // A file of the current pass failed: its alert is up and the pass counts for nothing.
    bool m_failed = false;
};

} // namespace vexar
