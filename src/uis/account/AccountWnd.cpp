/*
 * Builds the common part of an account window: the constructor creates the layout, adds it, wires
 * the buttons and writes the captions. A derived constructor then calls input or passwordInput to
 * fetch and prepare its fields. Those lookups read m_layout and m_windowName, so they work only
 * once this base is constructed.
 */
#include "uis/account/AccountWnd.h"

#include "global/GlobalFunction.h"
#include "platform/display/ChildLookup.h"
#include "platform/ui/TextInput.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/uiUtils.h"

namespace vexar {
namespace {

// Android edits through a native field in the device's sans-serif font.
constexpr const char* ANDROID_EDITOR_FONT = "_sans";
constexpr double ANDROID_EDITOR_SIZE = 24;
constexpr std::uint32_t ANDROID_EDITOR_COLOUR = 0xFFFFFF;

} // namespace

AccountWnd::AccountWnd(const std::string& symbol, std::string windowName,
                       std::initializer_list<const char*> buttons, std::initializer_list<Caption> captions)
    : m_layout(s_commSwf().createSprite(symbol)), m_windowName(std::move(windowName)) {
    addQuiackChild(m_layout);
    const SwfHelper& helper = SwfHelper::getInstance();
    for (const char* button : buttons) {
        helper.configBtnHandler(m_layout, button, clickListener());
    }
    for (const auto& caption : captions) {
        // A caption whose button is absent from the layout is skipped, and the others are still
        // written.
        if (const auto button = platform::child<platform::Button>(m_layout, caption.button, "AccountWnd")) {
            helper.setCaption(*button, caption.text);
        }
    }
}

std::shared_ptr<platform::TextInput> AccountWnd::input(std::string_view name, const char* characters) {
    auto found = platform::child<platform::TextInput>(m_layout, name, m_windowName);
    if (!found) {
        // A missing field ends the setup here; the null is kept by the derived window, and textOf
        // later turns it into an empty string, so the window's click is still dispatched.
        return nullptr;
    }
    found->setRestrict(std::string(characters));
    uiUtils::initPromptFactory(*found);
    if (GlobalFunction::osType() == "android") {
        found->textDisplay().setFontName(ANDROID_EDITOR_FONT);
        found->textDisplay().setFontSize(ANDROID_EDITOR_SIZE);
        found->textDisplay().setColour(ANDROID_EDITOR_COLOUR);
    }
    return found;
}

std::shared_ptr<platform::TextInput> AccountWnd::passwordInput(std::string_view name) {
    auto found = input(name, LETTERS_AND_DIGITS);
    if (found) {
        found->setDisplayAsPassword(true);
    }
    return found;
}

std::string AccountWnd::textOf(const std::shared_ptr<platform::TextInput>& input) {
    return input ? input->text() : std::string();
}

} // namespace vexar
