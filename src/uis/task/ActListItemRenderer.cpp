/*
 * Draws one activity's name and selection mark in a list row; the parts are looked up once, and
 * commitData refills them for each record.
 */
#include "uis/task/ActListItemRenderer.h"

#include "models/vo/NewServerActVO.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/layout/LayoutLibrary.h"
#include "uis/common/LayoutParts.h"

namespace vexar {

ActListItemRenderer::ActListItemRenderer(platform::LayoutLibrary& vipLayout) {
    const auto item = vipLayout.createSprite("spr_newserver_item");
    addQuiackChild(item);
    const LayoutParts parts(item, "ActListItemRenderer");
    m_txtName = parts.find<platform::TextField>("txtname");
    m_select = parts.find<platform::DisplayObject>("select");
    if (m_txtName) {
        m_txtName->setAutoScale(true);
    }
}

void ActListItemRenderer::commitData() {
    const auto shown = record();
    // A row without a record is hidden and keeps its old texts, which are rewritten before it
    // shows again. The mark follows the record's bSelect, so whoever changes that flag must also
    // have the row redrawn.
    setVisible(shown != nullptr);
    if (!shown) {
        return;
    }
    if (m_txtName) {
        m_txtName->setText(shown->name);
    }
    if (m_select) {
        m_select->setVisible(shown->bSelect);
    }
}

} // namespace vexar
