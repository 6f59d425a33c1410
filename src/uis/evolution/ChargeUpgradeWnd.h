// Raises one charge of one mech by consuming materials: the charge's effect, level and bonus now
// and next, the energy picked against the level's need, and two lists (other mechs, fragment
// copies) in pages of eight that a vertical swipe turns. A mech is offered when the charge table
// gives it energy and it is unlocked, outside both troops and training, not advanced, and neither
// an experience nor a silver mech. A tap picks a material (CLICK_ITEM) and takes it off the list;
// the picks are the mediator's. The fragments are read from the bag itself, so a bag push shown
// with refreshFragments gives the counts the server left.
#pragma once

#include "uis/common/WithReturnWnd.h"
#include "uis/evolution/VexarItem.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace platform {
class Button;
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class ChargeConfig;
class ChargeQualityVO;
class PackModel;
class SelfModel;
class VertSwipePane;
class SwipeGesture;

struct ChargeUpgradeData {
    std::shared_ptr<VexarVO> vexar;
    std::int32_t pos = 0;
    std::shared_ptr<SelfModel> self;
    std::shared_ptr<PackModel> pack;
    std::shared_ptr<ChargeConfig> chargeConf;
};

class ChargeUpgradeWnd : public WithReturnWnd {
public:
    static constexpr ClickKind<> CLCIK_RESET{"CLCIK_RESET"};
    static constexpr ClickKind<> CLICK_UPGRADE{"CLICK_UPGRADE"};
    static constexpr ClickKind<ChargeMaterial> CLICK_ITEM{"CLICK_ITEM"};
    static constexpr double TRACK_LENGTH = 300;
    // The names of the two swipe areas.
    static constexpr const char* MECH_LIST = "mechList";
    static constexpr const char* FRAGMENT_LIST = "fragmentList";

    ChargeUpgradeWnd();
    ~ChargeUpgradeWnd() override;

    // Stores the data, turns both lists to their first page and updates.
    void setData(ChargeUpgradeData data);
    // The charge shown; below its maximum level, both lists rebuilt.
    void update();
    // Both lists rebuilt from the sources, their current pages shown at once.
    void reset();
    // The fragment list rebuilt from the bag as it is now, less the pieces picked since the
    // last rebuild; its current page shown at once.
    void refreshFragments();
    // The energy picked against the need of the current level; below 0 reads "0/0".
    void setPoint(std::int32_t energy);

    const std::shared_ptr<VexarVO>& vexar() const { return m_data.vexar; }
    std::int32_t pos() const { return m_data.pos; }
    // The charge at the position, or nullptr.
    std::shared_ptr<ChargeQualityVO> charge() const;
    const std::vector<ChargeMaterial>& mechs() const { return m_mechs.entries; }
    const std::vector<ChargeMaterial>& fragments() const { return m_parts.entries; }
    void dispose() override;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    struct MaterialList {
        std::vector<ChargeMaterial> entries;
        std::int32_t page = 0;
        std::shared_ptr<VertSwipePane> pane;
        std::unique_ptr<SwipeGesture> swipe;
    };

    void buildList(MaterialList& list, double x, const char* name);
    void showPage(MaterialList& list, std::int32_t mode);
    void onSwipe(MaterialList& list, std::int32_t direction);
    void pick(MaterialList& list, std::int32_t cell);
    bool offered(const VexarVO& mech) const;
    void write(const char* name, const std::string& text) const;

    ChargeUpgradeData m_data;
    // Fragment pieces picked since the lists were last rebuilt, by item id.
    std::map<std::int32_t, std::int32_t> m_pickedParts;
    MaterialList m_mechs;
    MaterialList m_parts;
    std::shared_ptr<platform::Sprite> m_frame;
    std::shared_ptr<platform::MovieClip> m_quality;
    std::shared_ptr<platform::DisplayObject> m_marker;
    double m_markerX = 0;
    std::shared_ptr<platform::Button> m_btnReset;
    std::shared_ptr<platform::Button> m_btnUpgrade;
};

} // namespace vexar
