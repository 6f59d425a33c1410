/*
 * Fills a popup with one piece's details and reports which of its buttons was pressed. The
 * constructor looks up the layout's fields and clips and makes all three action buttons. setData
 * may be called again for another piece: it stores the request, picks the buttons to show and
 * rewrites the texts, frames and icon. clickHandler sends the stored request back with the click,
 * so a listener gets the piece and the opener's choices together.
 */
#include "uis/equip/ViewEquipWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/vo/EquipVO.h"
#include "models/vo/ExAttrVO.h"
#include "platform/display/Button.h"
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

#include <array>
#include <cstdio>

namespace vexar {
namespace {

constexpr double DIALOG_X = 200;
constexpr double DIALOG_Y = 110;
constexpr std::int32_t BUTTON_Y = 340;
constexpr std::int32_t LEFT_X = 90;
constexpr std::int32_t RIGHT_X = 340;
constexpr std::int32_t MIDDLE_X = 215;
constexpr std::int32_t CLOSE_X = 530;
constexpr std::int32_t CLOSE_Y = -16;

// Formats with a fixed number of decimals, keeping trailing zeros: 12.5 with two decimals gives
// 12.50.
std::string fixed(double value, int decimals) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return text.data();
}

} // namespace

ViewEquipWnd::ViewEquipWnd() {
    m_dialog = s_commSwf().createSprite("spr_view_equip");
    m_dialog->setPosition(DIALOG_X, DIALOG_Y);
    addQuiackChild(m_dialog);
    const SwfHelper& swf = SwfHelper::getInstance();
    const auto text = [&](const char* name, bool autoScale) { return swf.getTextFieldByName(m_dialog, name, autoScale); };
    m_txtName = text("txtname", true);
    m_txtLevel = text("txtlevel", false);
    m_txtType = text("txttype", false);
    m_txtAttr = text("txtattr", false);
    m_txtEx = text("txtex", false);
    m_txtBase = text("txtbase", false);
    m_txtGrow = text("txtgrow", false);
    m_qualityBg = platform::child<platform::MovieClip>(m_dialog, "qualitybg", "ViewEquipWnd");
    m_quality = platform::child<platform::MovieClip>(m_dialog, "quality", "ViewEquipWnd");
    m_type = platform::child<platform::MovieClip>(m_dialog, "type", "ViewEquipWnd");
    m_icon = std::make_shared<IconProxy>();
    // Without a holder in the layout the icon is not displayed, but it still exists, so setData
    // can use it unchecked.
    if (const auto holder = platform::child<platform::Sprite>(m_dialog, "icon", "ViewEquipWnd")) {
        holder->addQuiackChild(m_icon);
    }
    m_btnLeft = swf.createBlueBtn(s_commSwf(), GlobalString::BTNNAME_SELL, "btnleft", LEFT_X, BUTTON_Y, clickListener(),
                                  m_dialog.get());
    m_btnRight = swf.createBlueBtn(s_commSwf(), GlobalString::BTNNAME_STRENGTHEN, "btnright", RIGHT_X, BUTTON_Y,
                                   clickListener(), m_dialog.get());
    // The caption is set by setData for each preview.
    m_btnMiddle = swf.createBlueBtn(s_commSwf(), "", "btnmiddle", MIDDLE_X, BUTTON_Y, clickListener(), m_dialog.get());
    swf.createCloseBtn(s_commSwf(), CLOSE_X, CLOSE_Y, clickListener(), m_dialog.get());
}

void ViewEquipWnd::setData(const ViewEquipParam& request) {
    // Tested before m_data is replaced, so the buttons keep sending the earlier request.
    if (!request.data) {
        return;
    }
    m_data = request;
    const EquipVO& piece = *request.data;
    // The presence of a middle caption is what marks a preview. All three visibilities are set
    // each time, because the same window can switch between a preview and an owned piece.
    const bool preview = request.btnmiddle.has_value();
    m_btnMiddle->setVisible(preview);
    m_btnLeft->setVisible(!preview);
    m_btnRight->setVisible(!preview);
    if (preview) {
        SwfHelper::getInstance().setCaption(*m_btnMiddle, *request.btnmiddle);
    }
    setText(m_txtName, piece.name);
    if (m_txtName) {
        m_txtName->setColour(EquipTexts::qualityColour(piece.quality));
    }
    // Levels are stored from 0, so level 4 reads as 5.
    setText(m_txtLevel, GlobalString::generateString(GlobalString::SOME_LEVEL, piece.level + 1));
    // Quality 1 is frame 0. Quality 0 would ask for frame -1, which frameOf ignores, leaving the
    // frame of the piece before.
    frameOf(m_qualityBg, piece.quality - 1);
    frameOf(m_quality, piece.quality - 1);
    // The second argument joins kind and id, so pieces sharing an id across kinds differ: kind 1
    // with id 12 gives "EquipIcon_1_12".
    m_icon->setUrl(piece.url, "EquipIcon_" + std::to_string(piece.type) + "_" + std::to_string(piece.id));
    setText(m_txtType, EquipTexts::kindName(piece.type));
    frameOf(m_type, piece.type);
    // Two decimals are kept here, unlike the whole number of EquipTexts::attrValue: base 10,
    // growth 1.25 and level 3 read 13.75, where attrValue gives 14.
    setText(m_txtAttr, EquipTexts::attrName(piece.type) + "+" + fixed(piece.baseAttr + piece.level * piece.attrStrGrowth, 2));
    setText(m_txtEx, exAttrText(piece));
    setText(m_txtBase, GlobalString::generateString(GlobalString::EQUIP_BASE, platform::num::toString(piece.baseAttr)));
    setText(m_txtGrow, GlobalString::generateString(GlobalString::EQUIP_GROW, platform::num::toString(piece.attrStrGrowth)));
}

// The exAttr list itself must exist, though it may be empty, which leaves just the heading. Null
// entries are skipped, and two spaces follow each attribute.
std::string ViewEquipWnd::exAttrText(const EquipVO& piece) {
    std::string text = GlobalString::EQUIP_EX;
    for (const auto& attr : *piece.exAttr) {
        if (!attr) {
            continue;
        }
        text += EquipTexts::exAttrLine(attr->name, attr->percentOrNumber, attr->param) + "  ";
    }
    return text;
}

// Frames count from 0. A missing clip or a frame out of range is passed over, so the clip stays
// where it was.
void ViewEquipWnd::frameOf(const std::shared_ptr<platform::MovieClip>& clip, std::int32_t frame) {
    if (clip && frame >= 0 && frame < clip->totalFrames()) {
        clip->gotoAndStop(frame);
    }
}

void ViewEquipWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnleft") {
        // The names match those given to the buttons in the constructor; other names raise nothing
        // here.
        dispatchClick(click, CLICK_LEFT, m_data);
    } else if (click->targetName == "btnright") {
        dispatchClick(click, CLICK_RIGHT, m_data);
    } else if (click->targetName == "btnmiddle") {
        dispatchClick(click, CLICK_MIDDLE, m_data);
    }
}

} // namespace vexar
