// The titles window, opened from the arena: every title of the table in a list, the held title
// beside the selected one (name, honour needed, salary, damage bonus), the player's honour and
// rank, and the upgrade button for a title above the held one. Cached as "TitleUpgradeWnd";
// ShowTitleUpgradeCMD opens and fills it.
#pragma once

#include "uis/common/WithReturnWnd.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
class List;
class ListCollection;
class TextField;
} // namespace platform

namespace vexar {

class PlayerVO;
class TitleVO;

class TitleUpgradeWnd : public WithReturnWnd {
public:
    static constexpr const char* ARENA_LAYOUT = "arenalayout";
    static constexpr double ROW_GAP = 12;

    // The selected title.
    static constexpr ClickKind<std::shared_ptr<TitleVO>> CLICK_UPGRADE{"CLICK_UPGRADE"};

    TitleUpgradeWnd();

    // The list's titles; row 0 is selected.
    void setTitles(const std::vector<std::shared_ptr<TitleVO>>& titles);
    // The rank, the player's honour and held title; while row 0 is selected, the held title's row
    // is selected (the row at the held title's id, or the last row past the list's end).
    void setData(std::int32_t rank, const std::shared_ptr<PlayerVO>& player);

    // The two bonus lines of a title: its buff in hundredths of a percent, whole percents shown.
    static std::string bonusText(const TitleVO& title);

    std::shared_ptr<TitleVO> selectedTitle() const;
    const platform::List& list() const { return *m_list; }
    void dispose() override;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    std::shared_ptr<platform::TextField> badge(double x, double y);
    void selectRow(std::int32_t index);
    void updateNewTitle();

    std::shared_ptr<platform::TextField> m_txtRank;
    std::shared_ptr<platform::TextField> m_txtTitle;
    std::shared_ptr<platform::TextField> m_txtCurrTitle;
    std::shared_ptr<platform::TextField> m_txtCurrSalary;
    std::shared_ptr<platform::TextField> m_txtCurrInfo;
    std::shared_ptr<platform::TextField> m_txtNewTitle;
    std::shared_ptr<platform::TextField> m_txtNewSalary;
    std::shared_ptr<platform::TextField> m_txtNewInfo;
    std::shared_ptr<platform::TextField> m_ownHonor;
    std::shared_ptr<platform::TextField> m_currHonor;
    std::shared_ptr<platform::TextField> m_newHonor;
    std::shared_ptr<platform::Button> m_btnUpgrade;
    std::shared_ptr<platform::List> m_list;
    std::shared_ptr<platform::ListCollection> m_titles;
    std::shared_ptr<PlayerVO> m_player;
};

} // namespace vexar
