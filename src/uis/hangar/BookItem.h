// One cell of a page of the mech book: the parts of the page's grid whose names end in the cell's
// place (1 to 18) and the invisible button over the cell. A mech the player has owned shows in
// full, one only seen at half opacity, one not yet met as "????" that does not react to a tap.
#pragma once

#include "platform/signal/Connection.h"
#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>

namespace platform {
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class IconProxy;
class VexarVO;

class BookItem {
public:
    static constexpr std::int32_t CELL_WIDTH = 145;
    static constexpr std::int32_t CELL_HEIGHT = 159;
    static constexpr double SEEN_ALPHA = 0.5;

    BookItem(platform::Sprite& grid, std::int32_t place);

    void setVisible(bool visible);
    bool visible() const { return m_visible; }
    // Shows the mech as owned, seen or not met; only an owned or seen mech gets the handler.
    void fill(const VexarVO& mech, bool owned, bool seen, const BaseWnd::ButtonHandler& handler);
    void detach();

    const std::shared_ptr<platform::Button>& button() const { return m_btn; }

private:
    bool m_visible = true;
    std::shared_ptr<platform::DisplayObject> m_bg;
    std::shared_ptr<platform::DisplayObject> m_none;
    std::shared_ptr<platform::Sprite> m_iconHolder;
    std::shared_ptr<IconProxy> m_icon;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::Button> m_btn;
    platform::ConnectionBag m_handlers;
};

} // namespace vexar
