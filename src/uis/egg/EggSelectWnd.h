// The choice before an SS egg: one SS egg (with its price, or "free" while the free timer has
// run out, and the every-tenth mark when the next egg is a tenth) or ten SS eggs with their price.
// A dialog over the egg window; cached as "EggSelectWnd", opened by ShowEggSelectCMD.
#pragma once

#include "uis/common/BaseWnd.h"

#include <memory>

namespace platform {
class Button;
class DisplayObject;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class CostConfig;

class EggSelectWnd : public BaseWnd {
public:
    static constexpr ClickKind<> EGG_ONE{"EGG_ONE"};
    static constexpr ClickKind<> EGG_TEN{"EGG_TEN"};
    // Where the dialog stands in the design area.
    static constexpr double X = 210;
    static constexpr double Y = 150;

    EggSelectWnd();

    // The prices of "EGG_SS" and "EGG_SS_X10"; once, when the window is made.
    void setCost(const CostConfig& costs);
    // The free label shows exactly when the egg is free, the one-egg price exactly when it is
    // not, the mark when it is not free and the next egg is a tenth.
    void setData(bool free, bool mark);

    const std::shared_ptr<platform::TextField>& freeLabel() const { return m_txtFree; }
    const std::shared_ptr<platform::Sprite>& onePrice() const { return m_priceOne; }
    const std::shared_ptr<platform::Sprite>& tenPrice() const { return m_priceTen; }
    const std::shared_ptr<platform::DisplayObject>& mark() const { return m_mark; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void showArt(const std::shared_ptr<platform::Button>& button) const;

    std::shared_ptr<platform::Sprite> m_layout;
    std::shared_ptr<platform::TextField> m_txtFree;
    std::shared_ptr<platform::DisplayObject> m_mark;
    std::shared_ptr<platform::Sprite> m_priceOne;
    std::shared_ptr<platform::Sprite> m_priceTen;
    bool m_free = false;
    bool m_markOn = false;
};

} // namespace vexar
