// What the bag window does: closing goes to the city, returning hides it for reuse; a card's icon
// or view button opens the item preview; the action button leads to the item's use (the exchange
// ticket to the mech exchange, a talent book to its upgrade, a VIP pack to its opening, a chest or
// key to opening chests, any other item to its sale). While bound, every change of the bag
// refills the selected tab, also while the window is hidden. When the window leaves the display
// for good, its tabs and their pages go with it.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/pack/PackWnd.h"

#include <memory>

namespace vexar {

class ItemConfig;
class ItemVO;
class PackModel;
class TalentConfig;

class PackMediator : public WndMediator<PackWnd> {
public:
    PackMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    void onRemove() override;

private:
    void use(const std::shared_ptr<ItemVO>& stack);
    void upgradeTalent(const ItemVO& book);
    void openChest(const std::shared_ptr<ItemVO>& stack);
    void alert(const std::string& text);

    std::shared_ptr<PackModel> m_packModel;
    std::shared_ptr<ItemConfig> m_itemConf;
    std::shared_ptr<TalentConfig> m_talentConf;
};

} // namespace vexar
