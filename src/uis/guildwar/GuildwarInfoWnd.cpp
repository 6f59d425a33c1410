/*
 * Keeps a short rolling log and shows it in a panel that slides in and out. addMsg trims the
 * stored lines, rebuilds the whole text from them and scrolls to the newest. toggle flips the
 * state and starts a tween towards the matching position. Both the tween and the scroll area run
 * on the window's juggler, so dispose stops the slide before the base class goes on.
 */
#include "uis/guildwar/GuildwarInfoWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalConfig.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/ui/ScrollContainer.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

namespace vexar {
namespace {

constexpr double AREA_X = 30;
constexpr double AREA_Y = 82;
constexpr double TEXT_SIZE = 20;
constexpr std::uint32_t WHITE = 0xFFFFFF;

// The font is chosen when the panel is built; a later change of language does not reach an
// existing panel.
std::string logFont() {
    const bool chinese = GlobalConfig::g_language == "cn_s" || GlobalConfig::g_language == "cn_t";
    return chinese ? "Droid Sans Fallback Regular" : "Arial";
}

} // namespace

GuildwarInfoWnd::GuildwarInfoWnd(MySwf& layout, double outX) : m_outX(outX) {
    const auto panel = layout.createSprite("spr_guildwar_info");
    panel->setName("spr_guildwar_info");
    addQuiackChild(panel);
    SwfHelper::getInstance().configBtnHandler(panel, "btnShow", clickListener());
    m_area = std::make_shared<platform::ScrollContainer>(juggler(), TEXT_WIDTH, AREA_HEIGHT);
    m_area->setName("infoarea");
    m_area->setPosition(AREA_X, AREA_Y);
    m_area->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    m_area->setVerticalScrollPolicy(platform::ScrollPolicy::On);
    addQuiackChild(m_area);
    m_text = std::make_shared<platform::TextField>(TEXT_WIDTH, TEXT_SIZE, "", logFont(), TEXT_SIZE, WHITE);
    m_text->setName("txtinfo");
    m_text->setMarkup(true);
    m_text->setAutoScale(false);
    // The height given above is only a start: the field grows with its lines, and addMsg relies on
    // that to tell when the text overflows.
    m_text->setAutoSize(platform::TextAutoSize::Vertical);
    m_area->content()->addChild(m_text);
    setX(m_outX);
}

void GuildwarInfoWnd::addMsg(const std::string& line) {
    if (line.empty()) {
        return;
    }
    m_lines.push_back(line);
    // The 21st line pushes out the first, so the text stays bounded however long the war runs.
    while (m_lines.size() > MAX_LINES) {
        m_lines.pop_front();
    }
    std::string all;
    for (const auto& one : m_lines) {
        all += one;
        all += '\n';
    }
    m_text->setText(all);
    // The height is read after setText, since it depends on the new text. Up to 476 px everything
    // fits and there is nothing to scroll.
    if (m_text->height() > AREA_HEIGHT) {
        m_area->scrollToPosition(0, m_area->maxVerticalScrollPosition());
    }
}

void GuildwarInfoWnd::toggle() {
    // The state flips at once, not when the slide ends, so a second tap during the slide turns the
    // panel round.
    m_in = !m_in;
    // A slide still running would pull x towards the old target against the new one. The new tween
    // starts from wherever the panel stands.
    juggler().killTweens(*this);
    // shared_from_this needs a shared_ptr to own the panel already, so toggle can't be called from
    // the constructor.
    m_tween = juggler().tween(shared_from_this(), SLIDE_SECONDS);
    // With outX at 960 the panel comes to rest at 585 when in, and back at 960 when out.
    m_tween->animate(platform::TweenProperty::X, m_in ? m_outX - SLIDE : m_outX);
}

void GuildwarInfoWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnShow") {
        toggle();
    }
}

void GuildwarInfoWnd::dispose() {
    juggler().killTweens(*this);
    m_tween.reset();
    BaseWnd::dispose();
}

} // namespace vexar
