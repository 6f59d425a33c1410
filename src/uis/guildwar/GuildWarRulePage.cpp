/*
 * Puts one tall sprite of the guild layout into a pane that scrolls it vertically. A derived page
 * chooses the sprite by passing its symbol to the protected constructor.
 */
#include "uis/guildwar/GuildWarRulePage.h"

#include "platform/ui/ScrollContainer.h"
#include "uis/common/MySwf.h"

namespace vexar {

GuildWarRulePage::GuildWarRulePage(const std::string& symbol) {
    _swf = createSwf(GUILD_LAYOUT);
    m_pane = std::make_shared<platform::ScrollContainer>(juggler(), PANE_WIDTH, PANE_HEIGHT);
    m_pane->setName("pane");
    m_pane->setPosition(PANE_X, PANE_Y);
    m_pane->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    addQuiackChild(m_pane);
    // getResName picks the name for the language, so derived pages pass the plain symbol. The
    // sprite goes into the pane's content, not into the window, because only the content scrolls.
    m_page = _swf->createSprite(getResName(symbol));
    m_page->setTouchable(false);
    m_pane->content()->addChild(m_page);
}

} // namespace vexar
