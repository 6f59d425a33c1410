/*
 * Sets up a small input window from the common layout and passes the typed text on when the player
 * confirms. The constructor wires the buttons and styles the input; clickHandler then reads the
 * input only at the moment of the tap, so no copy of the text is kept.
 */
#include "uis/task/ExchangeCodeWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalFunction.h"
#include "global/GlobalString.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/Sprite.h"
#include "platform/ui/TextInput.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/uiUtils.h"

namespace vexar {
namespace {

constexpr double PROMPT_SIZE = 18;
// Android edits through a native field in the device's sans-serif font.
constexpr const char* ANDROID_EDITOR_FONT = "_sans";
constexpr std::uint32_t WHITE = 0xFFFFFF;

} // namespace

ExchangeCodeWnd::ExchangeCodeWnd() {
    const auto layout = s_commSwf().createSprite(getResName("spr_set_exchange"));
    addQuiackChild(layout);
    const SwfHelper& helper = SwfHelper::getInstance();
    for (const char* name : {"btnok", "btncannel", "btnclose"}) {
        helper.configBtnHandler(layout, name, clickListener());
    }
    // Pointers to the captions are listed, so the strings are not copied into the pairs. btnclose
    // has a listener but gets no caption.
    for (const auto& [name, caption] : {std::pair{"btnok", &GlobalString::BTNNAME_OK},
                                        std::pair{"btncannel", &GlobalString::BTNNAME_CANNEL}}) {
        if (const auto button = platform::child<platform::Button>(layout, name, "ExchangeCodeWnd")) {
            helper.setCaption(*button, *caption);
        }
    }
    m_txtName = platform::child<platform::TextInput>(layout, "txtname", "ExchangeCodeWnd");
    // Without the input there is nothing to style, so setup ends here. The buttons are already
    // wired by then, and btnok does nothing because clickHandler tests the field again.
    if (!m_txtName) {
        return;
    }
    uiUtils::initPromptFactory(*m_txtName, PROMPT_SIZE, "微软雅黑", WHITE, "center");
    uiUtils::centerText(*m_txtName);
    if (GlobalFunction::osType() == "android") {
        m_txtName->textDisplay().setFontName(ANDROID_EDITOR_FONT);
        m_txtName->textDisplay().setFontSize(PROMPT_SIZE);
        m_txtName->textDisplay().setColour(WHITE);
    }
}

void ExchangeCodeWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnok") {
        // Only a fully empty input is held back. The text is passed on as typed, without trimming,
        // so a single blank would be sent.
        if (m_txtName && !m_txtName->text().empty()) {
            dispatchClick(click, CLICK_OK, m_txtName->text());
        }
    } else if (click->targetName == "btncannel") {
        dispatchClick(click, CLICK_CLOSE);
    }
}

} // namespace vexar
