/*
 * Builds one mail row and fills it from the record it is given. The constructor looks up the texts
 * and marks once, and commitData writes to them for each record, passing over those the layout
 * lacks.
 */
#include "uis/mail/MailBoxListItemRenderer.h"

#include "models/vo/MailVO.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "platform/layout/LayoutLibrary.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"

namespace vexar {

MailBoxListItemRenderer::MailBoxListItemRenderer(platform::LayoutLibrary& cityLayout) {
    const auto background = BaseWnd::s_commSwf().createS9Image("s9_square");
    background->setSize(ROW_WIDTH, ROW_HEIGHT);
    addQuiackChild(background);
    m_item = cityLayout.createSprite("spr_mail_item");
    m_item->setName("mail");
    m_item->setPosition(12, 8);
    // The item takes no touches of its own, so its parts do not catch a tap meant for the row.
    m_item->setTouchable(false);
    addQuiackChild(m_item);
    const LayoutParts parts(m_item, "MailBoxListItemRenderer");
    m_txtTitle = parts.find<platform::TextField>("txttitle");
    m_txtTime = parts.find<platform::TextField>("txttime");
    m_readed = parts.find<platform::DisplayObject>("readed");
    m_unread = parts.find<platform::DisplayObject>("unread");
}

void MailBoxListItemRenderer::commitData() {
    const auto shown = record();
    // A row without a mail is hidden and its old texts stay; the next mail shows it again and
    // overwrites them.
    setVisible(shown != nullptr);
    if (!shown) {
        return;
    }
    if (m_txtTitle) {
        m_txtTitle->setText(shown->title);
    }
    if (m_txtTime) {
        m_txtTime->setText(shown->time);
    }
    // Both marks are set each time, since the row may have shown a mail in the other state before.
    if (m_readed) {
        m_readed->setVisible(shown->bRead);
    }
    if (m_unread) {
        m_unread->setVisible(!shown->bRead);
    }
}

} // namespace vexar
