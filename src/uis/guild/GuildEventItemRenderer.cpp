/*
 * Looks up the row's controls once in the constructor and refills them from the current record
 * each time commitData runs, so one row can show different records in turn.
 */
#include "uis/guild/GuildEventItemRenderer.h"

#include "global/GlobalString.h"
#include "models/vo/GuildEventVO.h"
#include "platform/display/TextField.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/CardParts.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"

#include <string>

namespace vexar {

GuildEventItemRenderer::GuildEventItemRenderer() {
    const auto item = BaseWnd::s_commSwf().createSprite("spr_guildevent_item");
    item->setTouchable(false);
    addQuiackChild(item);
    const LayoutParts parts(item, "GuildEventItemRenderer");
    if (const auto holder = parts.find<platform::Sprite>("icon")) {
        m_icon = std::make_shared<IconProxy>();
        holder->addQuiackChild(m_icon);
    }
    m_txtLevel = parts.find<platform::TextField>("txtlevel");
    m_txtTime = parts.find<platform::TextField>("txttime");
    m_txtInfo = parts.find<platform::TextField>("txtinfo");
}

void GuildEventItemRenderer::commitData() {
    const auto shown = record();
    // A row without a record is hidden with its old contents left in place; the next record
    // overwrites them.
    setVisible(shown != nullptr);
    if (!shown) {
        return;
    }
    setText(m_txtLevel, GlobalString::Lv + std::to_string(shown->level));
    setText(m_txtTime, shown->strTime);
    setText(m_txtInfo, shown->strContent);
    if (m_icon) {
        // An empty address clears the picture, so the row does not keep the face of the record it
        // showed before.
        if (shown->iconUrl.empty()) {
            m_icon->clear();
        } else {
            // The second argument varies with the player: headID 7 gives "PilotIcon7".
            m_icon->setUrl(shown->iconUrl, "PilotIcon" + std::to_string(shown->headID));
        }
    }
}

} // namespace vexar
