// The honour shop's mediator: an exchange asked for after its confirmation (the server checks the
// price and the limits), the preview of what a card gives, the redraws after a purchase or a new
// day and of the prestige, and the way back to the arena (return) or the city (close).
#pragma once

#include "mediators/WndMediator.h"
#include "uis/honorshop/ExchangeAwardWnd.h"

#include <memory>
#include <variant>

namespace vexar {

class CrispVO;
class EquipBaseVO;
class HonorShopVO;
class ItemBaseVO;
class PilotBaseVO;
class SelfModel;
class VexarBaseVO;

class ExchangeAwardWndMediator : public WndMediator<ExchangeAwardWnd> {
public:
    ExchangeAwardWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void confirmExchange(const HonorShopVO& entry);
    void preview(const HonorShopVO& entry);
    // The preview of each kind of goods, with Confirm as its one button; none for no goods.
    void showPreview(const std::monostate&);
    void showPreview(const std::shared_ptr<VexarBaseVO>& mech);
    void showPreview(const std::shared_ptr<PilotBaseVO>& pilot);
    void showPreview(const std::shared_ptr<EquipBaseVO>& equip);
    void showPreview(const std::shared_ptr<ItemBaseVO>& item);
    void showPreview(const std::shared_ptr<CrispVO>& crisp);

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
