/*
 * Builds a window with two text inputs and a button for each, and raises the text of the matching
 * input when a button is pressed. The constructor gives the buttons their names and the window's
 * click listener; clickHandler tells the presses apart by those names alone.
 */
#include "uis/task/YearFeteWnd.h"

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
// Beside the two inputs of the layout.
constexpr double BUTTON_X = 620;
constexpr double PHONE_BUTTON_Y = 250;
constexpr double GIFT_BUTTON_Y = 350;

} // namespace

YearFeteWnd::YearFeteWnd() {
    _swf = createSwf(VIP_LAYOUT);
    const auto layout = _swf->createSprite("spr_yearfete");
    addQuiackChild(layout);
    const SwfHelper& helper = SwfHelper::getInstance();
    helper.configBtnHandler(layout, "btnclose", clickListener());
    // Each entry gives a symbol, a name, a height and the address of a caption. The names must
    // equal those compared in clickHandler, or a press raises neither kind.
    for (const auto& [symbol, name, y, caption] :
         {std::tuple{"btn_blue2", "btnphone", PHONE_BUTTON_Y, &GlobalString::BTNNAME_OK},
          std::tuple{"btn_pink2", "btngift", GIFT_BUTTON_Y, &GlobalString::BTNNAME_GETAWARD}}) {
        const auto button = s_commSwf().createButton(symbol);
        button->setName(name);
        button->setPosition(BUTTON_X, y);
        helper.setCaption(*button, *caption);
        button->triggered.add(clickListener());
        addQuiackChild(button);
    }
    m_txtPhone = input(layout, "txtphone", DIGITS);
    m_txtGiftCode = input(layout, "txtgiftcode", LETTERS_AND_DIGITS);
}

std::shared_ptr<platform::TextInput> YearFeteWnd::input(const std::shared_ptr<platform::DisplayObject>& layout,
                                                        const char* name, const char* characters) {
    auto found = platform::child<platform::TextInput>(layout, name, "YearFeteWnd");
    if (!found) {
        return nullptr;
    }
    // This limits which characters can be typed, not how many; length and format are left to
    // whoever receives the click.
    found->setRestrict(std::string(characters));
    uiUtils::initPromptFactory(*found, PROMPT_SIZE, "微软雅黑", WHITE, "center");
    uiUtils::centerText(*found);
    // On Android the editor's text gets its own font, size and colour, the last two the same as
    // the prompt's; on other systems the layout's settings stay.
    if (GlobalFunction::osType() == "android") {
        found->textDisplay().setFontName(ANDROID_EDITOR_FONT);
        found->textDisplay().setFontSize(PROMPT_SIZE);
        found->textDisplay().setColour(WHITE);
    }
    return found;
}

void YearFeteWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    // The base class sees the click first, and "btnclose" has no branch here. An input the layout
    // lacks is raised as an empty string, the same as one left blank.
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnphone") {
        dispatchClick(click, CLICK_PHONE, m_txtPhone ? m_txtPhone->text() : std::string());
    } else if (click->targetName == "btngift") {
        dispatchClick(click, CLICK_GIFT, m_txtGiftCode ? m_txtGiftCode->text() : std::string());
    }
}

} // namespace vexar
