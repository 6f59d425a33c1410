/*
 * Shows a scaled background picture with a layout of buttons over it, and raises one click kind
 * per button. The table in shortcuts() ties button name, caption and click kind together;
 * captionButtons and clickHandler both walk it, so a shortcut is added or changed there. The
 * constructor places everything for the stage width it finds, and a later change of width is not
 * followed.
 */
#include "uis/shortcut/FiveWorkWnd.h"

#include "common/ClickVO.h"
#include "global/ContentLocation.h"
#include "global/GameSession.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "uis/common/DesignSize.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <array>
#include <string_view>

namespace vexar {
namespace {

// The background is drawn 1024 wide and covers the 1136-wide stage; the buttons' layout is
// drawn for 1136 and fits the 1024 the background is drawn for.
constexpr double BACKGROUND_SCALE = DesignSize::kWideStageWidth / 1024.0;
// About 0.90, the inverse of the background's scale.
constexpr double BUTTONS_SCALE = 1024.0 / DesignSize::kWideStageWidth;
constexpr double CLOSE_X = 895;
constexpr double CLOSE_Y = 16;

// The button name is used twice: to find the button in the layout and to recognise its click. The
// kind is held by reference, so it must refer to an object that outlives the table, as the static
// members of FiveWorkWnd do.
struct Shortcut {
    std::string_view button;
    TextKey caption;
    const ClickKind<>& kind;
};

const std::array<Shortcut, 5>& shortcuts() {
    static const std::array<Shortcut, 5> table{{
        {"btnbattle", TextKey::BTNNAME_BATTLE, FiveWorkWnd::CLICK_BATTLE},
        {"btnegg", TextKey::BTNNAME_EGG, FiveWorkWnd::CLICK_EGG},
        {"btnarena", TextKey::BTNNAME_ARENA, FiveWorkWnd::CLICK_ARENA},
        {"btnpilot", TextKey::BTNNAME_GETPILOT, FiveWorkWnd::CLICK_PILOT},
        {"btnboss", TextKey::BTNNAME_BOSS, FiveWorkWnd::CLICK_BOSS},
    }};
    return table;
}

// Extra offset for the buttons and the close button. It applies only when the stage is exactly the
// wide width; other widths get 0.
double wideShift() {
    return GameSession::windows().stageWidth == DesignSize::kWideStageWidth ? DesignSize::kWideShift : 0.0;
}

} // namespace

FiveWorkWnd::FiveWorkWnd() {
    m_background = std::make_shared<IconProxy>(contentLocation(backgroundPath(GlobalConfig::g_language)), BACKGROUND_LOADER);
    m_background->setName("background");
    // Moved left on narrow stages too, unlike the buttons, which move by wideShift().
    m_background->setX(-DesignSize::kWideShift);
    m_background->setScale(BACKGROUND_SCALE);
    m_background->setTouchable(false);
    addQuiackChild(m_background);
    m_buttons = s_commSwf().createSprite(getResName("spr_daywork"));
    m_buttons->setName("daywork");
    m_buttons->setScale(BUTTONS_SCALE);
    m_buttons->setX(wideShift());
    addQuiackChild(m_buttons);
    captionButtons();
    // The close button is a child of the window, not of m_buttons, so BUTTONS_SCALE does not
    // affect it and its position is in window units.
    SwfHelper::getInstance().createCloseBtn(s_commSwf(), static_cast<std::int32_t>(CLOSE_X + wideShift()),
                                            static_cast<std::int32_t>(CLOSE_Y), clickListener(), this);
}

std::string FiveWorkWnd::backgroundPath(const std::string& language) {
    // Tests the prefix only, so any code beginning with "cn" gets the first picture.
    return language.starts_with("cn") ? "res/bg/img_five_work.atf" : "res/bg/img_five_work_en.atf";
}

void FiveWorkWnd::captionButtons() {
    for (const Shortcut& shortcut : shortcuts()) {
        const auto button = SwfHelper::getInstance().configBtnHandler(m_buttons, shortcut.button, clickListener());
        // A layout without this button loses just that shortcut; the others are still set up.
        if (!button) {
            continue;
        }
        // The up and down skins each have their own caption field. Setting one alone would make
        // the text change while the button is pressed.
        for (const auto& skin : {button->upSkin(), button->downSkin()}) {
            if (const auto caption = SwfHelper::getInstance().getTextFieldByName(skin, "txtname")) {
                caption->setText(GlobalString::text(shortcut.caption));
            }
        }
    }
}

void FiveWorkWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    // The base class sees the click first. A name outside the table, such as that of another
    // control, raises nothing further here.
    BaseWnd::clickHandler(click);
    for (const Shortcut& shortcut : shortcuts()) {
        if (click->targetName == shortcut.button) {
            dispatchClick(click, shortcut.kind);
            return;
        }
    }
}

} // namespace vexar
