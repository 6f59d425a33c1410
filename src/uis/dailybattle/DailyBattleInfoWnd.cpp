/*
 * Fills a fixed layout with the name, opening days and mech pictures of one daily-battle kind. The
 * constructor finds the text fields and puts an empty picture into each holder; setData can then
 * be called repeatedly to show another kind. A text or holder the layout lacks leaves its member
 * null, and setData passes over it.
 */
#include "uis/dailybattle/DailyBattleInfoWnd.h"

#include "global/GlobalString.h"
#include "models/vo/DailyBattleVO.h"
#include "models/vo/VexarBaseVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>
#include <string>

namespace vexar {

DailyBattleInfoWnd::DailyBattleInfoWnd() {
    const auto layout = s_commSwf().createSprite(getResName("spr_dailybattle_info"));
    addQuiackChild(layout);
    const SwfHelper& helper = SwfHelper::getInstance();
    helper.configBtnHandler(layout, "btnclose", clickListener());
    m_txtTitle = platform::child<platform::TextField>(layout, "txttitle", "DailyBattleInfoWnd");
    m_txtInfo = platform::child<platform::TextField>(layout, "txtinfo", "DailyBattleInfoWnd");
    for (std::size_t index = 0; index < PREVIEW_COUNT; ++index) {
        // Holders are named from 1 while the array counts from 0: index 0 belongs to sprIcon1,
        // index 3 to sprIcon4.
        const std::string holderName = "sprIcon" + std::to_string(index + 1);
        const auto holder =
            platform::child<platform::DisplayObjectContainer>(layout, holderName, "DailyBattleInfoWnd");
        if (!holder) {
            continue;
        }
        m_icons[index] = std::make_shared<IconProxy>();
        holder->addChild(m_icons[index]);
    }
}

void DailyBattleInfoWnd::setData(const DailyBattleModel::Dict& dict, std::int32_t type,
                                 const std::vector<std::shared_ptr<VexarBaseVO>>& mechs) {
    // The table serves only for this check; an unknown kind is logged and still drawn.
    const bool hasBattles =
        std::ranges::any_of(dict, [type](const auto& entry) { return entry.second && entry.second->type == type; });
    if (!hasBattles) {
        platform::logWarning("DailyBattleInfoWnd: the table has no daily battle of kind " + std::to_string(type));
    }
    // Any kind other than 1 gets the texts of kind 2.
    const bool first = type == 1;
    if (m_txtTitle) {
        m_txtTitle->setText(first ? GlobalString::DAILYBATTLE_TYPENAME_1 : GlobalString::DAILYBATTLE_TYPENAME_2);
    }
    if (m_txtInfo) {
        m_txtInfo->setText(first ? GlobalString::DAILYBATTLE_INFO_1 : GlobalString::DAILYBATTLE_INFO_2);
    }
    for (std::size_t index = 0; index < PREVIEW_COUNT; ++index) {
        const auto& icon = m_icons[index];
        if (!icon) {
            continue;
        }
        // With two mechs, indexes 2 and 3 yield null and are cleared, so no picture of an earlier
        // call remains.
        const auto mech = index < mechs.size() ? mechs[index] : nullptr;
        if (mech) {
            icon->setVexarSmallIcon(*mech);
        } else {
            icon->clear();
        }
    }
}

} // namespace vexar
