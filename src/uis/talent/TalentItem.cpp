/*
 * Binds one numbered card of the talent grid to a book. The constructor finds the card's parts by
 * name and number, adds a quality mark, an icon, a button and an "empty" picture; setData then
 * fills the parts and setVisible switches between the card and the empty picture. The two are
 * independent, so the caller hides a card that has no book. Most layout parts may be missing and
 * are then skipped.
 */
#include "uis/talent/TalentItem.h"

#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "models/vo/ItemVO.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/text/Text.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/ShuQuality.h"
#include "uis/common/SwfHelper.h"

namespace vexar::talent {
namespace {

constexpr double kButtonDx = 40;
constexpr double kButtonDy = 300;
constexpr int kQualityGap = 196;

} // namespace

TalentItem::TalentItem(const std::shared_ptr<platform::Sprite>& grid, platform::DisplayObjectContainer& page,
                       int k, const std::string& caption,
                       const std::function<void(platform::Button&)>& onTap) {
    const SwfHelper& helper = SwfHelper::getInstance();
    const std::string number = std::to_string(k);
    m_bg = helper.getChildByName(grid, "bg" + number);
    // The mark needs a container to sit in. Without one m_quality stays null and setData leaves it
    // out.
    if (m_bg && m_bg->asContainer()) {
        m_quality = std::make_shared<ShuQuality>(kQualityGap);
        m_quality->setTouchable(false);
        m_bg->asContainer()->addQuiackChild(m_quality);
    }
    // Created even if the layout has no holder for it, so setData can use m_icon without a check.
    m_icon = std::make_shared<IconProxy>();
    if (const auto holder =
            platform::child<platform::DisplayObjectContainer>(grid, "talent" + number, "TalentItem")) {
        holder->addQuiackChild(m_icon);
    }
    m_txtName = helper.getTextFieldByName(grid, "txtname" + number);
    m_txtLevel = helper.getTextFieldByName(grid, "txtlevel" + number);
    m_txtInfo = helper.getTextFieldByName(grid, "txtinfo" + number);
    // The button and the empty picture go into the page but are placed by the background's
    // position in the grid. That fits because buildList leaves the grid where it is within the
    // page. Without a background they are placed as if it stood at 0,0, so the button lands at
    // 40,300.
    const double x = m_bg ? m_bg->x() : 0;
    const double y = m_bg ? m_bg->y() : 0;
    m_btnChange = helper.createBlueBtn(BaseWnd::s_commSwf(), caption, "btnchange" + number,
                                       static_cast<std::int32_t>(x + kButtonDx),
                                       static_cast<std::int32_t>(y + kButtonDy), onTap, &page);
    m_sprEmpty = helper.createSprite(BaseWnd::s_commSwf(), BaseWnd::getResName("spr_list_empty"),
                                     static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), &page);
    m_sprEmpty->setTouchable(false);
}

// Chinese names are cut to two characters by the text helper, as std::string::substr counts bytes
// and could split a character. Other names end at the first space: "Fire Book" gives "Fire". With
// no space, find returns npos and the whole name is kept.
std::string TalentItem::shortName(const std::string& name, const std::string& language) {
    if (language == "cn_s" || language == "cn_t") {
        return platform::text::substr(name, 0, 2);
    }
    return name.substr(0, name.find(' '));
}

// Two levels share a frame, through integer division: levels 1 and 2 give 0, 3 and 4 give 1, 5
// gives 2. Levels must start at 1, since 0 gives -1.
int TalentItem::qualityFrame(int level) {
    return (level + 1) / 2 - 1;
}

void TalentItem::setData(const ItemVO& item) {
    if (m_txtName) {
        m_txtName->setText(shortName(item.name, GlobalConfig::g_language));
    }
    if (m_txtLevel) {
        m_txtLevel->setText(GlobalString::Lv + std::to_string(item.level));
    }
    if (m_txtInfo) {
        m_txtInfo->setText(item.tips);
    }
    m_icon->setUrl(item.url, "TalentIcon" + std::to_string(item.id));
    if (m_quality) {
        m_quality->gotoAndStop(qualityFrame(item.level));
    }
}

void TalentItem::setVisible(bool visible) {
    // The casts give the list a single element type, and parts the layout lacks are null and
    // skipped. The quality mark needs no entry, being a child of m_bg and hidden along with it.
    for (const auto& part : {m_bg, std::static_pointer_cast<platform::DisplayObject>(m_icon),
                             std::static_pointer_cast<platform::DisplayObject>(m_txtName),
                             std::static_pointer_cast<platform::DisplayObject>(m_txtLevel),
                             std::static_pointer_cast<platform::DisplayObject>(m_txtInfo),
                             std::static_pointer_cast<platform::DisplayObject>(m_btnChange)}) {
        if (part) {
            part->setVisible(visible);
        }
    }
    // Always the opposite of the other parts, so an unused place shows the empty picture instead
    // of a gap.
    m_sprEmpty->setVisible(!visible);
}

} // namespace vexar::talent
