// The base of the bag's count dialogs (selling, opening boxes): the item's icon and its name in
// its quality's colour, a count that starts at 1 at every filling and is clamped by the dialog's
// own rule after every step of -10, -1, +1 or +10, the confirm button (which raises CLICK_OK with
// the item's id and the count) and the close button.
#pragma once

#include "global/GlobalString.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/ItemCountParam.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class IconProxy;
class ItemVO;

class ItemCountWnd : public BaseWnd {
public:
    static constexpr ClickKind<ItemCountParam> CLICK_OK{"CLICK_OK"};

    // Shows the item with the count 1; without an item nothing changes.
    void setData(const std::shared_ptr<ItemVO>& item, std::int32_t maxCount);

    std::int32_t count() const { return m_count; }

protected:
    // Built from the common layout's symbol in the language's variant; the name line is the text
    // of nameKey with the colour and the name.
    ItemCountWnd(const std::string& symbol, TextKey nameKey);

    // The count after a step, by the dialog's rule.
    virtual std::int32_t clamped(std::int32_t count) const = 0;
    // Shows the count (and what goes with it).
    virtual void showCount();

    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

    std::shared_ptr<platform::Sprite> m_dialog;
    std::shared_ptr<ItemVO> m_item;
    std::int32_t m_maxCount = 0;
    std::int32_t m_count = 1;

private:
    void step(std::int32_t by);

    TextKey m_nameKey;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtCount;
    std::shared_ptr<IconProxy> m_icon;
};

} // namespace vexar
