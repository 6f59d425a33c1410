// One card of the mech exchange: the offered thing's picture and name, and the count of the item
// paid over the card's badge. The whole card is one invisible button; a press delivers the
// card's offer to clickSig, which the card's tab connects to.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/signal/Signal.h"

#include <memory>

namespace platform {
class TextField;
}

namespace vexar {

class ExchangeVexarVO;
class ItemGroupVO;
class IconProxy;
class MySwf;

class ExchangeVexItem : public platform::Sprite {
public:
    static constexpr std::int32_t WIDTH = 134;
    static constexpr std::int32_t HEIGHT = 202;

    // Builds the card from the exchange layout and the common layout's badge.
    explicit ExchangeVexItem(MySwf& layout);

    // Shows the offer; a null offer, or one whose thing names nothing, hides the card.
    void setData(std::shared_ptr<ExchangeVexarVO> offer);
    const std::shared_ptr<ExchangeVexarVO>& data() const { return m_offer; }
    // Clears clickSig, then disposes the card.
    void dispose() override;

    platform::Signal<const std::shared_ptr<ExchangeVexarVO>&> clickSig{"clickSig"};

private:
    void showPicture(const ExchangeVexarVO& offer);
    // A group has no picture of its own: the first mech of the group, else its first item.
    void showGroupPicture(const ItemGroupVO& group);

    std::shared_ptr<ExchangeVexarVO> m_offer;
    std::shared_ptr<IconProxy> m_icon;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtNum;
};

} // namespace vexar
