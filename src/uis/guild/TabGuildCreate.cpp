/*
 * Builds the creation form from the guild layout, adds the create button and the price badge from
 * the common layout, and turns a tap on that button into CLICK_GOLD. The constructor sets up the
 * parts the other methods share: setCost() writes the badge's number text and priceText() reads
 * the same text back. Both look the text up by name on every call, so no pointer to it is kept.
 */
#include "uis/guild/TabGuildCreate.h"

#include "common/ClickVO.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "models/vo/CostVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/ui/TextInput.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/uiUtils.h"

namespace vexar {
namespace {

constexpr double NAME_SIZE = 30;
constexpr double PROMPT_SIZE = 24;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::int32_t CREATE_X = 390;
constexpr std::int32_t CREATE_Y = 380;
constexpr std::int32_t PRICE_X = 410;
constexpr std::int32_t PRICE_Y = 450;

bool chinese() { return GlobalConfig::g_language == "cn_s" || GlobalConfig::g_language == "cn_t"; }

} // namespace

TabGuildCreate::TabGuildCreate() {
    _swf = createSwf("guildlayout");
    const auto layout = _swf->createSprite(getResName("spr_guild_create"));
    addQuiackChild(layout);
    const SwfHelper& helper = SwfHelper::getInstance();
    helper.createBlueBtn(s_commSwf(), GlobalString::BTNNAME_GOLDCREATE, "btngold", CREATE_X, CREATE_Y,
                         clickListener(), this);
    m_price = helper.createMoney(s_commSwf(), 0, true, PRICE_X, PRICE_Y, this);
    m_txtName = platform::child<platform::TextInput>(layout, "txtname", "TabGuildCreate");
    // The button and the badge are already in place here, so a layout without the input still
    // leaves both; the click then carries an empty name.
    if (!m_txtName) {
        return;
    }
    m_txtName->setMaxChars(NAME_CHARS);
    // Just "cn_s" and "cn_t" pick the first font; any other language code takes "_sans". The
    // prompt below keeps one font for every language.
    m_txtName->textDisplay().setFontName(chinese() ? "Droid Sans Fallback Regular" : "_sans");
    m_txtName->textDisplay().setFontSize(NAME_SIZE);
    m_txtName->textDisplay().setColour(WHITE);
    uiUtils::initPromptFactory(*m_txtName, PROMPT_SIZE, "微软雅黑", WHITE, "center");
    uiUtils::centerText(*m_txtName);
}

void TabGuildCreate::setCost(const std::shared_ptr<CostVO>& cost) {
    if (const auto amount = SwfHelper::getInstance().getTextFieldByName(m_price, "txtnum")) {
        // A null cost blanks the number instead of writing 0, so a missing price does not read as
        // free.
        amount->setText(cost ? std::to_string(cost->count) : std::string());
    }
}

std::string TabGuildCreate::priceText() const {
    const auto amount = SwfHelper::getInstance().getTextFieldByName(m_price, "txtnum");
    return amount ? amount->text() : std::string();
}

void TabGuildCreate::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btngold") {
        dispatchClick(click, CLICK_GOLD, m_txtName ? m_txtName->text() : std::string());
    }
}

} // namespace vexar
