// One name slot of a formation page: the name text "txtName_N" and the button graphic "btn_N"
// of the page's "spr_formation_item", shown and hidden together. The button does nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Button;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class GuildMemberItem {
public:
    // Binds the slot of the page's grid; place counts from 1, the layout's names from 0.
    GuildMemberItem(platform::Sprite& grid, std::int32_t place);

    void setName(const std::string& name);
    void setVisible(bool visible);
    bool visible() const { return m_visible; }
    // The slot's button has no handler, so there is nothing to cut.
    void detach() {}

private:
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::Button> m_btn;
    bool m_visible = true;
};

} // namespace vexar
