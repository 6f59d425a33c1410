// What the equipment detail popup's buttons do; every button first hides the popup. Sell refuses
// a worn piece, else confirms the price (the sell price plus a tenth of the strengthening steps
// taken) and sells on OK; Reinforce opens the firm at the piece; an exchange preview's middle
// button confirms the exchange for one piece; any other middle button only closes.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/equip/ViewEquipWnd.h"

#include <cstdint>
#include <memory>

namespace vexar {

class StrongConfig;

class ViewEquipWndMediator : public WndMediator<ViewEquipWnd> {
public:
    ViewEquipWndMediator();

    // sellSilver plus the whole part of a tenth of the prices of the steps from level 1 to the
    // piece's level, each priced as the step from that level to the next.
    static std::int32_t sellPrice(const EquipVO& piece, const StrongConfig& prices);

protected:
    void onInject(platform::Injector& injector) override;

private:
    void sell(const EquipVO& piece);
    void reinforce(const std::shared_ptr<EquipVO>& piece);
    void middle(const ViewEquipParam& request);

    std::shared_ptr<StrongConfig> m_strongConf;
};

} // namespace vexar
