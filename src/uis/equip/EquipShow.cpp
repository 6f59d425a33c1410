/*
 * Builds an untouchable card from the hangar layout and writes one piece into it. The constructor
 * adds the quality background and icon to holders in the card; setData then fills the texts by
 * name and sets the frames and icon.
 */
#include "uis/equip/EquipShow.h"

#include "models/vo/EquipVO.h"
#include "models/vo/ExAttrVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/num/Number.h"
#include "uis/common/CardParts.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/equip/EquipTexts.h"
#include "uis/hangar/TabAllMS.h"

#include <vector>

namespace vexar {
EquipShow::EquipShow() {
    setTouchable(false);
    _swf = createSwf(TabAllMS::GNAKU_LAYOUT);
    m_card = _swf->createSprite(getResName("spr_equip"));
    addQuiackChild(m_card);
    m_quality = platform::child<platform::MovieClip>(m_card, "quality1", "EquipShow");
    if (const auto holder = platform::child<platform::Sprite>(m_card, "equipbg1", "EquipShow")) {
        m_qualityBg = s_commSwf().createMovieClip("mc_rec_quality");
        holder->addQuiackChild(m_qualityBg);
    }
    // Made even when the holder is missing, so setData can use it without a test.
    m_icon = std::make_shared<IconProxy>();
    if (const auto holder = platform::child<platform::Sprite>(m_card, "equipicon", "EquipShow")) {
        holder->addQuiackChild(m_icon);
    }
}

void EquipShow::setData(const EquipVO& piece) {
    const SwfHelper& swf = SwfHelper::getInstance();
    const auto show = [&](const char* name, const std::string& text) {
        // A text field that the layout lacks is skipped, so the other values still appear.
        if (const auto field = swf.getTextFieldByName(m_card, name, false)) {
            field->setText(text);
        }
    };
    show("txtType", EquipTexts::kindName(piece.type));
    show("txtAttrType", EquipTexts::firmAttrName(piece.type) + "：");
    show("txtLevel", std::to_string(piece.level + 1));
    show("txtAttack", std::to_string(EquipTexts::attrValue(piece, piece.level)));
    std::vector<std::string> lines;
    // exAttr must point to a list, though that list may be empty. Null entries are left out and
    // later ones move up: null, A, B gives the lines A and B.
    for (const auto& attr : *piece.exAttr) {
        if (attr) {
            lines.push_back(EquipTexts::exAttrLine(attr->name, attr->percentOrNumber, attr->param));
        }
    }
    // The card has room for two lines, so a third is not shown; an unused field is cleared.
    show("txtAttr", lines.size() > 0 ? lines[0] : "");
    show("txtAttr1", lines.size() > 1 ? lines[1] : "");
    show("txtBaseValue", platform::num::toString(piece.baseAttr));
    show("txtGrowth", platform::num::toString(piece.attrStrGrowth));
    // Quality 1 is the first frame, number 0.
    stopAt(m_quality, piece.quality - 1);
    stopAt(m_qualityBg, piece.quality - 1);
    m_icon->setUrl(piece.url, "EquipIcon_" + std::to_string(piece.type) + "_" + std::to_string(piece.id));
}

} // namespace vexar
