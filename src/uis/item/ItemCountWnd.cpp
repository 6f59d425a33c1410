#include "uis/item/ItemCountWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalVar.h"
#include "models/vo/ItemVO.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/TextMarkup.h"
#include "uis/common/CardParts.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <array>
#include <utility>

namespace vexar {
namespace {

constexpr std::array<std::pair<const char*, std::int32_t>, 4> STEPS = {
    {{"btnRemove10", -10}, {"btnRemove1", -1}, {"btnAdd1", 1}, {"btnAdd10", 10}}};

std::string_view colourOf(std::int32_t quality) {
    const bool known = quality >= 1 && quality <= static_cast<std::int32_t>(GlobalVar::g_arrColorStr.size());
    return known ? GlobalVar::g_arrColorStr[static_cast<std::size_t>(quality - 1)] : GlobalVar::g_arrColorStr[0];
}

} // namespace

ItemCountWnd::ItemCountWnd(const std::string& symbol, TextKey nameKey) : m_nameKey(nameKey) {
    m_dialog = s_commSwf().createSprite(getResName(symbol));
    addQuiackChild(m_dialog);
    const SwfHelper& swf = SwfHelper::getInstance();
    m_txtName = swf.getTextFieldByName(m_dialog, "txtName");
    m_txtCount = swf.getTextFieldByName(m_dialog, "txtCount");
    m_icon = std::make_shared<IconProxy>();
    if (const auto holder = platform::child<platform::Sprite>(m_dialog, "sprIcon", "ItemCountWnd")) {
        holder->addQuiackChild(m_icon);
    }
    for (const auto& step : STEPS) {
        swf.configBtnHandler(m_dialog, step.first, clickListener());
    }
    if (const auto ok = swf.configBtnHandler(m_dialog, "btnok", clickListener())) {
        swf.setCaption(*ok, GlobalString::BTNNAME_OK);
    }
    swf.configBtnHandler(m_dialog, "btnclose", clickListener());
}

void ItemCountWnd::setData(const std::shared_ptr<ItemVO>& item, std::int32_t maxCount) {
    if (!item) {
        return;
    }
    m_item = item;
    m_maxCount = maxCount;
    m_count = 1;
    setText(m_txtName, GlobalString::generateString(GlobalString::text(m_nameKey), colourOf(item->quality),
                                                    platform::escapeMarkup(item->name)));
    m_icon->setUrl(item->url, "Item" + std::to_string(item->id));
    showCount();
}

void ItemCountWnd::showCount() {
    setText(m_txtCount, std::to_string(m_count));
}

void ItemCountWnd::step(std::int32_t by) {
    m_count = clamped(m_count + by);
    showCount();
}

void ItemCountWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    for (const auto& [name, by] : STEPS) {
        if (click->targetName == name) {
            step(by);
            return;
        }
    }
    if (click->targetName == "btnok" && m_item) {
        dispatchClick(click, CLICK_OK, ItemCountParam{m_item->id, m_count});
    }
}

} // namespace vexar
