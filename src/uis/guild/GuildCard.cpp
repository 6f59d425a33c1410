/*
 * Builds a card with its icon holder and two buttons once, then lets it serve one record after
 * another. showFace() fills and reveals it, setVisible(false) hides it for an empty place, and
 * attach() decides who hears its buttons.
 */
#include "uis/guild/GuildCard.h"

#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/guild/GuildMemberFace.h"

namespace vexar {
namespace {

constexpr double FIRST_X = 20;
constexpr double STEP_X = 225;
constexpr double CARD_Y = 8;
constexpr std::int32_t BUTTON_X = 40;
constexpr std::int32_t BLUE_Y = 314;
constexpr std::int32_t PINK_Y = 366;

} // namespace

GuildCard::GuildCard(platform::Sprite& grid, std::int32_t place, MySwf& layout, const char* symbol,
                     std::initializer_list<const char*> shrunk, ButtonLabel blue, ButtonLabel pink) {
    m_card = layout.createSprite(BaseWnd::getResName(symbol));
    // CardPlace reads this name back to tell which card was tapped, so its form must stay "card"
    // plus one digit.
    m_card->setName("card" + std::to_string(place));
    // The place counts from 1, so four cards stand at x 20, 245, 470 and 695.
    m_card->setPosition(FIRST_X + STEP_X * (place - 1), CARD_Y);
    grid.addQuiackChild(m_card);
    const LayoutParts parts(m_card, symbol);
    for (const char* name : shrunk) {
        if (const auto field = parts.find<platform::TextField>(name)) {
            field->setAutoScale(true);
        }
    }
    // Without an "icon" sprite m_icon stays null, and showFace() passes that null on.
    if (const auto holder = parts.find<platform::Sprite>("icon")) {
        m_icon = std::make_shared<IconProxy>();
        holder->addQuiackChild(m_icon);
    }
    const SwfHelper& helper = SwfHelper::getInstance();
    // The handler argument is left empty; taps are connected later by attach().
    m_btnBlue = helper.createBlueBtn(BaseWnd::s_commSwf(), blue.caption, blue.name, BUTTON_X, BLUE_Y, {}, m_card.get());
    m_btnPink = helper.createPinkBtn(BaseWnd::s_commSwf(), pink.caption, pink.name, BUTTON_X, PINK_Y, {}, m_card.get());
    m_card->setVisible(false);
}

void GuildCard::setVisible(bool visible) { m_card->setVisible(visible); }

bool GuildCard::visible() const { return m_card->visible(); }

void GuildCard::showFace(const GuildMemberVO& member) {
    setVisible(true);
    GuildMemberFace::fill(m_card, m_icon.get(), member);
}

void GuildCard::attach(const BaseWnd::ButtonHandler& handler) {
    // Dropping the old connections first keeps a reused card from answering one tap twice.
    detach();
    for (const auto& button : {m_btnBlue, m_btnPink}) {
        if (button) {
            m_handlers += button->triggered.add(handler);
        }
    }
}

void GuildCard::detach() { m_handlers.disconnectAll(); }

} // namespace vexar
