/*
 * Offers the movement modes as buttons and keeps one of them marked. The mode number is the shared
 * index: it picks the button's name in BUTTONS, its caption and its clip in m_marks. A tap is
 * matched by name, marked through mark(), and then passed to the handler given at construction.
 */
#include "uis/guildwar/FightModelWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/log/Log.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

namespace vexar {
namespace {

// The position is the mode, so mode 0 is "btn4" and mode 1 is "btn1". Reordering the names changes
// the mode a button sends.
constexpr std::array<const char*, FightModelWnd::MODES> BUTTONS = {"btn4", "btn1", "btn2", "btn3"};

const std::string& captionOf(std::int32_t mode) {
    switch (mode) {
    case 1:
        return GlobalString::BTNNAME_TOPROAD;
    case 2:
        return GlobalString::BTNNAME_MIDROAD;
    case 3:
        return GlobalString::BTNNAME_BTMROAD;
    default:
        return GlobalString::BTNNAME_HANDMOVE;
    }
}

} // namespace

const char* FightModelWnd::buttonOf(std::int32_t mode) {
    // A mode outside 0 to 3, NO_MODE included, gives an empty string and never a null pointer.
    return mode >= 0 && mode < MODES ? BUTTONS[static_cast<std::size_t>(mode)] : "";
}

FightModelWnd::FightModelWnd(MySwf& layout, ModeHandler onMode) : m_onMode(std::move(onMode)) {
    const auto& helper = SwfHelper::getInstance();
    const auto panel = layout.createSprite("spr_fightmodel");
    panel->setName("spr_fightmodel");
    addQuiackChild(panel);
    for (std::int32_t mode = 0; mode < MODES; ++mode) {
        const auto button = helper.configBtnHandler(panel, BUTTONS[static_cast<std::size_t>(mode)], clickListener());
        // A missing button leaves its slot in m_marks null, which is why mark() tests each clip
        // before using it.
        if (!button) {
            continue;
        }
        helper.setCaption(*button, captionOf(mode));
        m_marks[static_cast<std::size_t>(mode)] =
            platform::child<platform::MovieClip>(button->upSkin(), "mcbg", "FightModelWnd");
        if (const auto& clip = m_marks[static_cast<std::size_t>(mode)]) {
            clip->gotoAndStop(0);
        }
    }
}

// The mode buttons play no sound.
void FightModelWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    for (std::int32_t mode = 0; mode < MODES; ++mode) {
        if (click->targetName == BUTTONS[static_cast<std::size_t>(mode)]) {
            // Marked before the handler runs, so a handler that reads markedMode() already gets
            // the new mode.
            mark(mode);
            if (m_onMode) {
                m_onMode(click, mode);
            }
            return;
        }
    }
}

// Expects a mode from 0 to 3, as it indexes m_marks without a check. Going from 1 to 3 sets clip 1
// to frame 0 and clip 3 to frame 1; tapping the marked mode again clears and sets the same clip,
// so it stays marked.
void FightModelWnd::mark(std::int32_t mode) {
    if (m_marked != NO_MODE) {
        if (const auto& before = m_marks[static_cast<std::size_t>(m_marked)]) {
            before->gotoAndStop(0);
        }
    }
    m_marked = mode;
    if (const auto& now = m_marks[static_cast<std::size_t>(mode)]) {
        now->gotoAndStop(1);
    }
}

} // namespace vexar
