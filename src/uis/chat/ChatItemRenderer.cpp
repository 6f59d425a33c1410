/*
 * Builds a chat row from the layout symbol and refills it for the record it is handed. commitData
 * opens the flattened picture, writes the name and the line and flattens it again, while rowHeight
 * reads the skin's height as the text has left it.
 */
#include "uis/chat/ChatItemRenderer.h"

#include "enums/EnumChatModel.h"
#include "models/vo/ChatVO.h"
#include "platform/layout/LayoutLibrary.h"
#include "uis/common/LayoutParts.h"

namespace vexar {

ChatItemRenderer::ChatItemRenderer(platform::LayoutLibrary& layout)
    : m_skin(layout.createSprite("spr_chat_item")) {
    addQuiackChild(m_skin);
    const LayoutParts parts(m_skin, "ChatItemRenderer");
    m_txtName = parts.find<platform::TextField>("txtname");
    m_txtContent = parts.find<platform::TextField>("txtcontent");
    for (const auto& field : {m_txtName, m_txtContent}) {
        if (field) {
            field->setMarkup(false);
        }
    }
    if (m_txtContent) {
        m_txtContent->setAutoScale(false);
        m_txtContent->setAutoSize(platform::TextAutoSize::Vertical);
    }
}

double ChatItemRenderer::rowHeight() const {
    return m_skin->height();
}

std::uint32_t ChatItemRenderer::nameColour(std::int32_t model) {
    switch (model) {
    case EnumChatModel::chatmode_system:
        return SYSTEM_COLOUR;
    case EnumChatModel::chatmode_guild:
        return GUILD_COLOUR;
    // The public mode and model values not listed above get the world colour.
    default:
        return WORLD_COLOUR;
    }
}

void ChatItemRenderer::commitData() {
    // The old picture is opened first, since changes under a flattened skin do not show until it
    // is flattened again. An empty row returns early and stays open.
    m_skin->unflatten();
    const auto shown = record();
    m_skin->setVisible(shown != nullptr);
    if (!shown) {
        return;
    }
    if (m_txtName) {
        m_txtName->setText(shown->talkerName);
        m_txtName->setColour(nameColour(shown->model));
    }
    if (m_txtContent) {
        m_txtContent->setText(shown->content);
    }
    m_skin->flatten();
}

} // namespace vexar
