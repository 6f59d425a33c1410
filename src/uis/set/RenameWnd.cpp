/*
 * Lays out a rename dialog and sends the typed text when it is confirmed. The constructor wires
 * the buttons and styles the input, which clickHandler reads later; the text goes out as typed,
 * without a check here.
 */
#include "uis/set/RenameWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "platform/display/ChildLookup.h"
#include "platform/ui/TextInput.h"
#include "uis/common/DesignSize.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

namespace vexar {
namespace {

constexpr double INPUT_SIZE = 18;
constexpr std::uint32_t INPUT_COLOUR = 0xFFFFFF;
// The dialog's background, which the window centres on the design stage.
constexpr double PANEL_WIDTH = 480;
constexpr double PANEL_HEIGHT = 260;

bool chineseEdition() { return GlobalConfig::g_language == "cn_s" || GlobalConfig::g_language == "cn_t"; }

} // namespace

RenameWnd::RenameWnd() {
    const auto layout = s_commSwf().createSprite(getResName("spr_set_rename"));
    addQuiackChild(layout);
    // Sets the top left corner so that the panel's middle meets the stage's: a design width of 960
    // would give x = 480 - 240 = 240.
    setPosition(DesignSize::kDesignWidth / 2 - PANEL_WIDTH / 2, DesignSize::kDesignHeight / 2 - PANEL_HEIGHT / 2);
    const SwfHelper& helper = SwfHelper::getInstance();
    for (const char* name : {"btnok", "btncannel", "btnclose"}) {
        helper.configBtnHandler(layout, name, clickListener());
    }
    // These names must match the layout and the comparisons in clickHandler, spelling included.
    for (const auto& [name, caption] : {std::pair{"btnok", &GlobalString::BTNNAME_OK}, std::pair{"btncannel", &GlobalString::BTNNAME_CANNEL}}) {
        if (const auto button = platform::child<platform::Button>(layout, name, "RenameWnd")) {
            helper.setCaption(*button, *caption);
        }
    }
    m_txtName = platform::child<platform::TextInput>(layout, "txtname", "RenameWnd");
    // Only styling of the input follows, so the constructor can end here; the buttons already
    // work, and confirming then sends an empty string.
    if (!m_txtName) {
        return;
    }
    auto& typed = m_txtName->textDisplay();
    typed.setFontName(chineseEdition() ? "Droid Sans Fallback Regular" : "_sans");
    typed.setFontSize(INPUT_SIZE);
    typed.setColour(INPUT_COLOUR);
    typed.setHAlign(platform::HAlign::Center);
}

void RenameWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnok") {
        dispatchClick(click, CLICK_OK, m_txtName ? m_txtName->text() : std::string());
    } else if (click->targetName == "btncannel") {
        dispatchClick(click, CLICK_CLOSE);
    }
}

} // namespace vexar
