// The egg tab of the egg window: the A, S and SS eggs from left to right, each with its free
// timer, its price and its open button, and the tip over the SS egg. A and S eggs shake before
// they raise OPEN_EGG; the SS egg raises it at once (its select window then asks for the SS
// animation, playEggAnim, after which OPEN_SS carries the count). While an egg shakes the whole
// egg window takes no touches.
#pragma once

#include "models/EggModel.h"
#include "uis/common/ArtDeadline.h"
#include "uis/common/BaseWnd.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace platform {
class Button;
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class CostConfig;

class TabEgg : public BaseWnd {
public:
    // The layout library of the egg windows, loaded with the group "egggroup".
    static constexpr const char* EGG_LAYOUT = "egglayout";

    struct OpenEgg {
        std::int32_t quality = 0;
        // The timer of the egg read "This Time Free" when it was opened.
        bool free = false;
    };
    static constexpr ClickKind<OpenEgg> OPEN_EGG{"OPEN_EGG"};
    // The SS count that PLAY_EGGANIM asked for.
    static constexpr ClickKind<std::int32_t> OPEN_SS{"OPEN_SS"};

    static constexpr std::uint32_t COLOUR_REFRESH = 0xFF668C;
    static constexpr std::uint32_t COLOUR_FREE = 0xFFFFFF;
    static constexpr std::uint32_t COLOUR_TIMER = 0xFFD202;

    TabEgg();

    // The price labels of "EGG_A", "EGG_S" and "EGG_SS" under their eggs; made the first time only.
    void setCost(const CostConfig& costs);
    // The three timers from the free-egg state at the server second.
    void setData(const EggModel& eggs, double serverTime);
    // Shakes the SS egg, then raises OPEN_SS with the count.
    void playEggAnim(std::int32_t count);
    // The tip clip on its second frame when on, else on its first.
    void setTipsState(bool on);

    // What a timer shows: its text, its colour and whether the egg is free by it.
    struct Timer {
        std::string text;
        std::uint32_t colour = COLOUR_TIMER;
        bool free = false;
    };
    static Timer timerOf(const EggModel& eggs, std::int32_t quality, double serverTime);

    bool isFree(std::int32_t quality) const;
    bool animating() const { return m_animating; }

    void dispose() override;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    struct Column {
        std::int32_t quality = 0;
        std::shared_ptr<platform::MovieClip> egg;
        std::shared_ptr<platform::TextField> timer;
        std::shared_ptr<platform::Button> button;
        std::shared_ptr<platform::Sprite> price;
        bool free = false;
    };

    void shake(Column& column, std::function<void()> then);
    void setWindowTouchable(bool touchable);

    std::shared_ptr<platform::Sprite> m_layout;
    std::shared_ptr<platform::MovieClip> m_tip;
    std::array<Column, 3> m_columns;
    ArtDeadline m_shakeWait;
    bool m_animating = false;
    bool m_hasCost = false;
};

} // namespace vexar
