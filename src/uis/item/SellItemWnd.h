// The sale dialog of a bag item: how many to sell, from 1 to the record's count, and the silver
// they bring (the item's sell price times the count). Its confirm raises CLICK_OK with the item's
// id and the count; SellItemWndMediator asks the server. Cached as "SellItemWnd".
#pragma once

#include "uis/item/ItemCountWnd.h"

#include <memory>

namespace platform {
class TextField;
}

namespace vexar {

class SellItemWnd : public ItemCountWnd {
public:
    SellItemWnd();

protected:
    // At most the maximum, then at least 1, so a maximum below 1 still gives 1.
    std::int32_t clamped(std::int32_t count) const override;
    void showCount() override;

private:
    std::shared_ptr<platform::TextField> m_txtSilver;
};

} // namespace vexar
