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

std::shared_ptr<ZoneVO> ServerListRenderer::zone() const {
    const auto* zone = std::any_cast<std::shared_ptr<ZoneVO>>(&data());
    return zone ? *zone : nullptr;
}

void ServerListRenderer::commitData() {
    const auto shown = zone();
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
