/*
 * Builds the dialog clip and the parts that both result windows fill. The constructor leaves the
 * clip stopped on its first frame with its parts looked up; a derived window adds its value lines
 * with addLine, and for each result calls restart and then shows what it needs. Panels and buttons
 * may be null when the layout lacks them, which show and write tolerate.
 */
#include "uis/fight/FightResultDialog.h"

#include "global/GlobalString.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <initializer_list>

namespace vexar {
namespace {

constexpr double kFrameRate = 30;
constexpr std::int32_t kButtonY = 320;
constexpr std::int32_t kLeftX = 90;
constexpr std::int32_t kRightX = 364;
// Midway between the left and right buttons: (90 + 364) / 2 = 227.
constexpr std::int32_t kMiddleX = 227;
constexpr double kLineX = 60;

} // namespace

// The parts start out without a root because the clip does not exist until the body has opened the
// layout; they are replaced once it does, and lookups must come after that.
FightResultDialog::FightResultDialog(const std::string& clipSymbol, const std::string& windowName)
    : m_parts(nullptr, windowName) {
    _swf = createSwf(FIGHT_LAYOUT, kFrameRate);
    m_clip = _swf->createMovieClip(getResName(clipSymbol));
    m_clip->setLoop(false);
    m_clip->gotoAndStop(0);
    addQuiackChild(m_clip);
    m_parts = LayoutParts(m_clip, windowName);
    // Without a background the three buttons are never made and their pointers stay null.
    if (const auto background = m_parts.find<platform::Sprite>("bg")) {
        addButtons(*background);
    }
    m_transcript = m_parts.find<platform::Sprite>("panels.transcript");
    m_arena = m_parts.find<platform::Sprite>("panels.arena");
    m_boss = m_parts.find<platform::Sprite>("panels.boss");
}

void FightResultDialog::addButtons(platform::Sprite& background) {
    const SwfHelper& helper = SwfHelper::getInstance();
    const auto picture = s_commSwf().createImage("img_dlg_bg");
    picture->setTouchable(false);
    // Index 0 puts the picture behind whatever the background already holds, and the buttons added
    // afterwards lie above it.
    background.addQuiackChildAt(picture, 0);
    m_btnLeft = helper.createBtn(s_commSwf(), "btn_left", "btnleft", kLeftX, kButtonY, clickListener(), &background);
    m_btnRight = helper.createBtn(s_commSwf(), "btn_right", "btnright", kRightX, kButtonY, clickListener(), &background);
    m_btnMiddle = helper.createBtn(s_commSwf(), "btn_middle", "btnmiddle", kMiddleX, kButtonY, clickListener(), &background);
    helper.setCaption(*m_btnLeft, GlobalString::BTNNAME_AGAIN);
    helper.setCaption(*m_btnRight, GlobalString::BTNNAME_OK);
    helper.setCaption(*m_btnMiddle, GlobalString::BTNNAME_OK);
}

// Hiding comes first, so a window filled a second time starts from the same state as a new one.
// Callers show their parts after this call, or they would be hidden again.
void FightResultDialog::restart() {
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{
             m_transcript, m_arena, m_boss, m_btnLeft, m_btnRight, m_btnMiddle}) {
        show(part, false);
    }
    m_clip->gotoAndPlay(0);
}

// The panel must exist, so callers test it first. The resting x is kept in the result because a
// caller may move the line away and needs to know where to bring it back.
FightResultDialog::ValueLine FightResultDialog::addLine(const std::shared_ptr<platform::Sprite>& panel,
                                                        const std::string& symbol, const std::string& name,
                                                        double y) const {
    const SwfHelper& helper = SwfHelper::getInstance();
    ValueLine value;
    value.line = helper.createSprite(s_commSwf(), symbol, static_cast<std::int32_t>(kLineX), static_cast<std::int32_t>(y),
                                     panel.get());
    value.line->setName(name);
    value.homeX = kLineX;
    value.number = helper.getTextFieldByName(value.line, "txtnum", true);
    return value;
}

void FightResultDialog::show(const std::shared_ptr<platform::DisplayObject>& part, bool shown) {
    if (part) {
        part->setVisible(shown);
    }
}

void FightResultDialog::write(const ValueLine& value, const std::string& text) {
    if (value.number) {
        value.number->setText(text);
    }
}

} // namespace vexar
