// One page of the sign-in calendar: five day cells, each with its day, the name and count of its
// first reward with that reward's picture, a taken mark and a button. A page leaving the swipe
// pane goes back to its panel's pool; dispose(pool) destroys the pooled pages.
#pragma once

#include "uis/activity/PooledPanelPage.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Button;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class ActivityTwo;
class IconProxy;
class SignItemVO;

class ActivityTwoItemes : public PooledPanelPage<ActivityTwoItemes> {
public:
    static constexpr std::size_t CELLS = 5;

    // A pooled page, or a new one, bound to the panel.
    static std::shared_ptr<ActivityTwoItemes> createItems(ActivityTwo& panel, const std::shared_ptr<Pool>& pool) {
        return take(pool, panel);
    }

    explicit ActivityTwoItemes(ActivityTwo& panel);

    void setData(std::vector<std::shared_ptr<SignItemVO>> days, std::int32_t signupday);
    // The days before the one to take show the taken mark and take no touches.
    void markTaken(std::int32_t signupday);

    // The texts a cell shows for its first reward, for the checks of the calendar.
    const std::string& nameText(std::size_t cell) const;
    const std::string& countText(std::size_t cell) const;
    bool takenShown(std::size_t cell) const;
    // The days of the page, in cell order.
    const std::vector<std::shared_ptr<SignItemVO>>& days() const { return m_days; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    struct Cell {
        std::shared_ptr<platform::TextField> txtDay;
        std::shared_ptr<platform::TextField> txtName;
        std::shared_ptr<platform::TextField> txtCount;
        std::shared_ptr<platform::DisplayObject> imgAwarded;
        std::shared_ptr<platform::Button> btnIcon;
        std::shared_ptr<IconProxy> icon;
    };

    void fillCell(Cell& cell, const SignItemVO* day);

    ActivityTwo& m_panel;
    std::array<Cell, CELLS> m_cells;
    std::vector<std::shared_ptr<SignItemVO>> m_days;
};

} // namespace vexar
