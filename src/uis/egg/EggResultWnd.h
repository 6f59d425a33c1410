// What an egg opening hatched: one mech, or a batch of ten paged by swiping (1/10 ... 10/10),
// with the mech's name in its quality's colour, its kind badge and big picture, "Check Vexar"
// (CLICK_LEFT, the shown mech) and "Twist Again" or "Twist 10 Times" (CLICK_RIGHT, the same
// opening again). In the Chinese editions a charged SS opening also shows the SS openings left
// to the next tenth. A dialog over the egg window that grows into place; cached as
// "EggResultWnd", opened by ShowEggResultCMD.
#pragma once

#include "uis/common/BaseWnd.h"
#include "uis/egg/EggResultParam.h"
#include "uis/egg/OpenEggParam.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {
class Button;
class DisplayObject;
class MovieClip;
class TextField;
} // namespace platform

namespace vexar {

class HorSwipePane;
class SwipeGesture;
class VexarVO;

class EggResultWnd : public BaseWnd {
public:
    static constexpr ClickKind<std::shared_ptr<VexarVO>> CLICK_LEFT{"CLICK_LEFT"};
    static constexpr ClickKind<OpenEggParam> CLICK_RIGHT{"CLICK_RIGHT"};
    static constexpr double X = 230;
    static constexpr double Y = 70;
    static constexpr double GROW_SECONDS = 1;

    // How a mech comes in: replacing the page, or sliding in after or before it.
    enum class Arrival { Immediately, FromNext, FromPrev };

    EggResultWnd();
    ~EggResultWnd() override;

    // The SS countdown from the SS count, 10 - (count mod 10), or none without an SS record; back
    // to the first page.
    void setCount(std::optional<std::int32_t> ssCount);
    void setData(const EggResultParam& data, Arrival arrival = Arrival::Immediately);

    // The SS openings left to the next tenth, 1 to 10.
    static std::int32_t countdownOf(std::int64_t ssCount);

    std::int32_t currentPage() const { return m_page; }
    std::int32_t pageCount() const { return m_pages; }
    std::int32_t countdown() const { return m_countdown; }
    std::shared_ptr<VexarVO> shownMech() const;
    // 0 without an SS record: no countdown shows.
    // Whether the countdown and its label show.
    bool countdownShown() const;
    void swipe(std::int32_t direction);
    void dispose() override;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void grow();

    EggResultParam m_data;
    std::int32_t m_page = 0;
    std::int32_t m_pages = 1;
    std::int32_t m_countdown = 10;
    std::shared_ptr<platform::DisplayObject> m_layout;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtTime;
    std::shared_ptr<platform::TextField> m_txtNext;
    std::shared_ptr<platform::TextField> m_txtPage;
    std::shared_ptr<platform::DisplayObject> m_arrowLeft;
    std::shared_ptr<platform::DisplayObject> m_arrowRight;
    std::shared_ptr<platform::MovieClip> m_kind;
    std::shared_ptr<platform::DisplayObject> m_swipeArea;
    std::shared_ptr<platform::Button> m_btnRight;
    std::shared_ptr<HorSwipePane> m_slider;
    std::unique_ptr<SwipeGesture> m_swipe;
};

} // namespace vexar
