// One page of the level-gift ladder, pooled by its panel: four cells of a background (frame 1 once
// claimed), a title, a picture button, a claimed mark and a claim button shown while the gift is open. A cell
// without a gift is hidden whole.
#pragma once

#include "uis/activity/PooledPanelPage.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Button;
class MovieClip;
class TextField;
} // namespace platform

namespace vexar {

class ActivityThree;
class LevelItemVO;

class ActivityThreeItemes : public PooledPanelPage<ActivityThreeItemes> {
public:
    static constexpr std::size_t CELLS = 4;

    explicit ActivityThreeItemes(ActivityThree& panel);

    void setData(std::vector<std::shared_ptr<LevelItemVO>> gifts, const std::vector<std::int32_t>& claimed);
    void setClaimed(const std::vector<std::int32_t>& claimed);

    bool claimButtonShown(std::size_t cell) const;
    bool markShown(std::size_t cell) const;
    bool cellShown(std::size_t cell) const;
    // The gifts of the page, in cell order.
    const std::vector<std::shared_ptr<LevelItemVO>>& gifts() const { return m_gifts; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    struct Cell {
        std::shared_ptr<platform::MovieClip> bg;
        std::shared_ptr<platform::TextField> txtName;
        std::shared_ptr<platform::DisplayObject> imgAward;
        std::shared_ptr<platform::Button> btnIcon;
        std::shared_ptr<platform::Button> btn;
    };

    ActivityThree& m_panel;
    std::array<Cell, CELLS> m_cells;
    std::vector<std::shared_ptr<LevelItemVO>> m_gifts;
};

} // namespace vexar
