// What the guild's member and applicant cards share: the card symbol of the guild layout at its
// place on a page (named "cardN"), the member's face, and a blue and a pink button whose taps go
// to the page's handler.
#pragma once

#include "platform/signal/Connection.h"
#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

namespace platform {
class Button;
class Sprite;
} // namespace platform

namespace vexar {

class GuildMemberVO;
class IconProxy;
class MySwf;

class GuildCard {
public:
    // A card button as it is first made: its name and caption.
    struct ButtonLabel {
        const char* name;
        const std::string& caption;
    };

    // Lays the symbol's card at `place` (from 1) of `grid`, hidden; `shrunk` names the text fields
    // that scale down to fit their boxes.
    GuildCard(platform::Sprite& grid, std::int32_t place, MySwf& layout, const char* symbol,
              std::initializer_list<const char*> shrunk, ButtonLabel blue, ButtonLabel pink);

    void setVisible(bool visible);
    bool visible() const;
    void attach(const BaseWnd::ButtonHandler& handler);
    void detach();

    const std::shared_ptr<platform::Button>& blueButton() const { return m_btnBlue; }
    const std::shared_ptr<platform::Button>& pinkButton() const { return m_btnPink; }
    const std::shared_ptr<platform::Sprite>& card() const { return m_card; }

protected:
    // Shows the card with the member's face.
    void showFace(const GuildMemberVO& member);

private:
    std::shared_ptr<platform::Sprite> m_card;
    std::shared_ptr<IconProxy> m_icon;
    std::shared_ptr<platform::Button> m_btnBlue;
    std::shared_ptr<platform::Button> m_btnPink;
    platform::ConnectionBag m_handlers;
};

} // namespace vexar
