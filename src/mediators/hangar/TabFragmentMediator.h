// What the hangar's fragments tab does: an assemble click with enough fragments sends the
// compose request (with the wait window), with too few it shows an alert and sends nothing. While
// the tab shows, a change of the bag redraws it from the bag's fragments on the page it is on.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/hangar/TabFragment.h"

#include <memory>

namespace vexar {

class ItemVO;
class PackModel;
class SocketService;

class TabFragmentMediator : public WndMediator<TabFragment> {
public:
    TabFragmentMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void assemble(const ItemVO& stack);

    std::shared_ptr<SocketService> m_socketServ;
    std::shared_ptr<PackModel> m_packModel;
};

} // namespace vexar
