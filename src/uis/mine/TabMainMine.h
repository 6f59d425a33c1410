// The mine map's one tab: the mines of grade 1 as pictures, nine to a page in the places of the
// layout's "spr_mine", each with its holder line and its double-output mark, paged by swiping;
// the page counter, the attacks left, the price of more attacks and five buttons (Purchase,
// Battle Info, Formation, My Mine, Rules). It reads the list and the counters from the mine model
// at each fill, so a new list or counters push shows at the next redraw. A card's tap raises
// CLICK_MINE with the mine's index in the list.
#pragma once

#include "uis/common/BaseWnd.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Image;
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class HorSwipePane;
class MineModel;
class MineVO;
class SwipeGesture;

class TabMainMine : public BaseWnd {
public:
    static constexpr const char* MINE_LAYOUT = "minelayout";
    static constexpr std::int32_t CARDS_PER_PAGE = 9;
    static constexpr std::int32_t PAGE_WIDTH = 765;
    static constexpr std::int32_t GRADE = 1;

    static constexpr ClickKind<> CLICK_BUY{"CLICK_BUY"};
    static constexpr ClickKind<> CLICK_INFO{"CLICK_INFO"};
    static constexpr ClickKind<> CLICK_FORMATION{"CLICK_FORMATION"};
    static constexpr ClickKind<> CLICK_SELFMINE{"CLICK_SELFMINE"};
    static constexpr ClickKind<> CLICK_RULE{"CLICK_RULE"};
    // The index of the mine in the grade-1 list.
    static constexpr ClickKind<std::int32_t> CLICK_MINE{"CLICK_MINE"};

    TabMainMine();
    ~TabMainMine() override;

    // Keeps the model when given one, then draws the current page with the swipe pane's append
    // mode (0 at once, 2 from the right, 1 from the left).
    void setData(const std::shared_ptr<MineModel>& model, std::int32_t mode = 0);
    // Draws the current page again at once.
    void redraw() { draw(0); }
    void setCost(std::int32_t price);
    // The page the next fill shows.
    void currPage(std::int32_t page) { m_currPage = page < 0 ? 0 : page; }
    std::int32_t currentPage() const { return m_currPage; }
    std::int32_t pageCount() const { return m_maxPage; }
    const std::shared_ptr<MineModel>& model() const { return m_model; }
    void dispose() override;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    // One card of a page.
    struct MineItem {
        std::shared_ptr<platform::MovieClip> mcMine;
        std::shared_ptr<platform::DisplayObject> imgDouble;
        std::shared_ptr<platform::TextField> txtName;
        std::shared_ptr<platform::Button> btnMine;
        void visible(bool shown);
    };

    void draw(std::int32_t mode);
    std::shared_ptr<platform::Sprite> buildPage(std::array<MineItem, CARDS_PER_PAGE>& cards);
    void fillCard(MineItem& card, const MineVO& mine) const;
    void onSwipe(std::int32_t direction);
    std::shared_ptr<platform::Button> addButton(const char* symbol, const char* name, const std::string& caption,
                                                double x, double y);

    std::shared_ptr<MineModel> m_model;
    std::int32_t m_currPage = 0;
    std::int32_t m_maxPage = 1;
    std::shared_ptr<platform::TextField> m_txtPage;
    std::shared_ptr<platform::TextField> m_txtCount;
    std::shared_ptr<platform::TextField> m_txtPrice;
    std::shared_ptr<platform::Image> m_imgPrev;
    std::shared_ptr<platform::Image> m_imgNext;
    std::shared_ptr<HorSwipePane> m_slider;
    std::unique_ptr<SwipeGesture> m_swipe;
};

} // namespace vexar
