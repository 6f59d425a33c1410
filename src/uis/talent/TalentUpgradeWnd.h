// The talent upgrade window: a talent's current and next level with their icons, the knowledge
// the upgrade costs and the player's, the two material places, and the list of the copies of the
// talent's book in the bag, of which the player chooses two. Filling it clears the materials
// (CLICK_CANCEL) and asks for the list (GET_LIST). Cached as "TalentUpgradeWnd";
// ShowTalentUpgradeCMD opens and fills it.
#pragma once

#include "uis/common/TalentUpgradeParam.h"
#include "uis/common/WithReturnWnd.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
class List;
class ListCollection;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class IconProxy;
class ItemVO;
class PlayerVO;

class TalentUpgradeWnd : public WithReturnWnd {
public:
    static constexpr ClickKind<> CLICK_OK{"click_ok"};
    static constexpr ClickKind<> CLICK_CANCEL{"click_cancel"};
    // The index of the row tapped.
    static constexpr ClickKind<std::int32_t> CLICK_ITEM{"click_item"};
    // The item row of the talent whose copies the list is to show.
    static constexpr ClickKind<std::shared_ptr<ItemBaseVO>> GET_LIST{"get_list"};

    TalentUpgradeWnd();

    // The player's knowledge.
    void setPlayervo(const std::shared_ptr<PlayerVO>& player);
    // The list shows these entries (TalentUpgradeEntry records).
    void setPackData(const std::shared_ptr<platform::ListCollection>& entries);
    void setData(const TalentUpgradeParam& data);
    // The material place 1 or 2 shows the book.
    void addMaterial(const ItemVO& item, std::int32_t slot);
    const TalentUpgradeParam& data() const { return m_data; }
    platform::List& list() const { return *m_list; }

    // The title: the talent's name without its level (the whole name without the language's
    // level marker).
    static std::string baseName(const std::string& name);

    void dispose() override;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void clearMaterials();
    // Raises CLICK from a borrowed record, for what no button raises: the call dispatches it.
    void raiseWithoutButton(const std::function<void(const std::shared_ptr<ClickVO>&)>& dispatch);
    void onRowSelected();

    TalentUpgradeParam m_data;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtName1;
    std::shared_ptr<platform::TextField> m_txtName2;
    std::shared_ptr<platform::TextField> m_txtInfo1;
    std::shared_ptr<platform::TextField> m_txtInfo2;
    std::shared_ptr<IconProxy> m_iconCurr;
    std::shared_ptr<IconProxy> m_iconNext;
    std::vector<std::shared_ptr<IconProxy>> m_materials;
    std::shared_ptr<platform::Sprite> m_myYueli;
    std::shared_ptr<platform::Sprite> m_price;
    std::shared_ptr<platform::List> m_list;
};

} // namespace vexar
