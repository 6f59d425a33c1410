// Closes the level-up window on its button, hidden for reuse. At the levels where the tutorial
// goes on in the city (3, 5, 7, 9 and 10) it also closes a victory window, moves the guide on and
// takes the player back to the city.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/city/ViewUpgradeWnd.h"

#include <array>
#include <cstdint>
#include <memory>

namespace vexar {

class SelfModel;

class ViewUpgradeWndMeidator : public WndMediator<ViewUpgradeWnd> {
public:
    static constexpr std::array<std::int32_t, 5> CITY_LEVELS = {3, 5, 7, 9, 10};

    ViewUpgradeWndMeidator();

protected:
    void onInject(platform::Injector& injector) override;

private:
    void close();

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
