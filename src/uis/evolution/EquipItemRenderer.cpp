/*
 * Draws one equipment piece in a list row that is filled again whenever its record changes. The
 * constructor looks up the row's parts once and commitData writes the record into them, skipping
 * text fields and clips the layout lacks.
 */
#include "uis/evolution/EquipItemRenderer.h"

#include "global/GlobalString.h"
#include "models/vo/EquipVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/layout/LayoutLibrary.h"
#include "uis/common/IconProxy.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>

namespace vexar {

EquipItemRenderer::EquipItemRenderer(platform::LayoutLibrary& layout, IsChosen isChosen)
    : m_isChosen(std::move(isChosen)) {
    const auto row = layout.createSprite("spr_smelt_item");
    addQuiackChild(row);
    const SwfHelper& helper = SwfHelper::getInstance();
    m_icon = std::make_shared<IconProxy>();
    m_icon->setScale(ICON_SCALE);
    // The icon exists even when the row has no holder for it, so commitData uses it unchecked.
    if (const auto holder =
            platform::child<platform::DisplayObjectContainer>(row, "sprIcon", "EquipItemRenderer")) {
        holder->addQuiackChild(m_icon);
    }
    m_bg = platform::child<platform::MovieClip>(row, "bg", "EquipItemRenderer");
    m_quality = platform::child<platform::MovieClip>(row, "mcQuality", "EquipItemRenderer");
    m_txtName = helper.getTextFieldByName(row, "txtName");
    m_txtLevel = helper.getTextFieldByName(row, "txtLevel");
}

std::string EquipItemRenderer::iconKey(const EquipVO& piece) {
    // Type 2 with id 15 gives "EquipIcon_2_15"; the second underscore keeps type 1, id 23 apart
    // from type 12, id 3.
    return "EquipIcon_" + std::to_string(piece.type) + "_" + std::to_string(piece.id);
}

void EquipItemRenderer::commitData() {
    const auto shown = record();
    setVisible(shown != nullptr);
    if (!shown) {
        // Cleared so that the last piece's icon does not linger in an empty row.
        m_icon->clear();
        return;
    }
    if (m_txtName) {
        m_txtName->setText(shown->name);
    }
    if (m_txtLevel) {
        // Levels are stored from 0, so a stored 0 reads as 1.
        m_txtLevel->setText(GlobalString::generateString(GlobalString::SOME_LEVEL, shown->level + 1));
    }
    if (m_quality) {
        m_quality->gotoAndStop(std::max(0, shown->quality - 1));
    }
    if (m_bg) {
        // Without a callback the piece counts as not chosen.
        m_bg->gotoAndStop(m_isChosen && m_isChosen(shown) ? 1 : 0);
    }
    m_icon->setUrl(shown->url, iconKey(*shown));
}

} // namespace vexar
