// The top-ten dialog's mediator: the rows drawn from the arena model when the list arrives, and
// the dialog disposed when closed.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/arena/TopTenWnd.h"

#include <memory>

namespace vexar {

class ArenaModel;

class TopTenWndMediator : public WndMediator<TopTenWnd> {
public:
    TopTenWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    std::shared_ptr<ArenaModel> m_arenaModel;
};

} // namespace vexar
