// What the talent pane does: it shows the copy price and, for a player of level 3 or more, turns
// its buttons into the talent actions: copying asks for confirmation before the request, changing
// and learning open the talent list, upgrading opens the upgrade window (or says the talent is at
// its top level). Below level 3 every action only shows the level it needs.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/pilotstrong/TabTalent.h"

#include <memory>

namespace vexar {

class CostConfig;
class ItemConfig;
class SelfModel;
class TalentConfig;

class TabTalentMediator : public WndMediator<TabTalent> {
public:
    static constexpr std::int32_t NEED_LEVEL = 3;
    static constexpr std::int32_t MAX_TALENT_LEVEL = 10;

    TabTalentMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onRegister() override;

private:
    // Shows the level alert and gives false below the level the actions need.
    bool levelAllows();
    void copy(const TalentOperParam& talent);
    void upgrade(const TabTalent::UpgradeClick& click);
    void alert(const std::string& text);

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<CostConfig> m_costConfig;
    std::shared_ptr<TalentConfig> m_talentConfig;
    std::shared_ptr<ItemConfig> m_itemConfig;
};

} // namespace vexar
