/*
 * Builds one list row from a layout sprite and refills it whenever its record changes. The
 * constructor looks the named parts up once and keeps them; commitData then writes the current
 * TalentUpgradeEntry into those parts, so a row can pass from one record to another without being
 * rebuilt. The text fields and the highlight may be missing from the layout and are tested before
 * use, while the icon is created here and is there in any case.
 */
#include "uis/talent/TalentListItemRenderer.h"

#include "global/GlobalVar.h"
#include "models/vo/ItemVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/layout/LayoutLibrary.h"
#include "uis/common/IconProxy.h"
#include "uis/common/SwfHelper.h"
#include "uis/talent/TalentUpgradeEntry.h"

namespace vexar::talent {

TalentListItemRenderer::TalentListItemRenderer(platform::LayoutLibrary& layout) {
    const auto item = layout.createSprite("spr_talent_upgrade_item");
    addQuiackChild(item);
    const SwfHelper& helper = SwfHelper::getInstance();
    m_icon = std::make_shared<IconProxy>();
    if (const auto holder =
            platform::child<platform::DisplayObjectContainer>(item, "sprIcon", "TalentListItemRenderer")) {
        holder->addQuiackChild(m_icon);
    }
    m_txtName = helper.getTextFieldByName(item, "txtName");
    m_txtInfo = helper.getTextFieldByName(item, "txtInfo");
    m_txtLevel = helper.getTextFieldByName(item, "txtLevel");
    m_selectBg = helper.getChildByName(item, "selectBg");
}

// The lower bound is tested before the cast, so a negative level never becomes a huge index. Level
// 4 reads entry 3 of the table; level 0, or one past the table's end, gives an empty text.
std::string TalentListItemRenderer::romanLevel(std::int32_t level) {
    if (level < 1 || static_cast<std::size_t>(level) > GlobalVar::g_romanNum.size()) {
        return {};
    }
    return std::string(GlobalVar::g_romanNum[static_cast<std::size_t>(level - 1)]);
}

void TalentListItemRenderer::commitData() {
    const auto entry = record();
    // A row can be without an entry, or its entry without a book; both count as empty. The row is
    // then hidden and its icon cleared, so the previous book's picture does not stay with it.
    const bool filled = entry && entry->data;
    setVisible(filled);
    if (!filled) {
        m_icon->clear();
        return;
    }
    const ItemVO& item = *entry->data;
    if (m_txtName) {
        m_txtName->setText(item.name);
    }
    if (m_txtInfo) {
        m_txtInfo->setText(item.tips);
    }
    if (m_txtLevel) {
        m_txtLevel->setText(romanLevel(item.level));
    }
    if (m_selectBg) {
        m_selectBg->setVisible(entry->bSelect);
    }
    m_icon->setUrl(item.url, "Talent" + std::to_string(item.id));
}

} // namespace vexar::talent
