/*
 * Builds a row's skin once in the constructor and rewrites its two texts in commitData() from
 * whichever zone record() then holds, so one row serves many zones in turn.
 */
#include "uis/login/ServerListRenderer.h"

#include "global/GlobalString.h"
#include "login/ZoneVO.h"
#include "platform/layout/LayoutLibrary.h"
#include "uis/common/LayoutParts.h"

namespace vexar {

ServerListRenderer::ServerListRenderer(platform::LayoutLibrary& layout) : m_skin(layout.createSprite("spr_server")) {
    m_skin->setName("server");
    addQuiackChild(m_skin);
    const LayoutParts parts(m_skin, "ServerListRenderer");
    m_txtName = parts.find<platform::TextField>("txtname");
    m_txtState = parts.find<platform::TextField>("txtstate");
}

void ServerListRenderer::commitData() {
    // With no zone both texts are emptied, so a reused row keeps nothing of the zone it showed
    // before.
    const auto shown = record();
    if (m_txtName) {
        m_txtName->setText(shown ? shown->name : std::string());
    }
    if (m_txtState) {
        const bool recommended = shown && shown->bRecommend;
        m_txtState->setText(!shown ? std::string() : recommended ? GlobalString::NEW : GlobalString::FULL);
        m_txtState->setColour(recommended ? NEW_COLOUR : FULL_COLOUR);
    }
}

} // namespace vexar
