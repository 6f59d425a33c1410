// The reward tab of the egg window: the featured mech of the reward board (its big picture,
// quality and name) and the three winner rows, ranks 1 to 3, each with the winner's name, the
// gold amount and a claim button ("Receive Reward", or disabled "Already Received" once taken).
// A claim tap raises CLICK_REWARD; the click's target name ("btnreward1" to "btnreward3") names
// the row.
#pragma once

#include "models/EggModel.h"
#include "uis/common/BaseWnd.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Button;
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class IconProxy;
class VexarBaseVO;

class TabEggReward : public BaseWnd {
public:
    // The name of the claim button tapped.
    static constexpr ClickKind<std::string> CLICK_REWARD{"CLICK_REWARD"};
    static constexpr const char* REWARD_BUTTON = "btnreward";

    TabEggReward();

    // The featured mech (unchanged for none) and the winners (all rows empty for none).
    void setData(const std::shared_ptr<VexarBaseVO>& target,
                 const std::optional<std::vector<EggModel::BingoUser>>& winners);

    // The row a claim button's name stands for, 0 to 2, or nothing for another name.
    static std::optional<std::size_t> rowOf(std::string_view buttonName);

    struct Row {
        std::shared_ptr<platform::TextField> name;
        std::shared_ptr<platform::TextField> gold;
        std::shared_ptr<platform::Button> button;
    };
    const std::array<Row, EggModel::BOARD_ROWS>& rows() const { return m_rows; }

    void dispose() override;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void resetRow(Row& row);

    std::shared_ptr<platform::Sprite> m_layout;
    std::shared_ptr<IconProxy> m_icon;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::MovieClip> m_quality;
    std::array<Row, EggModel::BOARD_ROWS> m_rows;
};

} // namespace vexar
