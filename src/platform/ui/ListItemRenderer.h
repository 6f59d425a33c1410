// One row of a List: a sprite that shows the item the list gives it. A list makes only as many
// rows as it shows and hands a row scrolled out of view the next item that scrolls in, so a
// row fills itself from whatever item it gets in commitData, and shows nothing for an empty one.
// The chat panel's lines and the guild's event log are rows of this kind.
#pragma once

#include "platform/display/Sprite.h"

#include <any>
#include <cstdint>

namespace platform {

class List;

class ListItemRenderer : public Sprite {
public:
    ListItemRenderer() = default;

    // Empty while the row waits to be reused.
    const std::any& data() const { return m_data; }
    // -1 while the row waits to be reused.
    std::int32_t index() const { return m_index; }
    bool isSelected() const { return m_selected; }

    // How tall the row is once filled; the row's own height unless the row says otherwise.
    virtual double rowHeight() const { return height(); }

protected:
    // The data changed: fill the row from data().
    virtual void commitData() {}
    // The selection changed.
    virtual void commitSelection() {}
    // A list that stretches its rows gives each row the width of its view port.
    virtual void setRowWidth(double) {}

private:
    friend class List;
    void assign(std::int32_t index, const std::any& data);
    void select(bool selected);

    std::any m_data;
    std::int32_t m_index = -1;
    bool m_selected = false;
};

} // namespace platform
