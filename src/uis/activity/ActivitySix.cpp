/*
 * Shows the player's gold and silver and two picture buttons, one for each kind of daily battle.
 * The constructor finds the buttons and lays the pictures on their skins, choosing the files by
 * language. Each fill writes the two amounts and works out the game weekday to dim one button or
 * neither. The pictures are kept in a list so that destroyPanel can clear them, and presses leave
 * as CLICK_REN or CLICK_QIANG.
 */
#include "uis/activity/ActivitySix.h"

#include "common/ClickVO.h"
#include "global/ContentLocation.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/time/Clock.h"
#include "uis/activity/GameWeekday.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

namespace vexar {
namespace {

constexpr SlotRecordKind SLOT_RECORD{
    .panel = "ActivitySix", .record = "daily battles record", .needsPlayer = true};

constexpr const char* REN_PICTURE = "img_activity_temp28";
constexpr const char* QIANG_PICTURE = "img_activity_temp29";
constexpr std::int32_t GOLD_X = 80;
constexpr std::int32_t SILVER_X = 300;
constexpr std::int32_t FIGURES_Y = 136;
// The picture lies inside the button's frame.
constexpr double PICTURE_INSET = 4;

} // namespace

// A clock passed in replaces the system's, which lets a caller fix the time zone that fill's
// weekday is worked out with. It is never null afterwards, and fill relies on that.
ActivitySix::ActivitySix(std::shared_ptr<const platform::WallClock> clock)
    : FilledActivityPanel(SLOT_RECORD),
      m_clock(clock ? std::move(clock) : std::make_shared<platform::SystemWallClock>()) {
    _swf = createSwf("viplayout");
    const auto frame = _swf->createSprite(getResName("spr_activity_item6"));
    addQuiackChild(frame);
    const LayoutParts parts(frame, "ActivitySix");
    if (const auto line = parts.find<platform::DisplayObject>("img_line")) {
        line->setTouchable(false);
    }
    m_btnRen = pictureButton(frame, "btn_ren", REN_PICTURE);
    m_btnQiang = pictureButton(frame, "btn_qiang", QIANG_PICTURE);
    const SwfHelper& helper = SwfHelper::getInstance();
    if (const auto gold = helper.createSprite(s_commSwf(), "spr_gold", GOLD_X, FIGURES_Y, frame.get())) {
        gold->setName("sprGold");
        m_txtGold = LayoutParts(gold, "ActivitySix").find<platform::TextField>("txtnum");
    }
    if (const auto silver = helper.createSprite(s_commSwf(), "spr_silver", SILVER_X, FIGURES_Y, frame.get())) {
        silver->setName("sprSilver");
        m_txtSilver = LayoutParts(silver, "ActivitySix").find<platform::TextField>("txtnum");
    }
}

// Just en, de and es have pictures of their own: "img_activity_temp28" in "de" gives
// "res/bigimage/img_activity_temp28_de.atf", while any other language gets the name without a
// suffix.
std::string ActivitySix::picturePath(const std::string& picture, const std::string& language) {
    const bool western = language == "en" || language == "de" || language == "es";
    return "res/bigimage/" + picture + (western ? "_" + language : std::string()) + ".atf";
}

// The picture lies on each skin of the button, over its frame.
std::shared_ptr<platform::Button> ActivitySix::pictureButton(
    const std::shared_ptr<platform::DisplayObjectContainer>& frame, const std::string& name,
    const std::string& picture) {
    const auto button = SwfHelper::getInstance().configBtnHandler(frame, name, clickListener());
    // Without the button in the layout no picture is made, and fill later skips the null button.
    if (!button) {
        return nullptr;
    }
    const std::string location = contentLocation(picturePath(picture, GlobalConfig::g_language));
    // The up and down skins are separate display objects, so each gets its own proxy and the
    // picture stays in view while the button is pressed. A skin that is not a container cannot
    // hold one and is skipped.
    for (const auto& skin : {button->upSkin(), button->downSkin()}) {
        auto* holder = skin ? skin->asContainer() : nullptr;
        if (!holder) {
            continue;
        }
        auto proxy = std::make_shared<IconProxy>(location, picture);
        // Taps must reach the button and not the picture lying on it.
        proxy->setTouchable(false);
        proxy->setPosition(PICTURE_INSET, PICTURE_INSET);
        // Index 1 puts the picture right above the skin's first child and below any others. An
        // empty skin has no index 1, so there it goes in at 0.
        holder->addChildAt(proxy, holder->numChildren() > 0 ? 1 : 0);
        m_pictures.push_back(proxy);
    }
    return button;
}

void ActivitySix::fill(const Data& slot) {
    if (m_txtGold) {
        m_txtGold->setText(std::to_string(slot.playervo->gold));
    }
    if (m_txtSilver) {
        m_txtSilver->setText(std::to_string(slot.playervo->silver));
    }
    // The weekday is worked out at each fill from the server time, so a panel left open past
    // midnight keeps its dimming until it is filled again.
    const std::int32_t weekday =
        GameWeekday::of(GlobalVar::g_ServerTime, GlobalConfig::g_language, GlobalVar::g_bSummer, *m_clock);
    if (m_btnRen) {
        // Even days below 7 dim this button and odd ones the other: day 3 gives 1.0 here and 0.5
        // there, and day 7 leaves both at 1.0. The 1.0 is set explicitly to undo the dimming of an
        // earlier fill.
        m_btnRen->setAlpha(weekday % 2 == 0 && weekday < 7 ? DIMMED : 1.0);
    }
    if (m_btnQiang) {
        m_btnQiang->setAlpha(weekday % 2 == 1 && weekday < 7 ? DIMMED : 1.0);
    }
}

// The pictures get their location in the constructor alone, so a later fill does not bring them
// back.
void ActivitySix::destroyPanel() {
    for (const auto& picture : m_pictures) {
        picture->clear();
    }
}

// The names must match those given to pictureButton in the constructor. The weekday is not looked
// at, so a dimmed button raises its click too.
void ActivitySix::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btn_ren") {
        dispatchClick(click, CLICK_REN);
    } else if (click->targetName == "btn_qiang") {
        dispatchClick(click, CLICK_QIANG);
    }
}

} // namespace vexar
