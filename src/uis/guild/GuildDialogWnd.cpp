/*
 * Builds a dialog from a symbol of the common layout and sends its button taps through
 * clickHandler(), which leaves OK to the subclass and turns cancel into CLICK_CLOSE. Subclasses
 * fetch their inputs through the find methods, which work only once this constructor has made
 * m_layout.
 */
#include "uis/guild/GuildDialogWnd.h"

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
constexpr const char* ANDROID_EDITOR_FONT = "_sans";
constexpr std::uint32_t WHITE = 0xFFFFFF;

} // namespace

GuildDialogWnd::GuildDialogWnd(const std::string& symbol) {
    m_layout = s_commSwf().createSprite(getResName(symbol));
    addQuiackChild(m_layout);
    const SwfHelper& helper = SwfHelper::getInstance();
    for (const char* name : {"btnok", "btncannel", "btnclose"}) {
        helper.configBtnHandler(m_layout, name, clickListener());
    }
    // The pairs hold pointers to the captions, so no string is copied; "btnclose" gets no caption.
    // A button the layout lacks is skipped.
    for (const auto& [name, caption] : {std::pair{"btnok", &GlobalString::BTNNAME_OK},
                                        std::pair{"btncannel", &GlobalString::BTNNAME_CANNEL}}) {
        if (const auto button = platform::child<platform::Button>(m_layout, name, "GuildDialogWnd")) {
            helper.setCaption(*button, *caption);
        }
    }
}

// Returns null when the input is missing, so callers have to check before use.
std::shared_ptr<platform::TextInput> GuildDialogWnd::findInput(const std::string& name) const {
    const auto input = platform::child<platform::TextInput>(m_layout, name, "GuildDialogWnd");
    if (!input) {
        return nullptr;
    }
    uiUtils::initPromptFactory(*input, PROMPT_SIZE, "微软雅黑", WHITE, "center");
    uiUtils::centerText(*input);
    return input;
}

// Builds on findInput(), so a password field gets the same prompt and centring. Masking applies on
// every platform; the font, size and colour of the typed text are set on Android alone.
std::shared_ptr<platform::TextInput> GuildDialogWnd::findPasswordInput(const std::string& name) const {
    const auto input = findInput(name);
    if (!input) {
        return nullptr;
    }
    input->setDisplayAsPassword(true);
    if (GlobalFunction::osType() == "android") {
        input->textDisplay().setFontName(ANDROID_EDITOR_FONT);
        input->textDisplay().setFontSize(PROMPT_SIZE);
        input->textDisplay().setColour(WHITE);
    }
    return input;
}

// The base sees each click first. onOk() is pure virtual, so every concrete dialog decides what OK
// carries.
void GuildDialogWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnok") {
        onOk(click);
    } else if (click->targetName == "btncannel") {
        dispatchClick(click, CLICK_CLOSE);
    }
}

} // namespace vexar
