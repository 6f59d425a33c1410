/*
 * Shows the tower's picture and the count of resets, and turns a press on the layout's own button
 * into CLICK_BATTLE. The picture is chosen once, when the panel is built; the count is rewritten
 * by setData(), which fill() also uses.
 */
#include "uis/activity/ActivityFour.h"

#include "common/ClickVO.h"
#include "global/ContentLocation.h"
#include "global/GlobalConfig.h"
#include "models/vo/ClimbFloorDataVO.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

namespace vexar {
namespace {

constexpr SlotRecordKind SLOT_RECORD{.panel = "ActivityFour", .record = "tower state"};

constexpr const char* PICTURE = "img_activity_temp26";
constexpr double PICTURE_X = 50;
constexpr double PICTURE_Y = 130;

} // namespace

ActivityFour::ActivityFour() : FilledActivityPanel(SLOT_RECORD) {
    _swf = createSwf("viplayout");
    // The language is read only here, so a panel already built keeps its picture if g_language
    // changes later.
    m_picture = std::make_shared<IconProxy>(contentLocation(picturePath(GlobalConfig::g_language)), PICTURE);
    m_picture->setName("towerpicture");
    m_picture->setPosition(PICTURE_X, PICTURE_Y);
    // The picture takes no touches, so it cannot catch presses in place of the panel.
    m_picture->setTouchable(false);
    const auto frame = _swf->createSprite(getResName("spr_activity_item4"));
    addQuiackChild(frame);
    // The picture lies under the count and the button, above the panel's background.
    frame->addChildAt(m_picture, frame->numChildren() > 0 ? 1 : 0);
    const LayoutParts parts(frame, "ActivityFour");
    m_txtCount = parts.find<platform::TextField>("txtCount");
    SwfHelper::getInstance().configBtnHandler(frame, "btnFloorbattle", clickListener());
}

std::string ActivityFour::picturePath(const std::string& language) {
    // This language needs its own test because its file ends in "_t" and not in the language code;
    // "de" below gives "img_activity_temp26_de.atf".
    if (language == "cn_t") {
        return "res/bigimage/img_activity_temp26_t.atf";
    }
    if (language == "en" || language == "de" || language == "es") {
        return "res/bigimage/img_activity_temp26_" + language + ".atf";
    }
    // Any other language, "cn_s" among them, gets the picture without a suffix.
    return "res/bigimage/img_activity_temp26.atf";
}

void ActivityFour::fill(const Data& tower) {
    setData(tower);
}

// With 1 reset left of 3 the text is "1/3". A null state clears the text, so an old count does not
// stay.
void ActivityFour::setData(const std::shared_ptr<ClimbFloorDataVO>& tower) {
    if (m_txtCount) {
        m_txtCount->setText(tower ? std::to_string(tower->nresetremain) + "/" + std::to_string(tower->nmaxremain)
                                  : std::string());
    }
}

// Reads the text back from the field, so it is also empty when the layout has no such field.
std::string ActivityFour::count() const { return m_txtCount ? m_txtCount->text() : std::string(); }

void ActivityFour::destroyPanel() { m_picture->clear(); }

// Dispatches on each press, whether or not a tower state has come.
void ActivityFour::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnFloorbattle") {
        dispatchClick(click, CLICK_BATTLE);
    }
}

} // namespace vexar
