// The advance tab of the mech detail window: the shown mech's stats now and after its next
// advance side by side, the four material slots (bag items and, where the advance eats one, a
// twin of the mech) with the amounts held, the silver cost and the level needed. Its buttons
// become clicks for TabAdvancedMediator, which checks and sends.
#pragma once

#include "uis/common/BaseWnd.h"

#include <array>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform {
class MovieClip;
class TextField;
} // namespace platform

namespace vexar {

class AdvanceVO;
class IconProxy;
class ItemVO;
class PlayerVO;
struct RurudTabData;
class VexarVO;

class TabAdvanced : public BaseWnd {
public:
    using ItemList = std::vector<std::shared_ptr<ItemVO>>;
    // A bag item of the advance, or the mech itself for the twin slot.
    using Material = std::variant<std::shared_ptr<ItemVO>, std::shared_ptr<VexarVO>>;

    static constexpr std::size_t MATERIAL_COUNT = 4;
    static constexpr std::int32_t MATERIAL_HIT = 116;
    static constexpr std::uint32_t ENOUGH_COLOUR = 0x00FF00;
    static constexpr std::uint32_t SHORT_COLOUR = 0xFF0000;

    static constexpr ClickKind<std::shared_ptr<VexarVO>> CLICK_ADVANCED{"CLICK_ADVANCED"};
    static constexpr ClickKind<std::shared_ptr<VexarVO>> CLICK_POTENTIAL{"CLICK_POTENTIAL"};
    static constexpr ClickKind<Material> CLICK_MATERIAL{"CLICK_MATERIAL"};

    TabAdvanced();

    // Keeps the player and the mech, then update(); one without either is ignored.
    void setData(const RurudTabData& data);
    // The bag's items the held amounts are counted from.
    void setPackData(ItemList items);
    void update();
    // Plays the advance effect over the tab.
    void showAdvanceEffect();
    void dispose() override;

    // The pieces of that item across every stack of the list.
    static std::int32_t heldCount(const ItemList& items, std::int32_t itemId);
    // Whether an advance of the mech may consume the other mech: another mech of its
    // configuration, neither locked nor standing in a troop.
    static bool canBeTwin(const PlayerVO& player, const VexarVO& mech, const VexarVO& other);
    // The twins the advance may consume (canBeTwin) whose advance level is not above the mech's,
    // so a slot that reads enough never meets a refusal for want of a twin.
    static std::int32_t twinCount(const PlayerVO& player, const VexarVO& mech);

    const std::shared_ptr<VexarVO>& vexar() const { return m_vexar; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    struct Column {
        std::shared_ptr<platform::TextField> name;
        std::shared_ptr<platform::TextField> level;
        std::shared_ptr<platform::TextField> hp;
        std::shared_ptr<platform::TextField> closeAttack;
        std::shared_ptr<platform::TextField> remoteAttack;
        std::shared_ptr<platform::TextField> closeDef;
        std::shared_ptr<platform::TextField> remoteDef;
        std::shared_ptr<platform::TextField> speed;
    };
    struct MaterialItem {
        std::shared_ptr<IconProxy> icon;
        std::shared_ptr<platform::TextField> count;
        std::shared_ptr<platform::Button> hit;
        void setVisible(bool visible) const;
    };

    Column resolveColumn(const std::string& suffix) const;
    void fillColumn(const Column& column, const AdvanceVO* advance, std::int32_t plusLv) const;
    void fillMaterials(const AdvanceVO& next);

    std::shared_ptr<PlayerVO> m_player;
    std::shared_ptr<VexarVO> m_vexar;
    ItemList m_items;
    std::shared_ptr<platform::Sprite> m_frame;
    Column m_now;
    Column m_next;
    std::shared_ptr<platform::TextField> m_txtSilver;
    std::shared_ptr<platform::TextField> m_txtInfo;
    std::array<MaterialItem, MATERIAL_COUNT> m_materials{};
    std::shared_ptr<platform::MovieClip> m_effect;
};

} // namespace vexar
