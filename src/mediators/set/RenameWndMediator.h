// The rename window's mediator: confirming asks whether to spend 100 diamonds, and the
// confirmation's OK sends the new name with the player's current head; cancelling and closing
// dispose the window, so the next opening starts empty.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/set/RenameWnd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vexar {

class SelfModel;

class RenameWndMediator : public WndMediator<RenameWnd> {
public:
    // Diamonds, named in the confirmation only: the server decides.
    static constexpr std::int32_t PRICE = 100;

    RenameWndMediator();

protected:
    void onInject(platform::Injector& injector) override;

private:
    void confirm(const std::string& name);

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
