// What the talent upgrade window does: it lists the copies of the talent's book in the bag (one
// fewer for a book of the bag, which is itself one of them), lets the player choose two of them
// as materials in the order tapped, and on OK checks the knowledge first and the materials second
// before it asks to confirm the upgrade. After an upgrade it moves the window on to the next level.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/talent/TalentUpgradeEntry.h"
#include "uis/talent/TalentUpgradeWnd.h"

#include <memory>
#include <vector>

namespace platform {
class ListCollection;
}

namespace vexar {

class ItemConfig;
class PackModel;
class SelfModel;
class TalentConfig;

class TalentUpgradeWndMediator : public WndMediator<TalentUpgradeWnd> {
public:
    static constexpr std::size_t MATERIAL_COUNT = 2;

    TalentUpgradeWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;
    // The window leaves for good (a fight, quitting): nothing of the bag it listed is kept.
    void onRemove() override;

private:
    void getList(const std::shared_ptr<ItemBaseVO>& talent);
    void choose(std::int32_t index);
    void dropMaterials();
    void confirm();
    void upgradeScuss();
    void alert(const std::string& text);

    std::shared_ptr<PackModel> m_packModel;
    std::shared_ptr<TalentConfig> m_talentConfig;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<ItemConfig> m_itemConfig;
    std::vector<std::shared_ptr<TalentUpgradeEntry>> m_entries;
    std::shared_ptr<platform::ListCollection> m_collection;
    std::vector<std::shared_ptr<TalentUpgradeEntry>> m_materials;
};

} // namespace vexar
